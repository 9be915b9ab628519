#pragma once

#include "core/mapstore.h"

#include <bitset>

namespace tess {

// Copies what a map file of the slot holds, and nothing beyond: the record, and for levels
// 0..MaxFloor their memos, notes and the grid rows inside the map's extent (whole rows, the
// border rows included). What lies beyond in `to` stays as it was, so `to` may be memory
// that was never written, and a map file written from it is the one written from `from`.
void copyUsedPart(const MapSlot &from, MapSlot &to);

// The same for a `to` that already holds the used part of `from` as it was, except in the
// grids of the levels marked: the record, every used level's memo (a text that changes
// without a step of the history) and notes (shared, so copying them costs nothing), and the
// grids of the marked levels only.
void copyUsedLevels(const MapSlot &from, MapSlot &to, const std::bitset<LevelCapacity> &levels);

// One level's grid rows inside the map's extent, as the two above copy them.
void copyLevelGrids(const MapSlot &from, MapSlot &to, int level);

} // namespace tess
