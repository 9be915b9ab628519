#pragma once

#include <QtGlobal>

namespace tess {

// Cell and label-band sizes: every canvas is laid out in pixels, every window in twips.
inline constexpr int TwipsPerPixel = 15;
inline constexpr int CellPx = 16;
inline constexpr int CellTw = CellPx * TwipsPerPixel;   // 240
inline constexpr int MarginPx = CellPx;                 // 16
inline constexpr int MarginTw = MarginPx * TwipsPerPixel; // 240
inline constexpr int MaxOpenMaps = 6;

// Capacities of one map slot: levels 0..100, cells 0..100 each way, edges one more.
inline constexpr int LevelCapacity = 101;
inline constexpr int RowCapacity = 101;
inline constexpr int ColCapacity = 101;
// Clearing and moving always cover a 100 by 100 map, whatever the map's own size.
inline constexpr int FixedExtent = 100;
inline constexpr int MaxLevelIndex = 100;

inline constexpr int NameCount = 20;    // FloorName / WallName entries carried per map
inline constexpr int SettingCount = 10; // Setting(0..9)
inline constexpr int KindsOffered = 16; // floorKinds / wallKinds at start-up
// selectedItem: floor kind k is item k, wall kind w is item w + WallItemOffset.
inline constexpr int WallItemOffset = 16;
// The sizes a map's Tate and Yoko may be set to in the settings dialog.
inline constexpr int MinMapSize = 5;
inline constexpr int MaxMapSize = 100;

// The main window's client area as designed, its place on the screen, and the bottom pane's
// height, in twips.
inline constexpr int DesignedClientLeftTw = 4605;
inline constexpr int DesignedClientTopTw = 2730;
inline constexpr int DesignedClientWidthTw = 6000;
inline constexpr int DesignedClientHeightTw = 7155;
inline constexpr int DesignedPaneHeightTw = 1500;

// Editor modes (AppState::mode). 0 until start-up sets ModeNoMap.
enum EditorMode : qint32 {
    ModeNoMap = 1,
    ModeEdit = 2,
    ModeDoubleView = 3,
    ModeEdgeLock = 4,
    ModeAltEdit = 5,
};

inline constexpr bool isEditingMode(qint32 mode)
{
    return mode == ModeEdit || mode == ModeEdgeLock || mode == ModeAltEdit;
}

} // namespace tess
