#pragma once

#include "display/tilesheets.h"

#include <QImage>

namespace tess {

// Tile sheets of the usual sizes drawn in memory, for benchmarks that must not depend on the
// shipped pictures: every floor tile its own colours, every wall a bar of four pixels across
// its edge with the mask white under the bar and black around it.
inline TileSheets drawSheets()
{
    TileSheets sheets{QImage(256, 16, QImage::Format_RGB32), QImage(272, 64, QImage::Format_RGB32)};
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 16; ++y)
            sheets.floor.setPixel(x, y, qRgb(x, 255 - x, y * 16));
    for (int x = 0; x < 272; ++x) {
        for (int y = 0; y < 16; ++y) {
            const bool vWall = (x % 16) >= 6 && (x % 16) < 10;
            const bool hWall = y >= 6 && y < 10;
            sheets.wall.setPixel(x, y, vWall ? qRgb(x % 256, 40, 40) : 0xFFFFFFFF);
            sheets.wall.setPixel(x, 16 + y, hWall ? qRgb(40, x % 256, 40) : 0xFFFFFFFF);
            sheets.wall.setPixel(x, 32 + y, vWall ? 0xFFFFFFFF : 0xFF000000);
            sheets.wall.setPixel(x, 48 + y, hWall ? 0xFFFFFFFF : 0xFF000000);
        }
    }
    return sheets;
}

} // namespace tess
