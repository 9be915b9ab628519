#pragma once

#include "core/mapstore.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <memory>

namespace tess {

class LabelGlyphs;

// The hidden holders FloorPalet and WallPalet: the current map's sheets as RGB32 pictures.
struct TileSheets {
    QImage floor;
    QImage wall;
};

// How the map canvas draws text and clears: the platform's colours for a picture control,
// a small Gothic face without anti-aliasing.
struct CanvasStyle {
    QRgb background = 0xFFF0F0F0;
    QRgb text = 0xFF000000;
    QFont font;
    // The labels "00".."99" pre-rendered in font (see canvasStyleFromPalette). When absent or
    // made for another font the labels are drawn with the painter, giving the same pixels.
    std::shared_ptr<const LabelGlyphs> glyphs;
};

// The label font: a 9-point (12-pixel) Japanese Gothic face without anti-aliasing, so that
// two digits fit in the 16-pixel band from 3 pixels in and a label drawn twice is unchanged.
QFont labelFont();

// A picture control's defaults: the control face as background, the control text colour for
// text (QPalette::Button and ButtonText of the active group), labelFont() with its glyphs.
CanvasStyle canvasStyleFromPalette(const QPalette &palette);

// The mode indicator box modeButton, in pixels.
inline constexpr int IndicatorWidth = 27;
inline constexpr int IndicatorHeight = 19;

// InitSetting's two loads: programDir/wall/WallFileName, then programDir/floor/FloorFileName.
// False when one fails; a holder whose load fails keeps its picture, and the floor sheet is
// not tried after the wall sheet fails. A name is a file inside its folder: one holding a path
// separator or naming "." or ".." fails, so a map file cannot point the editor elsewhere.
bool loadTileSheets(const QString &programDir, const MapData &map, TileSheets &sheets);

// One sheet, programDir/folder/name, into holder as RGB32. False (holder untouched) when the
// file is missing, not a picture, or the name is not a plain file name inside the folder: a
// name from a map file never leads out of the sheet directories.
bool loadTileSheet(const QString &programDir, const QString &folder, const QString &name,
                   QImage &holder);

// Text at pixel (x, y), its top-left corner there, transparent background.
void PrintAt(QImage &canvas, int x, int y, const QString &text, const CanvasStyle &style);

// Full redraw of one level of a map onto the canvas (any size; normally
// (2 * MarginPx + Yoko * CellPx) x (2 * MarginPx + Tate * CellPx)). A kind whose tile does not
// lie wholly inside its sheet (a narrow sheet, a code up to 35 from a file, no sheet loaded)
// draws nothing: such a floor leaves its cell in the background colour, such a wall leaves
// what lies beneath it. The refresh and the map tab strip are the window's.
void DrawLevel(QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
               const CanvasStyle &style);

// Redraws the neighbourhood of cell (row, col) after one paint or erase stroke, leaving the
// canvas equal to a full DrawLevel: the cell and its four neighbours, and on the map's rim
// the outer half of a border wall in the band, are repainted from the background up (labels,
// floors, the walls of the 5 x 5 window of edge positions), nothing else is touched. Returns
// the pixel rectangle it touched; empty for a cell outside the map.
QRect DrawAround(QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
                 int col, int row, const CanvasStyle &style);

// The mode indicator box (27 x 19 pixels, made so when it is not): the background, the two
// toggles at (0, 1) and (0, 10) from the sheet. False, leaving the box alone, when the box is
// to be hidden (any mode but ModeEdit, ModeEdgeLock and ModeAltEdit).
bool DrawModeIndicator(QImage &box, const QImage &sheet, qint32 mode, QRgb background);

// Every pixel of the canvas's top-left quarter becomes a 2 x 2 block, filling the canvas
// (pixel (x, y) takes the old pixel (x / 2, y / 2)).
void enlarge2x(QImage &canvas);

} // namespace tess
