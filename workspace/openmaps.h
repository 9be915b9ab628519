#pragma once

#include "core/constants.h"
#include "core/mapids.h"
#include "files/diskstamp.h"

#include <QObject>
#include <array>
#include <optional>

namespace tess {

// One open map as the workspace knows it beside the store: its id, the slot of the table it
// lies in now, and what is kept of it between commands. What other parts keep of the map
// (its history, recovery copy, walk cursor places) is kept under its id.
struct OpenMap {
    MapId id = 0;
    int slot = -1;
    // The map's file as read or saved here, and as last told changed by another program.
    std::optional<DiskStamp> known;
    std::optional<DiskStamp> toldChanged;
    // What the window was last told of the map's unsaved work.
    bool toldUnsaved = false;
};

// The records of the open maps, one per map, found by id or by the slot it lies in. When a map
// closes, the later maps' records are pointed at their new slots here and nowhere else; the
// notices tell the parts that keep something of a map when one comes and goes.
class OpenMaps : public QObject, public MapIds {
    Q_OBJECT
public:
    using QObject::QObject;

    // A map has taken slot and gets a new id; a map that was in it is gone first.
    OpenMap &open(int slot);
    // The map of slot leaves the table, and the maps after it move down a slot.
    void close(int slot);

    OpenMap *at(int slot);
    const OpenMap *at(int slot) const;
    MapId idAt(int slot) const override;
    int slotOf(MapId id) const override;

signals:
    void mapCreated(tess::MapId id); // its record points at its slot
    void mapWillBeDeleted(tess::MapId id); // its slot still finds it
    void mapDeleted(tess::MapId id); // the later maps point at their new slots

private:
    void remove(OpenMap &map, bool laterMoveDown);

    std::array<OpenMap, MaxOpenMaps> m_maps{}; // in no order; id 0 is free room
    MapId m_nextId = 1;
};

} // namespace tess
