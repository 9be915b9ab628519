#pragma once

#include "core/mapstore.h"

#include <QtGlobal>

namespace tess {

// The three grids of a level, as a history step names them.
enum class GridKind : quint8 { Floor = 0, VWall = 1, HWall = 2 };

// One grid entry's place on a level in 16 bits: the grid, the row and the column (each
// below 128, the capacities being 102 at most).
inline quint16 entryPlace(GridKind grid, int row, int col)
{
    return quint16((int(grid) << 14) | (row << 7) | col);
}
inline GridKind placeGrid(quint16 place) { return GridKind(place >> 14); }
inline int placeRow(quint16 place) { return (place >> 7) & 0x7F; }
inline int placeCol(quint16 place) { return place & 0x7F; }

// The entry at a place of one level, of a slot or of a const slot.
template <typename Slot>
auto &entryAt(Slot &slot, int level, quint16 place)
{
    const int r = placeRow(place);
    const int c = placeCol(place);
    switch (placeGrid(place)) {
    case GridKind::Floor:
        return slot.levels[level].floorGrid[r][c];
    case GridKind::VWall:
        return slot.levels[level].vWallGrid[r][c];
    default:
        return slot.levels[level].hWallGrid[r][c];
    }
}

// The cell whose local redraw repaints an entry: the entry's own cell, or for the right and
// bottom borders the cell inside them. As a key, row * 128 + col.
inline quint16 repaintCell(quint16 place, int rows, int cols)
{
    int r = placeRow(place);
    int c = placeCol(place);
    if (placeGrid(place) == GridKind::VWall && c >= cols)
        c = cols - 1;
    if (placeGrid(place) == GridKind::HWall && r >= rows)
        r = rows - 1;
    return quint16((r << 7) | c);
}

} // namespace tess
