#pragma once

#include "core/mapstore.h"
#include "display/tilesheets.h"

#include <QImage>

namespace tess {

// The palette panel's picture: 41 x 329 pixels.
inline constexpr int PaletteWidthPx = 41;
inline constexpr int PaletteHeightPx = 329;

// The panel's picture before the first map: the background of a picture control.
QImage emptyPalette(QRgb background);

// SetPalet: the floor sheet's tiles down column 0 from row 1, the wall sheet's top row down
// column 1 from row 1, then the red box around the selected tile. The picture is not cleared
// first: the tiles paint over the previous box, which lies inside one tile.
void drawPalette(QImage &palette, const TileSheets &sheets, const AppState &app);

} // namespace tess
