#pragma once

#include "core/levelcontents.h"
#include "core/mapstore.h"

namespace tess {

// Levels of one slot moved as wholes: the grids are rotated in place, so a command moves
// the levels it concerns and never copies the map. Each of the two is the other's undo.

// A level at place at with these contents; the levels at..MaxFloor move up one and MaxFloor
// grows. Returns what the place above the old top held (kept for taking the level away).
LevelContents insertLevel(MapSlot &slot, int at, const LevelContents &contents);
// Takes level at away; the levels above move down one, MaxFloor shrinks and the place of the
// old top is given aboveTop. Returns the level taken away.
LevelContents removeLevel(MapSlot &slot, int at, const LevelContents &aboveTop);
// Swaps two levels, grids, memos and notes.
void swapLevels(MapSlot &slot, int a, int b);

// Moves the level's floors, walls and notes by cols and rows within the map's size; what falls
// over the border is lost and what is left behind is empty. The memo stays; like the grids'
// entries, a note outside the map's size stays where it is.
void shiftLevel(MapSlot &slot, int level, int cols, int rows);
// Whether that shift loses any entry that is not empty, or a note.
bool shiftLoses(const MapSlot &slot, int level, int cols, int rows);

// Level fromLevel of from written over level toLevel of to, clipped to both maps' sizes;
// what lies outside is empty. The memo and the notes inside both go with it.
void copyLevelClipped(const MapSlot &from, int fromLevel, MapSlot &to, int toLevel);

} // namespace tess
