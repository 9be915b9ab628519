/*
 * Boils a map down to one number, so that two states can be compared without keeping the older
 * one. Each hash seeds the next: the record, then the grids level by level, then the notes. The
 * copy's fingerprint starts from a content value its caller supplies and adds the shown level, the
 * path and the memos.
 */
#include "safety/mapfingerprint.h"

#include <QHash>

namespace tess {

namespace {

template <typename Grid>
size_t gridHash(const Grid &grid, size_t seed)
{
    return qHashBits(grid.data(), sizeof grid, seed);
}

size_t recordHash(const MapData &d)
{
    size_t h = qHashMulti(0, d.MaxFloor, d.Tate, d.Yoko, d.FloorFileName, d.WallFileName);
    for (const QString &name : d.FloorName)
        h = qHashMulti(h, name);
    for (const QString &name : d.WallName)
        h = qHashMulti(h, name);
    return qHashBits(d.Setting.data(), d.Setting.size(), h);
}

// The notes of the levels in use: a map that only has notes changed is changed too.
size_t notesHash(const MapSlot &slot, int levels, size_t seed)
{
    size_t h = seed;
    for (int level = 0; level < levels; ++level)
        for (auto it = slot.levels[level].notes.cbegin(); it != slot.levels[level].notes.cend(); ++it)
            h = qHashMulti(h, level, it.key(), it->marker, it->text);
    return h;
}

} // namespace

size_t contentFingerprint(const MapSlot &slot)
{
    // MaxFloor is the index of the highest level in use: 4 gives levels 0 to 4. The cut to
    // LevelCapacity keeps a larger value from reading past the array.
    const int levels = qMin(int(slot.data.MaxFloor) + 1, LevelCapacity);
    size_t h = recordHash(slot.data);
    for (int level = 0; level < levels; ++level) {
        const Level &on = slot.levels[size_t(level)];
        h = gridHash(on.hWallGrid, gridHash(on.vWallGrid, gridHash(on.floorGrid, h)));
    }
    return notesHash(slot, levels, h);
}

size_t copyFingerprint(size_t content, const MapSlot &slot, const QString *shownMemo, const QString &mapPath)
{
    const int levels = qMin(int(slot.data.MaxFloor) + 1, LevelCapacity);
    size_t h = qHashMulti(content, slot.data.NowFloor, mapPath);
    // Text still in the memo box counts in place of the slot's stored memo.
    for (int level = 0; level < levels; ++level)
        h = qHashMulti(h, shownMemo && level == slot.data.NowFloor ? *shownMemo : slot.levels[level].memo);
    return h;
}

} // namespace tess
