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

// A record beyond the capacities is refused by the writer: copying up to them is enough.
int usedLevels(const MapData &d) { return qMin(int(d.MaxFloor) + 1, LevelCapacity); }

} // namespace

void copyLevelGrids(const MapSlot &from, MapSlot &to, int level)
{
    const int rows = qMin(int(from.data.Tate), RowCapacity);
    copyRows(from.levels[level].floorGrid, to.levels[level].floorGrid, rows);
    copyRows(from.levels[level].vWallGrid, to.levels[level].vWallGrid, rows);
    copyRows(from.levels[level].hWallGrid, to.levels[level].hWallGrid, qMin(rows + 1, RowCapacity + 1));
}

void copyUsedPart(const MapSlot &from, MapSlot &to)
{
    copyUsedLevels(from, to, std::bitset<LevelCapacity>().set());
}

void copyUsedLevels(const MapSlot &from, MapSlot &to, const std::bitset<LevelCapacity> &levels)
{
    to.data = from.data;
    const int count = usedLevels(from.data);
    for (int level = 0; level < count; ++level) {
        if (levels[size_t(level)])
            copyLevelGrids(from, to, level);
        to.levels[level].memo = from.levels[level].memo;
        to.levels[level].notes = from.levels[level].notes;
    }
}

} // namespace tess
