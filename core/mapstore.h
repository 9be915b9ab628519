#pragma once

#include "core/cellnotes.h"
#include "core/constants.h"

#include <QString>
#include <array>
#include <cstddef>
#include <memory>

namespace tess {

// One map's record. FloorName(k) names floor kind k; WallName(k) names wall kind k + 1.
struct MapData {
    quint8 NowFloor = 0;
    quint8 MaxFloor = 0;
    quint8 Tate = 0; // rows
    quint8 Yoko = 0; // columns
    std::array<QString, NameCount> FloorName;
    std::array<QString, NameCount> WallName;
    std::array<quint8, SettingCount> Setting{};
    QString FloorFileName;
    QString WallFileName;

    bool operator==(const MapData &) const = default;
};

// Grids of one level: floorGrid[row][col], vWallGrid[row][col] is the left edge of the cell
// (col Yoko the right border), hWallGrid[row][col] the top edge (row Tate the bottom border).
using FloorLevel = std::array<std::array<quint8, ColCapacity>, RowCapacity>;
using VWallLevel = std::array<std::array<quint8, ColCapacity + 1>, RowCapacity>;
using HWallLevel = std::array<std::array<quint8, ColCapacity>, RowCapacity + 1>;

// One level of a map at full capacity: its grids, memo and notes, moved and copied whole by
// the level commands, clears, snapshots and steps. The grids have no initialisers, so that
// the table's zeroed memory is not written over at start-up.
struct Level {
    FloorLevel floorGrid;
    VWallLevel vWallGrid;
    HWallLevel hWallGrid;
    QString memo; // lines separated by CR LF
    // Kept beside the map file, never in it; they go wherever the level's memo goes.
    LevelNotes notes;
};

// One map slot at full capacity: about 3 MB, laid out once and never moved. Make slots
// value-initialised (make_unique<MapSlot>(), static storage), never default-initialised.
struct MapSlot {
    MapData data;
    std::array<Level, LevelCapacity> levels;
};

// The table of open maps. Slots 0..mapCount-1 are live; map number n lives in slot n - 1.
struct MapTable {
    quint8 mapCount = 0;
    quint8 currentMap = 0; // 1-based; 0 while no map is open
    std::array<MapSlot, MaxOpenMaps> mapSlots;
    std::array<QString, MaxOpenMaps> mapPath;

    // Map numbers are the user's (tabs count from 1); everything else counts slots from 0.
    // These are the two places where one becomes the other.
    int currentSlot() const { return currentMap - 1; }
    int newestSlot() const { return mapCount - 1; }
    MapSlot &current() { return mapSlots[size_t(currentSlot())]; }
    const MapSlot &current() const { return mapSlots[size_t(currentSlot())]; }
    bool hasCurrent() const { return currentMap >= 1 && currentMap <= mapCount; }

    // The one store of a process, zeroed, allocated once at start-up. Its memory comes zeroed
    // from the system (untouched pages until a map is opened), and create() constructs only
    // the texts and counters in it.
    static std::unique_ptr<MapTable> create();
    static void *operator new(std::size_t size);
    static void operator delete(void *table) noexcept;
};

// Application-wide state. The start-up sequence sets every field again.
struct AppState {
    qint32 mode = 0;
    qint16 selectedItem = 17; // floor kind k is k, wall kind w is w + 16
    qint16 floorKinds = KindsOffered;
    qint16 wallKinds = KindsOffered;
    qint16 windowLeft = 0;
    qint16 windowTop = 0;
    qint16 windowWidth = 0;
    qint16 windowHeight = 0;
    qint16 memoPaneHeight = DesignedPaneHeightTw;
    QString settingsText;
};

// Empties one level of the current map over the fixed 100 by 100 extent, memo and notes
// included.
void ClearLevel(MapTable &table, quint8 level);

// Closes the gap left by map n (1-based) by moving every later map one slot down.
// mapCount, currentMap and the tabs are the caller's.
void RemoveMapSlot(MapTable &table, quint8 n);

// Copies one slot's levels 0..MaxFloor (fixed extent, memos and notes), record and nothing
// else.
void copyMapSlot(const MapSlot &from, MapSlot &to);

} // namespace tess
