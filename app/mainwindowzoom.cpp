#include "app/mainwindow.h"

#include "app/chordflips.h"
#include "app/mainmenu.h"
#include "app/mapview.h"
#include "core/constants.h"
#include "layout/zoomsteps.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"

#include <QAction>
#include <QScrollBar>

namespace tess {

namespace {

const QString ZoomKey = QStringLiteral("view/zoom");

} // namespace

void MainWindow::connectZoom()
{
    m_zoomPercent = knownZoomStep(m_preferences.value(ZoomKey, UnzoomedPercent).toInt());
    const MainMenu &m = *m_menu;
    connect(m.zoomIn, &QAction::triggered, this, [this] { setZoomAtCentre(zoomedIn(m_zoomPercent)); });
    connect(m.zoomOut, &QAction::triggered, this, [this] { setZoomAtCentre(zoomedOut(m_zoomPercent)); });
    connect(m.zoomActual, &QAction::triggered, this, [this] { setZoomAtCentre(UnzoomedPercent); });
    connect(m.zoomFit, &QAction::triggered, this, [this] {
        if (!m_table.hasCurrent())
            return;
        const MapData &d = m_table.current().data;
        const QSize view = m_view->displayBox->size();
        setZoomAtCentre(fittingZoomStep(2 * MarginPx + d.Yoko * CellPx, 2 * MarginPx + d.Tate * CellPx, view.width(),
                                        view.height()));
    });
    connect(m_view->displayBox, &MapViewport::zoomTurned, this, &MainWindow::onZoomTurned);
    enableZoomItems();
}

// The double view always shows twice the 100 % picture, whatever step is set.
int MainWindow::shownZoom() const { return m_workspace.doubleView() ? UnzoomedPercent : m_zoomPercent; }

void MainWindow::enableZoomItems()
{
    const bool enabled = !m_workspace.doubleView();
    for (QAction *item : {m_menu->zoomIn, m_menu->zoomOut, m_menu->zoomActual, m_menu->zoomFit})
        item->setEnabled(enabled);
}

void MainWindow::onZoomTurned(int notches, QPoint pointer)
{
    m_chordFlips->chordRan(); // Ctrl + wheel is the zoom's: the Ctrl key-down's flip is given back
    if (m_workspace.doubleView())
        return;
    int percent = m_zoomPercent;
    for (int i = 0; i < std::abs(notches); ++i)
        percent = zoomedByWheel(percent, notches);
    setZoom(percent, pointer);
}

void MainWindow::setZoomAtCentre(int percent)
{
    const QSize view = m_view->displayBox->size();
    setZoom(percent, QPoint(view.width() / 2, view.height() / 2));
}

// The bars are placed so that the canvas point under the pointer stays there, then the pass
// lays the canvas out at its new size around it.
void MainWindow::setZoom(int percent, QPoint pointer)
{
    if (m_workspace.doubleView() || percent == m_zoomPercent)
        return;
    const int old = m_zoomPercent;
    m_zoomPercent = percent;
    m_preferences.setValue(ZoomKey, percent); // a preference that cannot be kept only lasts this run
    if (m_inLayout)
        return;
    m_inLayout = true;
    m_view->readBars(m_layout);
    const MapCanvas *canvas = m_view->mainDisplay;
    m_layout.hScroll.position = positionKeepingPoint(canvas->x(), pointer.x(), old, percent, CellPx);
    m_layout.vScroll.position = positionKeepingPoint(canvas->y(), pointer.y(), old, percent, CellPx);
    // A bar that comes or goes changes the other's room: the second pass settles both.
    for (int pass = 0; pass < 2; ++pass)
        m_layout = layOutWindow(layoutInputs(), m_layout);
    applyLayout();
    m_inLayout = false;
    applyZoomSteps();
}

void MainWindow::applyZoomSteps()
{
    if (!m_table.hasCurrent())
        return;
    const MapData &d = m_table.current().data;
    const ScrollSteps steps = zoomedViewSteps(shownZoom(), d.Yoko, d.Tate);
    m_view->hScroll->setPageStep(steps.horizontalLarge);
    m_view->vScroll->setPageStep(steps.verticalLarge);
    m_view->hScroll->setSingleStep(steps.small);
    m_view->vScroll->setSingleStep(steps.small);
}

} // namespace tess
