#pragma once
// Synthetic tile sheets and maps for the renderer's tests: every floor pixel and every wall
// pixel has its own colour, so that a tile drawn from the wrong place or at the wrong offset
// shows.

#include "core/mapstore.h"
#include "display/renderer.h"

#include <QImage>
#include <memory>
#include <optional>

namespace tess::fixture {

inline QRgb floorPixel(int kind, int x, int y)
{
    return 0xFF000000 | QRgb(0x10 + kind) << 16 | QRgb(x) << 8 | QRgb(y);
}

// The wall's picture where its mask is white; nullopt where the mask is black (a hole through
// which the canvas shows). Every tile has holes.
inline std::optional<QRgb> wallPixel(int kind, bool vertical, int x, int y)
{
    if ((x + 2 * y + kind) % 5 == 0)
        return std::nullopt;
    return 0xFF000000 | QRgb((vertical ? 0x40 : 0x80) + kind) << 16 | QRgb(x) << 8 | QRgb(y) << 4;
}

// Floor kinds 0..width/16-1 (256 pixels wide for the usual 16 kinds).
inline QImage floorSheet(int width = 256)
{
    QImage sheet(width, 16, QImage::Format_RGB32);
    sheet.fill(0xFF000000);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < 16; ++y)
            sheet.setPixel(x, y, floorPixel(x / 16, x % 16, y));
    return sheet;
}

// Wall kinds 1..width/16-1 in the four rows: vertical image, horizontal image, vertical mask,
// horizontal mask. Column 0 is filled with a colour that must never appear on a canvas.
inline QImage wallSheet(int width = 272)
{
    QImage sheet(width, 64, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < 16; ++y) {
            const int kind = x / 16;
            for (int row = 0; row < 2; ++row) {
                const auto wall = wallPixel(kind, row == 0, x % 16, y);
                sheet.setPixel(x, 16 * row + y, kind == 0 ? 0xFF123456 : wall.value_or(0xFFFFFFFF));
                sheet.setPixel(x, 32 + 16 * row + y,
                               kind == 0 ? 0xFF654321 : wall ? 0xFFFFFFFF : 0xFF000000);
            }
        }
    }
    return sheet;
}

inline TileSheets sheets(int floorWidth = 256, int wallWidth = 272)
{
    return {floorSheet(floorWidth), wallSheet(wallWidth)};
}

// A map of the given size whose floors run through the kinds 0..15; no walls.
inline std::unique_ptr<MapSlot> map(int rows, int cols)
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = quint8(rows);
    slot->data.Yoko = quint8(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            slot->levels[0].floorGrid[r][c] = quint8((r * 7 + c * 3) % 16);
    return slot;
}

inline QImage canvasFor(const MapSlot &slot)
{
    return QImage(2 * MarginPx + slot.data.Yoko * CellPx, 2 * MarginPx + slot.data.Tate * CellPx,
                  QImage::Format_RGB32);
}

inline CanvasStyle style()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(0xEC, 0xE9, 0xD8));
    palette.setColor(QPalette::ButtonText, QColor(0x10, 0x20, 0x30));
    return canvasStyleFromPalette(palette);
}

inline QImage drawn(const MapSlot &slot, const TileSheets &tiles, const CanvasStyle &look)
{
    QImage canvas = canvasFor(slot);
    paintLevel(canvas, tiles, slot, 0, look);
    return canvas;
}

} // namespace tess::fixture
