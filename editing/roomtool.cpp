/*
 * Drags out a rectangle and, on release, turns it into the entries that draw or clear a room. The
 * press fixes one corner and the kind of drag, and scene.band holds the rectangle until released()
 * takes it.
 */
#include "editing/roomtool.h"

#include "editing/fill.h"
#include "editing/pointer.h"

#include <utility>

namespace tess {

ToolOutcome RoomTool::pressed(ToolScene &scene, int button, int col, int row)
{
    if (!scene.onMap(col, row) || (button != PointerLeft && button != PointerRight))
        return {};
    m_drag = button == PointerLeft ? Drag::Room : Drag::Clear;
    m_dragCol = col;
    m_dragRow = row;
    scene.band = CellRect{col, row, 1, 1};
    return {};
}

void RoomTool::moved(ToolScene &scene, int col, int row)
{
    if (m_drag == Drag::None)
        return;
    const auto [c, r] = scene.clamped(col, row);
    scene.band = spanOf(m_dragCol, m_dragRow, c, r);
}

CellsEdit RoomTool::released(ToolScene &scene, int, int)
{
    const Drag drag = std::exchange(m_drag, Drag::None);
    if (drag == Drag::None)
        return {};
    // The band must still be set here: press and move keep it filled during a drag.
    const CellRect rect = *scene.band;
    scene.band.reset();
    if (drag == Drag::Clear)
        return clearEntries(scene.slot(), scene.level(), rect);
    // The palette is read at release. Items up to WallItemOffset are floor codes as they stand;
    // higher ones give the wall code after subtracting it.
    const int item = scene.app.selectedItem;
    if (item <= WallItemOffset)
        return roomFloorEntries(scene.slot(), scene.level(), rect, quint8(item));
    return roomWallEntries(scene.slot(), scene.level(), rect, quint8(item - WallItemOffset));
}

} // namespace tess
