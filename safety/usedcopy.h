#pragma once

#include "core/mapstore.h"

namespace tess {

// Copies what a map file of the slot holds, and nothing beyond: the record, and for levels
// 0..MaxFloor their memos, notes and the grid rows inside the map's extent (whole rows, the
// border rows included). What lies beyond in `to` stays as it was, so `to` may be memory
// that was never written, and a map file written from it is the one written from `from`.
void copyUsedPart(const MapSlot &from, MapSlot &to);

} // namespace tess
