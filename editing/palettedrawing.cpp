/*
 * Paints the palette picture with QPainter: copies tiles from the two sheets into an image the
 * caller keeps, then outlines the selected one where selectionCornerTw puts it.
 */
#include "editing/palettedrawing.h"

#include "core/constants.h"
#include "core/rounding.h"
#include "editing/palette.h"

#include <QPainter>

namespace tess {

namespace {

constexpr QRgb SelectionRed = 0xFFFF0000;

void copyTile(QPainter &p, const QImage &sheet, int sx, int sy, int dx, int dy)
{
    if (sheet.isNull())
        return;
    p.drawImage(QPoint(dx, dy), sheet, QRect(sx, sy, CellPx, CellPx));
}

} // namespace

QImage emptyPalette(QRgb background)
{
    QImage image(PaletteWidthPx, PaletteHeightPx, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

void drawPalette(QImage &palette, const TileSheets &sheets, const AppState &app)
{
    QPainter p(&palette);
    // Source mode replaces pixels instead of blending, so a see-through part of a tile can't let
    // the previous red box show.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < app.floorKinds; ++i)
        copyTile(p, sheets.floor, i * CellPx, 0, 0, (i + 1) * CellPx);
    // Wall kind 1 lands in row 1, beside floor kind 0; the sheet's column 0 is left out.
    for (int i = 1; i <= app.wallKinds; ++i)
        copyTile(p, sheets.wall, i * CellPx, 0, CellPx, i * CellPx);

    // A one-pixel outline from the corner to CellTw - 15 twips further: the cell's 16 x 16.
    const QPoint corner = selectionCornerTw(app.selectedItem);
    const int x = twipsToPixels(corner.x());
    const int y = twipsToPixels(corner.y());
    // A zero-width pen outlines side + 1 pixels, so 15 covers 16.
    const int side = twipsToPixels(CellTw - TwipsPerPixel);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor::fromRgb(SelectionRed), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x, y, side, side);
}

} // namespace tess
