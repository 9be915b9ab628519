/*
 * Moves, shifts and copies whole levels of a slot in place, without drawing anything or touching
 * NowFloor, which is left to the caller. Inserting and removing rotate the range of levels and use
 * the place above the top as the spare one, whose former contents are handed back and forth so
 * that each can undo the other. Shifting and clipped copying work on the three grids with bounds
 * derived from Tate and Yoko, and treat the notes by the cell they belong to.
 */
#include "core/levelmoves.h"

#include <algorithm>
#include <utility>

namespace tess {

namespace {

// The range first..last of levels rotated so that the level at middle comes first.
void rotateLevels(MapSlot &slot, int first, int middle, int last)
{
    // The index last is one past the end of the range, as std::rotate takes it.
    std::rotate(slot.levels.begin() + first, slot.levels.begin() + middle, slot.levels.begin() + last);
}

// Each grid's extent within a map of rows by cols, and the moves of one entry.
struct GridBounds {
    int rows;
    int cols;
};

template <typename Grid, typename Visit>
void forEachEntry(Grid &grid, GridBounds b, Visit visit)
{
    for (int r = 0; r < b.rows; ++r)
        for (int c = 0; c < b.cols; ++c)
            visit(grid[size_t(r)][size_t(c)], r, c);
}

// Tests where each set entry would land, by the same bounds that shiftGrid uses. Entries outside
// the bounds are not looked at, since a shift does not move them.
template <typename Grid>
bool gridLoses(const Grid &grid, GridBounds b, int cols, int rows)
{
    bool loses = false;
    forEachEntry(grid, b, [&](quint8 code, int r, int c) {
        const int nr = r + rows;
        const int nc = c + cols;
        if (code != 0 && (nr < 0 || nr >= b.rows || nc < 0 || nc >= b.cols))
            loses = true;
    });
    return loses;
}

template <typename Grid>
void shiftGrid(Grid &grid, GridBounds b, int cols, int rows)
{
    // Walked from the far end in the direction of the move, so that no entry is read after
    // it was written over.
    const int r0 = rows > 0 ? b.rows - 1 : 0;
    const int rStep = rows > 0 ? -1 : 1;
    const int c0 = cols > 0 ? b.cols - 1 : 0;
    const int cStep = cols > 0 ? -1 : 1;
    for (int i = 0, r = r0; i < b.rows; ++i, r += rStep) {
        for (int j = 0, c = c0; j < b.cols; ++j, c += cStep) {
            // The loop goes over targets and looks back to the source. With 4 columns and cols = 1
            // the order is 3, 2, 1, 0: column 3 takes the old column 2, and column 0 looks at -1
            // and becomes empty.
            const int fr = r - rows;
            const int fc = c - cols;
            const bool inside = fr >= 0 && fr < b.rows && fc >= 0 && fc < b.cols;
            grid[size_t(r)][size_t(c)] = inside ? grid[size_t(fr)][size_t(fc)] : quint8(0);
        }
    }
}

// Walls lie on the edges between cells, so there is one more of them across their direction: Tate
// 20 and Yoko 30 give 20 x 30 floors, 20 x 31 vertical and 21 x 30 horizontal edges.
GridBounds floorBounds(const MapData &map) { return {map.Tate, map.Yoko}; }
GridBounds vWallBounds(const MapData &map) { return {map.Tate, map.Yoko + 1}; }
GridBounds hWallBounds(const MapData &map) { return {map.Tate + 1, map.Yoko}; }

bool cellInside(int col, int row, const MapData &map) { return col >= 0 && col < map.Yoko && row >= 0 && row < map.Tate; }

// The notes moved with their cells; a note whose cell leaves the map is lost, as its floor is.
// Like the grids' entries, a note outside the map's size stays where it is.
LevelNotes shiftedNotes(const LevelNotes &notes, const MapData &map, int cols, int rows)
{
    // Built as a new set, so that a moved note cannot overwrite one that has yet to move. Moved
    // notes land inside the map and the kept ones lie outside, so their keys never meet.
    LevelNotes moved;
    for (auto it = notes.cbegin(); it != notes.cend(); ++it) {
        const int col = noteCol(it.key());
        const int row = noteRow(it.key());
        if (!cellInside(col, row, map))
            moved.insert(it.key(), it.value());
        else if (cellInside(col + cols, row + rows, map))
            moved.insert(noteKey(col + cols, row + rows), it.value());
    }
    return moved;
}

int notesLost(const LevelNotes &notes, const MapData &map, int cols, int rows)
{
    int lost = 0;
    for (auto it = notes.keyBegin(); it != notes.keyEnd(); ++it)
        if (cellInside(noteCol(*it), noteRow(*it), map) && !cellInside(noteCol(*it) + cols, noteRow(*it) + rows, map))
            ++lost;
    return lost;
}

template <typename Grid>
void copyClipped(const Grid &from, Grid &to, GridBounds inside)
{
    forEachEntry(to, inside, [&](quint8 &code, int r, int c) { code = from[size_t(r)][size_t(c)]; });
}

} // namespace

LevelContents insertLevel(MapSlot &slot, int at, const LevelContents &contents)
{
    const int top = slot.data.MaxFloor;
    LevelContents aboveTop = LevelContents::take(slot, top + 1);
    // With MaxFloor 4 and at = 2, the spare level 5 comes to place 2 and levels 2..4 become 3..5;
    // restore then overwrites what the spare one brought along. The slot must have a place top +
    // 1.
    rotateLevels(slot, at, top + 1, top + 2);
    contents.restore(slot, at);
    slot.data.MaxFloor = quint8(top + 1);
    return aboveTop;
}

LevelContents removeLevel(MapSlot &slot, int at, const LevelContents &aboveTop)
{
    const int top = slot.data.MaxFloor;
    LevelContents removed = LevelContents::take(slot, at);
    // With MaxFloor 5 and at = 2, levels 3..5 become 2..4 and the removed one lands on place 5,
    // where aboveTop replaces it. MaxFloor must be above 0 here, as 0 - 1 would be stored as 255.
    rotateLevels(slot, at, at + 1, top + 1);
    aboveTop.restore(slot, top);
    slot.data.MaxFloor = quint8(top - 1);
    return removed;
}

void swapLevels(MapSlot &slot, int a, int b)
{
    std::swap(slot.levels[size_t(a)], slot.levels[size_t(b)]);
}

void shiftLevel(MapSlot &slot, int level, int cols, int rows)
{
    const MapData &map = slot.data;
    shiftGrid(slot.levels[size_t(level)].floorGrid, floorBounds(map), cols, rows);
    shiftGrid(slot.levels[size_t(level)].vWallGrid, vWallBounds(map), cols, rows);
    shiftGrid(slot.levels[size_t(level)].hWallGrid, hWallBounds(map), cols, rows);
    slot.levels[size_t(level)].notes = shiftedNotes(slot.levels[size_t(level)].notes, map, cols, rows);
}

bool shiftLoses(const MapSlot &slot, int level, int cols, int rows)
{
    const MapData &map = slot.data;
    return gridLoses(slot.levels[size_t(level)].floorGrid, floorBounds(map), cols, rows)
        || gridLoses(slot.levels[size_t(level)].vWallGrid, vWallBounds(map), cols, rows)
        || gridLoses(slot.levels[size_t(level)].hWallGrid, hWallBounds(map), cols, rows)
        || notesLost(slot.levels[size_t(level)].notes, map, cols, rows) > 0;
}

void copyLevelClipped(const MapSlot &from, int fromLevel, MapSlot &to, int toLevel)
{
    // Restoring empty contents clears the target with its memo and notes, so the source must not
    // be that same level.
    LevelContents{}.restore(to, toLevel);
    // A copy of the record that serves only to carry the common size to the bounds helpers: 20 x
    // 30 into 25 x 15 copies 20 x 15 cells.
    MapData both = to.data;
    both.Tate = std::min(from.data.Tate, to.data.Tate);
    both.Yoko = std::min(from.data.Yoko, to.data.Yoko);
    const auto f = size_t(fromLevel);
    const auto t = size_t(toLevel);
    copyClipped(from.levels[f].floorGrid, to.levels[t].floorGrid, floorBounds(both));
    copyClipped(from.levels[f].vWallGrid, to.levels[t].vWallGrid, vWallBounds(both));
    copyClipped(from.levels[f].hWallGrid, to.levels[t].hWallGrid, hWallBounds(both));
    to.levels[t].memo = from.levels[f].memo;
    for (auto it = from.levels[f].notes.cbegin(); it != from.levels[f].notes.cend(); ++it)
        if (cellInside(noteCol(it.key()), noteRow(it.key()), both))
            to.levels[t].notes.insert(it.key(), it.value());
}

} // namespace tess
