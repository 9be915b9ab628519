#pragma once

#include "core/mapids.h"

#include <array>
#include <utility>

namespace tess {

// What one part keeps of each open map, under the map's id: fixed room for every map the
// table can hold, entries never moved when a map closes.
template <class T>
class PerMap {
public:
    T *find(MapId id)
    {
        for (Entry &e : m_entries)
            if (id != 0 && e.id == id)
                return &e.value;
        return nullptr;
    }
    const T *find(MapId id) const { return const_cast<PerMap *>(this)->find(id); }

    // The map's entry, made afresh: a free one, or one of a map that is no longer open.
    T &fresh(MapId id, const MapIds &ids)
    {
        Entry *chosen = nullptr;
        for (Entry &e : m_entries)
            if (e.id == id || (!chosen && (e.id == 0 || ids.slotOf(e.id) < 0)))
                chosen = &e;
        // A full table of open maps with no entry for id cannot happen: the table holds
        // as many maps as there are entries.
        if (!chosen)
            chosen = &m_entries.front();
        *chosen = Entry{id, T{}};
        return chosen->value;
    }

    void forget(MapId id)
    {
        for (Entry &e : m_entries)
            if (id != 0 && e.id == id)
                e = Entry{};
    }

    template <class F>
    void forEach(F &&f)
    {
        for (Entry &e : m_entries)
            if (e.id != 0)
                f(e.id, e.value);
    }
    template <class F>
    bool any(F &&f) const
    {
        for (const Entry &e : m_entries)
            if (e.id != 0 && f(e.value))
                return true;
        return false;
    }

private:
    struct Entry {
        MapId id = 0;
        T value{};
    };
    std::array<Entry, MaxOpenMaps> m_entries{};
};

} // namespace tess
