#include "app/mainwindow.h"

#include "app/canvaspresenter.h"
#include "app/chordflips.h"
#include "app/mainmenu.h"
#include "app/mapview.h"
#include "core/constants.h"
#include "layout/zoomsteps.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"

#include <QAction>

namespace tess {

namespace {

const QString ZoomKey = QStringLiteral("view/zoom");

} // namespace

void MainWindow::connectZoom()
{
    m_canvas->setZoomStep(knownZoomStep(m_preferences.value(ZoomKey, UnzoomedPercent).toInt()));
    const MainMenu &m = *m_menu;
    connect(m.zoomIn, &QAction::triggered, this, [this] { setZoomAtCentre(zoomedIn(m_canvas->zoomStep())); });
    connect(m.zoomOut, &QAction::triggered, this, [this] { setZoomAtCentre(zoomedOut(m_canvas->zoomStep())); });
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
    int percent = m_canvas->zoomStep();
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
    if (m_workspace.doubleView() || percent == m_canvas->zoomStep())
        return;
    const int old = m_canvas->zoomStep();
    m_canvas->setZoomStep(percent);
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
    m_canvas->applyZoomSteps(m_workspace.doubleView());
}

} // namespace tess
