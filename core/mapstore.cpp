/*
 * Allocates the table of open maps and does the bulk work on its slots: emptying a level, copying
 * a slot, closing a gap. The loops run over the fixed extent, not a map's own rows and columns, so
 * cells outside its current size are cleared and copied too. Closing a gap is built on the slot
 * copy; the map counters are read here but left for the caller to change.
 */
#include "core/mapstore.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace tess {

namespace {

void clearGrids(MapSlot &slot, int level)
{
    for (int r = 0; r < FixedExtent; ++r) {
        std::fill_n(slot.levels[level].floorGrid[r].begin(), FixedExtent, quint8(0));
        std::fill_n(slot.levels[level].vWallGrid[r].begin(), FixedExtent + 1, quint8(0));
    }
    // One row more than the floor grid: the last holds the bottom border.
    for (int r = 0; r <= FixedExtent; ++r)
        std::fill_n(slot.levels[level].hWallGrid[r].begin(), FixedExtent, quint8(0));
}

void copyLevel(const MapSlot &from, MapSlot &to, int level)
{
    for (int r = 0; r < FixedExtent; ++r) {
        std::copy_n(from.levels[level].floorGrid[r].begin(), FixedExtent, to.levels[level].floorGrid[r].begin());
        std::copy_n(from.levels[level].vWallGrid[r].begin(), FixedExtent + 1, to.levels[level].vWallGrid[r].begin());
    }
    for (int r = 0; r <= FixedExtent; ++r)
        std::copy_n(from.levels[level].hWallGrid[r].begin(), FixedExtent, to.levels[level].hWallGrid[r].begin());
    to.levels[level].memo = from.levels[level].memo;
    to.levels[level].notes = from.levels[level].notes;
}

} // namespace

void *MapTable::operator new(std::size_t size)
{
    // calloc of this size maps fresh pages, which the kernel hands out zeroed.
    void *table = std::calloc(1, size);
    if (!table)
        throw std::bad_alloc();
    return table;
}

void MapTable::operator delete(void *table) noexcept { std::free(table); }

// Parentheses after the type would zero the whole object first and so touch every page.
std::unique_ptr<MapTable> MapTable::create()
{
    // Default-initialised on purpose: the grids keep the zeroes of the allocation.
    return std::unique_ptr<MapTable>(new MapTable);
}

void ClearLevel(MapTable &table, quint8 level)
{
    if (!table.hasCurrent() || level > MaxLevelIndex)
        return;
    MapSlot &slot = table.current();
    clearGrids(slot, level);
    slot.levels[level].memo.clear();
    slot.levels[level].notes.clear();
}

void copyMapSlot(const MapSlot &from, MapSlot &to)
{
    const int top = std::min<int>(from.data.MaxFloor, MaxLevelIndex);
    for (int level = 0; level <= top; ++level)
        copyLevel(from, to, level);
    to.data = from.data;
}

void RemoveMapSlot(MapTable &table, quint8 n)
{
    if (n < 1)
        return;
    // Runs upwards so that each slot is read before it is overwritten: with n = 2 and mapCount =
    // 4, slot 2 goes to 1, then 3 to 2. Slot 3 keeps its old contents.
    for (int s = n - 1; s <= table.mapCount - 2; ++s) {
        copyMapSlot(table.mapSlots[s + 1], table.mapSlots[s]);
        table.mapPath[s] = table.mapPath[s + 1];
    }
}

} // namespace tess
