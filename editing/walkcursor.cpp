/*
 * Turns keys into actions, moves the stored cursor and returns the grid entries an action would
 * change, leaving the map itself untouched. act() starts from place() and passes steps to step()
 * and trailInto(), and painting, erasing and digit walls to atCursor(). Places are kept by map id
 * and level, with NowFloor choosing the level. Until start() or putAt() has set a cursor on that
 * level, act() does nothing.
 */
#include "editing/walkcursor.h"

#include "core/gridentry.h"
#include "core/strokestep.h"

#include <Qt>
#include <algorithm>
#include <utility>

namespace tess {

namespace {

struct KeyAction {
    int key;
    WalkAction action;
};

// The one table of the walk tool's keys; a key added to the tool is one more row.
constexpr KeyAction Keys[] = {
    {Qt::Key_Up, {WalkAction::Step, 0}},    {Qt::Key_W, {WalkAction::Step, 0}},
    {Qt::Key_Down, {WalkAction::Step, 2}},  {Qt::Key_S, {WalkAction::Step, 2}},
    {Qt::Key_A, {WalkAction::Step, 3}},     {Qt::Key_D, {WalkAction::Step, 1}},
    {Qt::Key_Left, {WalkAction::Turn, 3}},  {Qt::Key_Q, {WalkAction::Turn, 3}},
    {Qt::Key_Right, {WalkAction::Turn, 1}}, {Qt::Key_E, {WalkAction::Turn, 1}},
    {Qt::Key_F, {WalkAction::Paint, 0}},    {Qt::Key_X, {WalkAction::Erase, 0}},
    {Qt::Key_T, {WalkAction::Trail, 0}},    {Qt::Key_N, {WalkAction::Note, 0}},
};

// Wraps within the four facings: West (3) turned left by 3 quarters gives 6 % 4 = 2, South.
// Quarters must not be negative, since % would then give a negative facing.
Facing turned(Facing facing, int quarters) { return Facing((int(facing) + quarters) % 4); }

// One cell toward a facing: {columns, rows}.
std::pair<int, int> offset(Facing facing)
{
    switch (facing) {
    case Facing::North:
        return {0, -1};
    case Facing::East:
        return {1, 0};
    case Facing::South:
        return {0, 1};
    case Facing::West:
        break;
    }
    return {-1, 0};
}

// Adds an entry only where the value differs, so an action that changes nothing returns an empty
// list.
void change(std::vector<quint32> &out, const MapSlot &slot, int level, quint16 place, quint8 value)
{
    const quint8 before = entryAt(slot, level, place);
    if (before != value)
        out.push_back(StrokeStep::pack(place, before, value));
}

} // namespace

std::optional<WalkAction> walkActionForKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return WalkAction{WalkAction::Wall, qtKey - Qt::Key_0};
    for (const KeyAction &k : Keys)
        if (k.key == qtKey)
            return k.action;
    return std::nullopt;
}

// Neighbouring cells share an edge, and both sides must give the same place. The south edge of
// column 2, row 3 is HWall row 4, column 2, which is also the north edge of column 2, row 4.
quint16 facedEdgePlace(int col, int row, Facing facing)
{
    switch (facing) {
    case Facing::North:
        return entryPlace(GridKind::HWall, row, col);
    case Facing::East:
        return entryPlace(GridKind::VWall, row, col + 1);
    case Facing::South:
        return entryPlace(GridKind::HWall, row + 1, col);
    case Facing::West:
        break;
    }
    return entryPlace(GridKind::VWall, row, col);
}

MapId WalkCursor::shownMap() const
{
    // The level check keeps NowFloor usable as an index into MapPlaces; 0 tells the callers there
    // is no level to stand on.
    if (!m_table.hasCurrent() || m_table.current().data.NowFloor > MaxLevelIndex)
        return 0;
    return m_ids.idAt(m_table.currentSlot());
}

const WalkCursor::Stored *WalkCursor::stored() const
{
    // Looks up only, so asking for the place never creates one for a map.
    const MapPlaces *places = m_places.find(shownMap());
    return places ? &(*places)[m_table.current().data.NowFloor] : nullptr;
}

// A map's places are made when the cursor first stands on one of its levels.
WalkCursor::Stored *WalkCursor::stored()
{
    const MapId id = shownMap();
    if (id == 0)
        return nullptr;
    MapPlaces *places = m_places.find(id);
    return &(places ? *places : m_places.fresh(id, m_ids))[m_table.current().data.NowFloor];
}

std::optional<WalkPlace> WalkCursor::place() const
{
    const Stored *s = stored();
    if (!s || !s->placed)
        return std::nullopt;
    const MapData &map = m_table.current().data;
    if (map.Yoko == 0 || map.Tate == 0)
        return std::nullopt;
    // The stored cell is not rewritten: column 9 on a map cut to six columns shows as 5, and as 9
    // again if the map grows back before the cursor moves.
    return WalkPlace{std::min<int>(s->col, map.Yoko - 1), std::min<int>(s->row, map.Tate - 1), s->facing};
}

bool WalkCursor::onMap(int col, int row) const
{
    const MapData &map = m_table.current().data;
    // The capacity limits apply besides the map's size, because trailInto() indexes floorGrid with
    // this cell and Stored holds it in quint8.
    return col >= 0 && row >= 0 && col < map.Yoko && row < map.Tate && col < ColCapacity && row < RowCapacity;
}

void WalkCursor::start(int col, int row)
{
    Stored *s = stored();
    // An existing cursor is left where it is; only putAt() moves one that is already placed.
    if (!s || s->placed)
        return;
    const MapData &map = m_table.current().data;
    *s = Stored{true, quint8(std::clamp(col, 0, std::max(0, map.Yoko - 1))),
                quint8(std::clamp(row, 0, std::max(0, map.Tate - 1))), Facing::North};
}

void WalkCursor::putAt(int col, int row)
{
    Stored *s = stored();
    if (!s || !onMap(col, row))
        return;
    *s = Stored{true, quint8(col), quint8(row), s->placed ? s->facing : Facing::North};
}

void WalkCursor::noticeSelection()
{
    const int item = m_app.selectedItem;
    // Items above WallItemOffset are walls counted from it, so WallItemOffset + 3 is wall kind 3.
    // Floor and wall are remembered apart, and choosing one keeps the other for the trail.
    if (item > WallItemOffset)
        m_trailWall = quint8(item - WallItemOffset);
    else if (item > 0)
        m_trailFloor = quint8(item);
}

std::vector<quint32> WalkCursor::act(const WalkAction &action)
{
    const std::optional<WalkPlace> at = place();
    if (!at)
        return {};
    switch (action.kind) {
    case WalkAction::Step:
        return step(*at, action.value);
    case WalkAction::Turn:
        // stored() cannot be null here, since place() has just found a placed cursor. Only the
        // facing is written, not the clamped cell.
        stored()->facing = turned(at->facing, action.value);
        return {};
    case WalkAction::Trail:
        m_trail = !m_trail;
        return {};
    case WalkAction::Note:
        return {};
    case WalkAction::Paint:
    case WalkAction::Erase:
    case WalkAction::Wall:
        break;
    }
    return atCursor(action, *at);
}

std::vector<quint32> WalkCursor::step(const WalkPlace &from, int quarters)
{
    // The heading decides only where the step goes; the stored facing stays. Facing East, a step
    // with value 3 heads North, (1 + 3) % 4 = 0, and the cursor still looks East.
    const Facing heading = turned(from.facing, quarters);
    const auto [dc, dr] = offset(heading);
    const int col = from.col + dc;
    const int row = from.row + dr;
    if (!onMap(col, row))
        return {};
    // The move is stored whether or not the trail draws, so an empty result does not mean the
    // cursor stood still.
    Stored &s = *stored();
    s.col = quint8(col);
    s.row = quint8(row);
    return m_trail ? trailInto(col, row, heading) : std::vector<quint32>{};
}

// The trail draws the cell a step enters: an empty cell becomes floor with walls on its open
// edges, open toward where it came from; a drawn cell only has the trail's own wall taken
// out of the edge it was entered through, so that a new opening into a room opens it.
std::vector<quint32> WalkCursor::trailInto(int col, int row, Facing heading) const
{
    const MapSlot &slot = m_table.current();
    const int level = slot.data.NowFloor;
    // The edge crossed is the new cell's side opposite the heading: entering column 5, row 2
    // eastward gives its west edge, VWall row 2, column 5.
    const quint16 entered = facedEdgePlace(col, row, turned(heading, 2));
    std::vector<quint32> out;
    if (slot.levels[level].floorGrid[row][col] != 0) {
        // A wall of another kind stays, though the cursor has walked through it.
        if (entryAt(slot, level, entered) == m_trailWall)
            change(out, slot, level, entered, 0);
        return out;
    }
    change(out, slot, level, entryPlace(GridKind::Floor, row, col), m_trailFloor);
    for (int side = 0; side < 4; ++side) {
        const quint16 edge = facedEdgePlace(col, row, Facing(side));
        // In an empty cell the entered edge is cleared whatever wall it has. The other three get
        // the trail's wall only where they are open, so walls already drawn keep their kind.
        if (edge == entered)
            change(out, slot, level, edge, 0);
        else if (entryAt(slot, level, edge) == 0)
            change(out, slot, level, edge, m_trailWall);
    }
    return out;
}

// F, X and the digits at the cursor: the cell's floor or the faced edge's wall.
std::vector<quint32> WalkCursor::atCursor(const WalkAction &action, const WalkPlace &at) const
{
    const MapSlot &slot = m_table.current();
    const int level = slot.data.NowFloor;
    const int item = m_app.selectedItem;
    // The palette decides the target for painting and erasing: a floor item means the cell, a wall
    // item the faced edge. For erasing, the kind itself does not matter.
    const bool floorSelected = item <= WallItemOffset;
    const quint16 cell = entryPlace(GridKind::Floor, at.row, at.col);
    const quint16 edge = facedEdgePlace(at.col, at.row, at.facing);
    std::vector<quint32> out;
    // A digit ignores the palette and always writes the faced edge, with 0 clearing its wall.
    if (action.kind == WalkAction::Wall)
        change(out, slot, level, edge, quint8(action.value));
    else if (action.kind == WalkAction::Erase)
        change(out, slot, level, floorSelected ? cell : edge, 0);
    else if (floorSelected)
        change(out, slot, level, cell, quint8(item));
    else
        change(out, slot, level, edge, quint8(item - WallItemOffset));
    return out;
}

void WalkCursor::mapOpened(int slot)
{
    // Id 0 stands for no map, as in shownMap(), so such a slot gets no places.
    if (const MapId id = m_ids.idAt(slot))
        m_places.fresh(id, m_ids);
}

void WalkCursor::mapClosed(MapId id) { m_places.forget(id); }

} // namespace tess
