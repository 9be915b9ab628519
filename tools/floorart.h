#pragma once

#include "tools/pixelart.h"

namespace tess {

inline constexpr int FloorKindCount = 16;

// The pictures of the floor kinds, in kind order (0 plain floor .. 15 rock).
// Upper-case letters and '.' are ground, which a style may texture; the rest are symbols.
extern const std::array<TileArt, FloorKindCount> FloorArt;

} // namespace tess
