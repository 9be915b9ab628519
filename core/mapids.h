#pragma once

#include "core/constants.h"

#include <QtGlobal>

namespace tess {

// A map's own number for as long as it is open: it stays when the maps before it close and
// their slots move, and is never given to another map in the same run. 0 is no map.
using MapId = quint64;

// Which open map lies in which slot of the table (slots count from 0). What belongs to a map
// beside the store is kept under its id and found through this, so that nothing is shifted
// when a map closes.
class MapIds {
public:
    virtual ~MapIds() = default;
    // 0 for a slot without a map.
    virtual MapId idAt(int slot) const = 0;
    // -1 for an id of no open map.
    virtual int slotOf(MapId id) const = 0;
};

// For a part used on its own, without the workspace's records, where no map closes before
// others: the map of slot s is map s + 1. (After a close the later slots would name other
// maps' entries; the editor's records re-point them.)
class SlotsAsIds final : public MapIds {
public:
    MapId idAt(int slot) const override { return slot >= 0 && slot < MaxOpenMaps ? MapId(slot + 1) : 0; }
    int slotOf(MapId id) const override { return id >= 1 && id <= MapId(MaxOpenMaps) ? int(id - 1) : -1; }
};

// The one SlotsAsIds, shared: it holds nothing.
const MapIds &slotsAsIds();

} // namespace tess
