#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

class QPainter;

namespace tess {

// The walk cursor over the canvas: an arrow in its cell pointing where it faces (0 north,
// 1 east, 2 south, 3 west), magenta inside a black rim so that it stands out on every sheet,
// and while the trail is on a green dot beside it at the cell's top-right corner. Drawn
// once into a picture of its own that covers the cell and a margin around it.
inline constexpr int WalkCursorMarginPx = 4;
inline constexpr QRgb WalkArrowColour = 0xFFFF28C8;
inline constexpr QRgb WalkTrailColour = 0xFF3CE63C;

QImage walkCursorPicture(int facing, bool trail);
// Where the picture of a cursor on the cell lies, in the 100 % canvas's pixels.
QRect walkCursorPixels(int col, int row);
void paintWalkCursor(QPainter &painter, const QImage &picture, int col, int row);

} // namespace tess
