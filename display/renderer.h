#pragma once

#include "core/mapstore.h"
#include "display/canvasstyle.h"
#include "display/tilesheets.h"

#include <QImage>
#include <QRect>

namespace tess {

// Full redraw of one level of a map onto the canvas (any size; normally
// (2 * MarginPx + Yoko * CellPx) x (2 * MarginPx + Tate * CellPx)). A kind whose tile does not
// lie wholly inside its sheet (a narrow sheet, a code up to 35 from a file, no sheet loaded)
// draws nothing: such a floor leaves its cell in the background colour, such a wall leaves
// what lies beneath it. The level's notes are drawn last, over the walls (notemarks.h). The
// refresh and the map tab strip are the window's.
void paintLevel(QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
               const CanvasStyle &style);

// Redraws the neighbourhood of cell (row, col) after one paint or erase stroke, leaving the
// canvas equal to a full paintLevel: the cell and its four neighbours, and on the map's rim
// the outer half of a border wall in the band, are repainted from the background up (labels,
// floors, the walls of the 5 x 5 window of edge positions, the five cells' notes), nothing
// else is touched. Returns
// the pixel rectangle it touched; empty for a cell outside the map.
QRect paintAround(QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
                 int col, int row, const CanvasStyle &style);

} // namespace tess
