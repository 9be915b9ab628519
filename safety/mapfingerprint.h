#pragma once

#include "core/mapstore.h"

#include <QString>

namespace tess {

// A hash of what a save writes of a map's content: the record (but not the shown level) and
// the grids and notes of levels 0..MaxFloor. Equal content gives equal hashes; a change of any entry
// or field almost surely changes it.
size_t contentFingerprint(const MapSlot &slot);

// A hash of everything a recovery copy and its index entry hold: the content (its
// contentFingerprint, worked out once by the caller), the shown level, the memos (the shown
// level's taken from shownMemo when given) and the path.
size_t copyFingerprint(size_t content, const MapSlot &slot, const QString *shownMemo, const QString &mapPath);

} // namespace tess
