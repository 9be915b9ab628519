#include "app/mainwindow.h"

#include "app/mainmenu.h"
#include "app/mapview.h"
#include "app/walkkeys.h"
#include "display/regionoverlay.h"
#include "display/walkoverlay.h"
#include "editing/pointer.h"
#include "layout/keepinsight.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"

#include <QAction>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

// The walk tool as the window shows it: its keys on the canvas, its trail item, the cursor
// over the canvas, the caption reading out the cursor's cell and the view following it.

namespace tess {

void MainWindow::connectWalk()
{
    const MainMenu &m = *m_menu;
    MapCanvas *canvas = m_view->mainDisplay;
    // Chosen from the menu, the tool takes the keys at once.
    connect(m.walkTool, &QAction::triggered, canvas, [canvas] { canvas->setFocus(Qt::OtherFocusReason); });
    connect(m.walkTrail, &QAction::triggered, this, [this](bool on) { m_workspace.setTrail(on); });
    new WalkKeys(canvas, [this] { return m_workspace.tools().tool() == Tool::Walk; },
                 [this](int key) { return onWalkKey(key); });
    canvas->addOverlay([this](QPainter &painter, const QRect &) { paintWalkOverlay(painter); });
}

void MainWindow::applyWalk()
{
    const MainMenu &m = *m_menu;
    const ToolState &tools = m_workspace.tools();
    const bool available = tools.toolsAvailable();
    const bool walking = available && tools.tool() == Tool::Walk;
    m.walkTool->setEnabled(available);
    m.walkTool->setChecked(tools.tool() == Tool::Walk);
    m.walkTrail->setEnabled(available);
    {
        const QSignalBlocker quiet(m.walkTrail);
        m.walkTrail->setChecked(tools.walk().trail());
    }
    if (!walking) {
        m_walkInSight.reset();
        return;
    }
    const std::optional<WalkPlace> at = tools.walk().place();
    if (!at) {
        const QPoint start = topLeftVisibleCell();
        m_workspace.walkStart(start.x(), start.y()); // told back here with the cursor placed
        return;
    }
    // Wherever the cursor comes to stand (a step, another level, the tool chosen again), the
    // view brings it into sight; a scroll of the user's own leaves it be.
    if (m_walkInSight != at) {
        keepWalkCursorInSight();
        m_walkInSight = at;
    }
    setWindowTitle(hoverCaption(at->col, at->row));
}

bool MainWindow::onWalkKey(int key)
{
    if (!m_workspace.walkKey(key))
        return false;
    keepWalkCursorInSight(); // also for a key that leaves the cursor where it stands
    return true;
}

// The first cell wholly in sight beside the row and column numbers kept along the edges.
QPoint MainWindow::topLeftVisibleCell() const
{
    const MapCanvas *canvas = m_view->mainDisplay;
    const QPoint seen = canvas->mapFrom(m_view->displayBox, QPoint(0, 0));
    const auto cell = [&](int px) { return std::max(0, (px * 100 / canvas->zoom() + CellPx - 1) / CellPx); };
    return QPoint(cell(seen.x()), cell(seen.y()));
}

void MainWindow::keepWalkCursorInSight()
{
    const std::optional<WalkPlace> at = m_workspace.tools().walk().place();
    if (!at)
        return;
    MapCanvas *canvas = m_view->mainDisplay;
    const int band = MarginPx * canvas->zoom() / 100; // the numbers kept in sight cover it
    // The bars' last position moves the canvas by less than a unit: a second pass settles it.
    for (int pass = 0; pass < 2; ++pass) {
        const QRect cell = canvas->widgetRect(cellsPixels(at->col, at->row, 1, 1)).translated(canvas->pos());
        QScrollBar *h = m_view->hScroll;
        QScrollBar *v = m_view->vScroll;
        const int width = m_view->displayBox->width() - (v->isHidden() ? 0 : v->width());
        const int height = m_view->displayBox->height() - (h->isHidden() ? 0 : h->height());
        if (!h->isHidden())
            h->setValue(nearestPositionShowing(h->value(), cell.left(), cell.right() + 1, band, width, CellPx));
        if (!v->isHidden())
            v->setValue(nearestPositionShowing(v->value(), cell.top(), cell.bottom() + 1, band, height, CellPx));
    }
}

void MainWindow::paintWalkOverlay(QPainter &painter)
{
    const ToolState &tools = m_workspace.tools();
    if (!tools.toolsAvailable() || tools.tool() != Tool::Walk)
        return;
    const std::optional<WalkPlace> at = tools.walk().place();
    if (!at)
        return;
    const int key = int(at->facing) * 2 + (tools.walk().trail() ? 1 : 0);
    if (key != m_walkPictureKey) {
        m_walkPicture = walkCursorPicture(int(at->facing), tools.walk().trail());
        m_walkPictureKey = key;
    }
    paintWalkCursor(painter, m_walkPicture, at->col, at->row);
}

} // namespace tess
