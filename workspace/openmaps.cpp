/*
 * Keeps the records in a fixed array where id 0 marks free room, so that looking up a slot or an
 * id is a scan that passes over free entries. Ids count upward from a counter and stay with their
 * map, while its slot may change.
 */
#include "workspace/openmaps.h"

#include <algorithm>
#include <utility>

namespace tess {

OpenMap &OpenMaps::open(int slot)
{
    if (OpenMap *there = at(slot))
        remove(*there, false);
    auto free = std::find_if(m_maps.begin(), m_maps.end(), [](const OpenMap &m) { return m.id == 0; });
    // The table holds no more maps than there is room for here.
    Q_ASSERT(free != m_maps.end());
    *free = OpenMap{};
    free->id = m_nextId++;
    free->slot = slot;
    emit mapCreated(free->id);
    return *free;
}

void OpenMaps::close(int slot)
{
    if (OpenMap *map = at(slot))
        remove(*map, true);
}

// laterMoveDown: the maps after it close the gap, as the table's slots do.
void OpenMaps::remove(OpenMap &map, bool laterMoveDown)
{
    // Both are copied first, because resetting the record wipes them. Closing slot 1 of 0, 1 and 2
    // turns slot 2 into 1; a replacement leaves the later slots alone.
    const MapId id = map.id;
    const int slot = map.slot;
    emit mapWillBeDeleted(id);
    map = OpenMap{};
    for (OpenMap &later : m_maps)
        if (laterMoveDown && later.id != 0 && later.slot > slot)
            --later.slot;
    emit mapDeleted(id);
}

OpenMap *OpenMaps::at(int slot) { return const_cast<OpenMap *>(std::as_const(*this).at(slot)); }

const OpenMap *OpenMaps::at(int slot) const
{
    for (const OpenMap &m : m_maps)
        if (m.id != 0 && m.slot == slot)
            return &m;
    return nullptr;
}

MapId OpenMaps::idAt(int slot) const
{
    const OpenMap *map = at(slot);
    return map ? map->id : 0;
}

int OpenMaps::slotOf(MapId id) const
{
    for (const OpenMap &m : m_maps)
        if (id != 0 && m.id == id)
            return m.slot;
    return -1;
}

} // namespace tess
