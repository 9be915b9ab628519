#include "app/walkpresenter.h"

#include "app/mapview.h"
#include "app/walkkeys.h"
#include "display/regionoverlay.h"
#include "display/walkoverlay.h"
#include "layout/keepinsight.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"
#include "workspace/workspace.h"

#include <QPainter>
#include <QScrollBar>

namespace tess {

WalkPresenter::WalkPresenter(QWidget &window, Workspace &workspace, MapView &view)
    : m_window(window), m_workspace(workspace), m_view(view)
{
}

void WalkPresenter::connectCanvas()
{
    MapCanvas *canvas = m_view.mainDisplay;
    new WalkKeys(canvas, [this](int key) { return m_workspace.tools().tool().takesKey(key); },
                 [this](int key) { return onKey(key); });
    canvas->addOverlay([this](QPainter &painter, const QRect &) { paintOverlay(painter); });
}

void WalkPresenter::apply()
{
    const ToolState &tools = m_workspace.tools();
    const bool walking = tools.toolsAvailable() && tools.isTool(WalkTool::Name);
    if (!walking) {
        m_inSight.reset();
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
    if (m_inSight != at) {
        keepCursorInSight();
        m_inSight = at;
    }
    m_window.setWindowTitle(hoverCaption(at->col, at->row));
}

bool WalkPresenter::onKey(int key)
{
    if (!m_workspace.walkKey(key))
        return false;
    if (m_workspace.tools().isTool(WalkTool::Name)) // another tool's keys leave the view be
        keepCursorInSight(); // also for a key that leaves the cursor where it stands
    return true;
}

// The first cell wholly in sight beside the row and column numbers kept along the edges.
QPoint WalkPresenter::topLeftVisibleCell() const
{
    const MapCanvas *canvas = m_view.mainDisplay;
    const QPoint seen = canvas->mapFrom(m_view.displayBox, QPoint(0, 0));
    const auto cell = [&](int px) { return std::max(0, (px * 100 / canvas->zoom() + CellPx - 1) / CellPx); };
    return QPoint(cell(seen.x()), cell(seen.y()));
}

void WalkPresenter::keepCursorInSight()
{
    const std::optional<WalkPlace> at = m_workspace.tools().walk().place();
    if (!at)
        return;
    MapCanvas *canvas = m_view.mainDisplay;
    const int band = MarginPx * canvas->zoom() / 100; // the numbers kept in sight cover it
    // The bars' last position moves the canvas by less than a unit: a second pass settles it.
    for (int pass = 0; pass < 2; ++pass) {
        const QRect cell = canvas->widgetRect(cellsPixels(at->col, at->row, 1, 1)).translated(canvas->pos());
        QScrollBar *h = m_view.hScroll;
        QScrollBar *v = m_view.vScroll;
        const int width = m_view.displayBox->width() - (v->isHidden() ? 0 : v->width());
        const int height = m_view.displayBox->height() - (h->isHidden() ? 0 : h->height());
        if (!h->isHidden())
            h->setValue(nearestPositionShowing(h->value(), cell.left(), cell.right() + 1, band, width, CellPx));
        if (!v->isHidden())
            v->setValue(nearestPositionShowing(v->value(), cell.top(), cell.bottom() + 1, band, height, CellPx));
    }
}

void WalkPresenter::paintOverlay(QPainter &painter)
{
    const ToolMarks marks = m_workspace.tools().marks();
    const std::optional<WalkPlace> at = marks.walker;
    if (!at)
        return;
    const int key = int(at->facing) * 2 + (marks.trail ? 1 : 0);
    if (key != m_pictureKey) {
        m_picture = walkCursorPicture(int(at->facing), marks.trail);
        m_pictureKey = key;
    }
    paintWalkCursor(painter, m_picture, at->col, at->row);
}

} // namespace tess
