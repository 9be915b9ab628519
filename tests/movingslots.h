#pragma once

// Maps in the slots of a table as the close command leaves them, for the parts that keep
// something of each map under its id and are tested without the workspace's records.

#include "core/mapids.h"

#include <array>

namespace tess::testing {

class MovingSlots final : public MapIds {
public:
    // Slots 0..count-1 hold maps.
    explicit MovingSlots(int count = 0)
    {
        for (int slot = 0; slot < count; ++slot)
            open(slot);
    }
    MapId open(int slot) { return m_ids[size_t(slot)] = m_next++; }
    // The map of slot leaves; the later ones move down a slot. Its id.
    MapId close(int slot)
    {
        const MapId id = m_ids[size_t(slot)];
        for (size_t s = size_t(slot); s + 1 < m_ids.size(); ++s)
            m_ids[s] = m_ids[s + 1];
        m_ids.back() = 0;
        return id;
    }
    MapId idAt(int slot) const override
    {
        return slot >= 0 && slot < MaxOpenMaps ? m_ids[size_t(slot)] : 0;
    }
    int slotOf(MapId id) const override
    {
        for (int slot = 0; slot < MaxOpenMaps; ++slot)
            if (id != 0 && m_ids[size_t(slot)] == id)
                return slot;
        return -1;
    }

private:
    std::array<MapId, MaxOpenMaps> m_ids{};
    MapId m_next = 100; // unlike any slot number, so that a slot taken for an id shows
};

} // namespace tess::testing
