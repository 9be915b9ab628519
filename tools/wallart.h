#pragma once

#include "tools/pixelart.h"

namespace tess {

inline constexpr int WallKindCount = 16;

// The vertical wall of each kind (index 0 is kind 1), centred on the edge between tile
// columns 7 and 8. '#' is the wall itself, which a style may build of bricks; '.' is off the
// wall. The horizontal wall is the same picture with x and y swapped.
const TileArt &wallArt(int kind);

} // namespace tess
