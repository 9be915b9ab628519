#include "safety/usedcopy.h"

#include <QtGlobal>
#include <cstring>

namespace tess {

namespace {

// The first `rows` rows of one level of a grid, in one block: rows lie side by side.
template <typename Level>
void copyRows(const Level &from, Level &to, int rows)
{
    std::memcpy(to.data(), from.data(), sizeof(from[0]) * size_t(rows));
}

} // namespace

void copyUsedPart(const MapSlot &from, MapSlot &to)
{
    to.data = from.data;
    // A record beyond the capacities is refused by the writer: copying up to them is enough.
    const int levels = qMin(int(from.data.MaxFloor) + 1, LevelCapacity);
    const int rows = qMin(int(from.data.Tate), RowCapacity);
    for (int level = 0; level < levels; ++level) {
        copyRows(from.floorGrid[level], to.floorGrid[level], rows);
        copyRows(from.vWallGrid[level], to.vWallGrid[level], rows);
        copyRows(from.hWallGrid[level], to.hWallGrid[level], qMin(rows + 1, RowCapacity + 1));
        to.memo[level] = from.memo[level];
        to.notes[level] = from.notes[level];
    }
}

} // namespace tess
