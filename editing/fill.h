#pragma once

#include "editing/region.h"

namespace tess {

// The cells connected to (col, row) through edges without a wall (code 0) and holding the
// same floor code as it; the map's border bounds it. Keys row * 128 + col, in no order.
std::vector<quint16> connectedArea(const MapSlot &slot, int level, int col, int row);

// Fill with a floor kind: every cell of the connected area gets it.
std::vector<quint32> floorFillEntries(const MapSlot &slot, int level, int col, int row, quint8 floor);
// Fill with a wall kind: every edge on the outline of the connected area without a wall gets
// it (the map's border included).
std::vector<quint32> wallFillEntries(const MapSlot &slot, int level, int col, int row, quint8 wall);

// A room over rect (clipped to the map): its cells get the floor kind, or the edges of its
// outline the wall kind.
std::vector<quint32> roomFloorEntries(const MapSlot &slot, int level, const CellRect &rect, quint8 floor);
std::vector<quint32> roomWallEntries(const MapSlot &slot, int level, const CellRect &rect, quint8 wall);

} // namespace tess
