#pragma once

#include "display/blit.h"
#include "core/mapstore.h"

#include <functional>

namespace tess {

// What the full redraw sweeps over: the canvas, the sheets, one level's grids and its size.
struct LevelPixels {
    TargetPixels canvas;
    SourcePixels floorSheet;
    SourcePixels wallSheet;
    const FloorLevel *floors = nullptr;
    const VWallLevel *vWalls = nullptr;
    const HWallLevel *hWalls = nullptr;
    int rows = 0;
    int cols = 0;
    QRgb background = 0;
};

// Draws every floor and every wall of the level one canvas row at a time, so that each row is
// finished while it is in the nearest cache. Gives the pixels of drawing the floors and then
// the walls tile by tile in the full redraw's order. False, drawing nothing, when the canvas
// is smaller than the level with its bands; the caller then draws tile by tile, clipped.
// rowDone, when given, is told each row of cells as soon as its pixels are final (no later
// row draws over them), so that what goes over them is drawn while they are still cached.
bool sweepLevel(const LevelPixels &level, const std::function<void(int row)> &rowDone = {});

} // namespace tess
