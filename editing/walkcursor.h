#pragma once

#include "core/mapids.h"
#include "core/mapstore.h"
#include "core/permap.h"

#include <array>
#include <optional>
#include <vector>

namespace tess {

// Where the walk cursor looks: north is up the screen. Turning right adds one.
enum class Facing : quint8 { North = 0, East = 1, South = 2, West = 3 };

struct WalkPlace {
    int col = 0;
    int row = 0;
    Facing facing = Facing::North;

    bool operator==(const WalkPlace &) const = default;
};

// What one key asks of the walk cursor. A step goes toward the facing turned by value
// quarters to the right (0 ahead, 1 right, 2 back, 3 left) and keeps the facing; a turn
// turns by value quarters (1 right, 3 left); a wall puts kind value (0 clears) on the faced
// edge.
struct WalkAction {
    // Note: the note of the cursor's cell is to be written (the caller asks for it).
    enum Kind : quint8 { Step, Turn, Paint, Erase, Wall, Trail, Note } kind = Step;
    int value = 0;

    bool operator==(const WalkAction &) const = default;
};

// The walk tool's keys, all without a modifier, in one table: the Qt key code to its action;
// nothing for a key the tool leaves alone.
std::optional<WalkAction> walkActionForKey(int qtKey);

// The cursor that walks the dungeon as the party does and draws as it goes: one place and
// facing per level of each open map, kept while the user is elsewhere; the trail switch;
// the floor and wall kinds last chosen in the palette, which the trail draws. It reads the
// current map's shown level and writes nothing: the caller turns the entries into one step.
class WalkCursor {
public:
    // ids: which map is in which slot; it outlives the cursor.
    WalkCursor(const MapTable &table, const AppState &app, const MapIds &ids = slotsAsIds())
        : m_table(table), m_app(app), m_ids(ids)
    {
    }

    // The cursor on the current map's shown level; none until it has stood there. A map made
    // smaller since keeps it on its last row or column.
    std::optional<WalkPlace> place() const;
    // Where a cursor that has not stood on the shown level yet starts, facing north.
    void start(int col, int row);
    // A click on a cell puts the cursor there, facing as before; off the map nothing.
    void putAt(int col, int row);

    bool trail() const { return m_trail; }
    void setTrail(bool on) { m_trail = on; }
    // Notes the palette's selection as the kind last chosen of its column. A choice of floor
    // kind 0 is no kind for the trail to draw and is not noted.
    void noticeSelection();
    quint8 trailFloor() const { return m_trailFloor; }
    quint8 trailWall() const { return m_trailWall; }

    // Runs one action on the shown level: the cursor moves or turns, and the entries the
    // action changes come back (each StrokeStep::pack(place, old, new), only where the code
    // changes). A step over the map's border does not happen.
    std::vector<quint32> act(const WalkAction &action);

    // The open maps changed: a map opened in slot starts without cursors; a closed map's
    // cursors go, and the other maps keep theirs wherever their slots move.
    void mapOpened(int slot);
    void mapClosed(MapId id);

private:
    struct Stored {
        bool placed = false;
        quint8 col = 0;
        quint8 row = 0;
        Facing facing = Facing::North;
    };
    using MapPlaces = std::array<Stored, LevelCapacity>;

    // The current map while its shown level is one the cursor can stand on; 0 otherwise.
    MapId shownMap() const;
    const Stored *stored() const;
    Stored *stored();
    bool onMap(int col, int row) const;
    std::vector<quint32> step(const WalkPlace &from, int quarters);
    std::vector<quint32> trailInto(int col, int row, Facing heading) const;
    std::vector<quint32> atCursor(const WalkAction &action, const WalkPlace &at) const;

    const MapTable &m_table;
    const AppState &m_app;
    const MapIds &m_ids;
    PerMap<MapPlaces> m_places;
    bool m_trail = false;
    quint8 m_trailFloor = 1;
    quint8 m_trailWall = 1;
};

// The place of the edge of cell (col, row) on its facing side, as a grid entry place.
quint16 facedEdgePlace(int col, int row, Facing facing);

} // namespace tess
