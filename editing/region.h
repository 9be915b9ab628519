#pragma once

#include "core/mapstore.h"

#include <QtGlobal>
#include <vector>

namespace tess {

// A rectangle of cells of a level: its top-left cell and its size in cells.
struct CellRect {
    int col = 0;
    int row = 0;
    int cols = 0;
    int rows = 0;

    bool empty() const { return cols <= 0 || rows <= 0; }
    bool contains(int c, int r) const { return c >= col && c < col + cols && r >= row && r < row + rows; }
    bool operator==(const CellRect &) const = default;
};

// The rectangle from one cell to another, corners in any order.
CellRect spanOf(int col1, int row1, int col2, int row2);
// The part of rect inside a map of rows by cols cells; empty when none.
CellRect clipTo(const CellRect &rect, int rows, int cols);

// What a region holds: the floors of its cells and the walls of every edge touching one of
// them, the inner edges and the outline. vWall(r, c) is the left edge of cell (r, c), c up to
// cols for the right outline; hWall(r, c) the top edge, r up to rows for the bottom outline.
// The notes of its cells travel with it, keyed by noteKey(c, r) within the region.
struct Region {
    int rows = 0;
    int cols = 0;
    std::vector<quint8> floors; // rows * cols
    std::vector<quint8> vWalls; // rows * (cols + 1)
    std::vector<quint8> hWalls; // (rows + 1) * cols
    LevelNotes notes;

    static Region sized(int rows, int cols);
    bool empty() const { return rows <= 0 || cols <= 0; }
    quint8 &floor(int r, int c) { return floors[size_t(r * cols + c)]; }
    quint8 floor(int r, int c) const { return floors[size_t(r * cols + c)]; }
    quint8 &vWall(int r, int c) { return vWalls[size_t(r * (cols + 1) + c)]; }
    quint8 vWall(int r, int c) const { return vWalls[size_t(r * (cols + 1) + c)]; }
    quint8 &hWall(int r, int c) { return hWalls[size_t(r * cols + c)]; }
    quint8 hWall(int r, int c) const { return hWalls[size_t(r * cols + c)]; }
    bool operator==(const Region &) const = default;
};

// The region of a rectangle of one level of the slot (the rectangle clipped to the map), with
// the notes of its cells.
Region copyRegion(const MapSlot &slot, int level, const CellRect &rect);

// Edits as the entries they change, each StrokeStep::pack(place, old, new), each place once
// and only where the code changes; nothing is written. Nothing outside the map is touched.

// Cut and delete: every entry of the region of rect gets code 0.
std::vector<quint32> clearEntries(const MapSlot &slot, int level, const CellRect &rect);
// Paste: the region written with its top-left cell at (col, row); what falls outside the map
// is left out (an edge is written when a cell it touches lands on the map).
std::vector<quint32> pasteEntries(const MapSlot &slot, int level, const Region &region, int col, int row);
// Move: the region of rect cleared, then written again with its top-left cell at (col, row).
std::vector<quint32> moveEntries(const MapSlot &slot, int level, const CellRect &rect, int col, int row);

// The rectangle a paste at (col, row) covers on the map (clipped).
CellRect pastedRect(const MapSlot &slot, const Region &region, int col, int row);

} // namespace tess
