/*
 * Translates pointer events into painted cells and edges. hitTest finds the cell and its nearest
 * edge, press checks that the cell is on the map and write records the change in m_stroke, which
 * released hands over as one history step. m_hover carries the latest hit between these steps, so
 * it must be set before press runs. m_dragging makes later moves paint as presses do, and
 * m_dragEdge keeps the edge where the drag began.
 */
#include "editing/pointer.h"

#include "core/constants.h"
#include "core/rounding.h"
#include "core/texts.h"

#include <algorithm>

namespace tess {

namespace {

// The bias of 100 cells keeps the dividend positive over the whole canvas, so integer
// division gives the floor: the label bands left of and above the grid are -1, not 0.
constexpr int BiasTw = 100 * CellTw;
constexpr int BandTw = MarginPx * TwipsPerPixel;

// Far outside any canvas; keeps the conversion to int defined for a captured pointer.
int roundedTwips(double twips)
{
    return int(roundHalfEven(std::clamp(twips, -1.0e8, 1.0e8)));
}

int cellIndex(double twips)
{
    // One twip left of the grid, (100 * CellTw - 1) / CellTw is 99, and taking off 100 gives -1;
    // without the bias, truncation would give 0.
    return roundedTwips(twips + BiasTw - BandTw) / CellTw - 100;
}

} // namespace

HoverCell hitTest(double xTwips, double yTwips)
{
    HoverCell h;
    h.col = cellIndex(xTwips);
    h.row = cellIndex(yTwips);
    const int u = roundedTwips(xTwips - BandTw) - h.col * CellTw;
    const int v = roundedTwips(yTwips - BandTw) - h.row * CellTw;
    // The two diagonals cut the cell into four triangles. A point a quarter across and halfway
    // down has u + v below CellTw and v >= u, so it belongs to the left edge. The exact centre
    // also counts as left.
    if (u + v <= CellTw)
        h.edge = v >= u ? EdgeLeft : EdgeTop;
    else
        h.edge = v >= u ? EdgeBottom : EdgeRight;
    return h;
}

QString hoverCaption(int col, int row)
{
    return texts::hoverCaptionPrefix() + texts::editorVersion() + QLatin1Char('(') + QString::number(col)
        + QLatin1Char(',') + QString::number(row) + QLatin1Char(')');
}

PointerEffects PointerPainter::moved(int buttons, int, double xTwips, double yTwips)
{
    PointerEffects effects;
    effects.hideTooltip = true;
    if (!isEditingMode(m_app.mode))
        return effects;
    m_hover = hitTest(xTwips, yTwips);
    effects.caption = hoverCaption(m_hover.col, m_hover.row);
    // A move during a drag paints the cell under the pointer just as a press would.
    if (m_dragging)
        press(buttons, effects);
    return effects;
}

PointerEffects PointerPainter::pressed(int button, int, double xTwips, double yTwips)
{
    PointerEffects effects;
    if (!isEditingMode(m_app.mode))
        return effects;
    m_hover = hitTest(xTwips, yTwips);
    press(button, effects);
    return effects;
}

std::unique_ptr<StrokeStep> PointerPainter::released(int, int, double, double)
{
    // The drag ends even when no step results, so later moves only update the hover.
    m_dragging = false;
    return takeStroke();
}

std::unique_ptr<StrokeStep> PointerPainter::takeStroke()
{
    if (m_stroke.empty() || !m_table.hasCurrent())
        return nullptr;
    return m_stroke.finish(m_table.current());
}

void PointerPainter::press(int button, PointerEffects &effects)
{
    if (!isEditingMode(m_app.mode))
        return;
    if (button == PointerMiddle) {
        swapPaletteColumn();
        effects.redrawPalette = true;
        // Returning here leaves m_dragging alone, so swapping columns never starts a stroke.
        return;
    }
    // A press off the map starts no drag, but a drag that leaves the map resumes painting when it
    // comes back.
    if (!onMap())
        return;
    // Fixed at the first painted cell of a drag; write compares later edges with it.
    if (!m_dragging)
        m_dragEdge = m_hover.edge;
    write(button);
    effects.redrawCell = true;
    effects.drawCol = m_hover.col;
    effects.drawRow = m_hover.row;
    m_dragging = true;
}

// The same palette row in the other column: floor kind k and wall kind k + 1 share a row.
void PointerPainter::swapPaletteColumn()
{
    const int item = m_app.selectedItem;
    if (item <= WallItemOffset) {
        // With 8 wall kinds, floor 0 becomes wall 1 and floor 8 is held to wall 8, which swaps
        // back to floor 7.
        const int wall = std::min<int>(item + 1, m_app.wallKinds);
        m_app.selectedItem = qint16(wall + WallItemOffset);
    } else {
        const int floor = std::min<int>(item - WallItemOffset - 1, m_app.floorKinds - 1);
        m_app.selectedItem = qint16(floor);
    }
}

bool PointerPainter::onMap() const
{
    if (!m_table.hasCurrent())
        return false;
    const MapData &map = m_table.current().data;
    return m_hover.col >= 0 && m_hover.col < map.Yoko && m_hover.row >= 0 && m_hover.row < map.Tate
        && m_hover.col < ColCapacity && m_hover.row < RowCapacity;
}

void PointerPainter::writeEdge(MapSlot &slot, int level, quint8 value)
{
    const int code = m_hover.edge;
    // Odd codes are horizontal edges, and code / 2 steps to the far side. Code 2 in column 4 and
    // code 0 in column 5 both write VWall column 5, so neighbours share one stored edge.
    if (code % 2 == 1)
        m_stroke.write(slot, level, GridKind::HWall, m_hover.row + code / 2, m_hover.col, value);
    else
        m_stroke.write(slot, level, GridKind::VWall, m_hover.row, m_hover.col + code / 2, value);
}

void PointerPainter::write(int button)
{
    MapSlot &slot = m_table.current();
    const int level = slot.data.NowFloor;
    if (level > MaxLevelIndex)
        return; // a file's NowFloor beyond the slot: nothing there to paint
    const bool floorSelected = m_app.selectedItem <= 16;
    // Equal parity means both edges are horizontal or both vertical; under ModeEdgeLock a left
    // drag begun on a vertical edge skips the horizontal ones.
    const bool sameOrientation = m_hover.edge % 2 == m_dragEdge % 2;
    if (button == PointerLeft) {
        if (floorSelected)
            m_stroke.write(slot, level, GridKind::Floor, m_hover.row, m_hover.col, quint8(m_app.selectedItem));
        else if (m_app.mode != ModeEdgeLock || sameOrientation)
            writeEdge(slot, level, quint8(m_app.selectedItem - 16));
    } else if (button == PointerRight) {
        if (floorSelected)
            m_stroke.write(slot, level, GridKind::Floor, m_hover.row, m_hover.col, 0);
        else
            writeEdge(slot, level, 0);
    }
}

} // namespace tess
