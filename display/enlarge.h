#pragma once

#include <QImage>

namespace tess {

// Every pixel of the canvas's top-left quarter becomes a 2 x 2 block, filling the canvas
// (pixel (x, y) takes the old pixel (x / 2, y / 2)).
void enlarge2x(QImage &canvas);

// The same enlargement drawn from one picture into another of any size, which keeps its
// memory when it already has that size: pixel (x, y) of to takes pixel (x / 2, y / 2) of
// from, or background where that lies outside from. The same pixels as enlarging in place
// a canvas of to's size that holds from at its top-left corner over background.
void enlarge2xInto(const QImage &from, QImage &to, const QSize &size, QRgb background);

} // namespace tess
