#include "app/mainwindow.h"

#include "app/mapview.h"
#include "app/walkkeys.h"
#include "display/regionoverlay.h"
#include "display/walkoverlay.h"
#include "workspace/tooltypes.h"
#include "layout/keepinsight.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"

#include <QPainter>
#include <QScrollBar>

// The walk tool as the window shows it: its keys on the canvas, the cursor
// over the canvas, the caption reading out the cursor's cell and the view following it.

namespace tess {

void MainWindow::connectWalk()
{
    MapCanvas *canvas = m_view->mainDisplay;
    new WalkKeys(canvas, [this](int key) { return m_workspace.tools().tool().takesKey(key); },
                 [this](int key) { return onWalkKey(key); });
    canvas->addOverlay([this](QPainter &painter, const QRect &) { paintWalkOverlay(painter); });
}

void MainWindow::applyWalk()
{
    const ToolState &tools = m_workspace.tools();
    const bool walking = tools.toolsAvailable() && tools.isTool(WalkTool::Name);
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
    if (m_workspace.tools().isTool(WalkTool::Name)) // another tool's keys leave the view be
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
            h->setValue(positionShowing(h->value(), cell.left(), cell.right() + 1, band, width, CellPx));
        if (!v->isHidden())
            v->setValue(positionShowing(v->value(), cell.top(), cell.bottom() + 1, band, height, CellPx));
    }
}

void MainWindow::paintWalkOverlay(QPainter &painter)
{
    const ToolMarks marks = m_workspace.tools().marks();
    const std::optional<WalkPlace> at = marks.walker;
    if (!at)
        return;
    const int key = int(at->facing) * 2 + (marks.trail ? 1 : 0);
    if (key != m_walkPictureKey) {
        m_walkPicture = walkCursorPicture(int(at->facing), marks.trail);
        m_walkPictureKey = key;
    }
    paintWalkCursor(painter, m_walkPicture, at->col, at->row);
}

} // namespace tess
