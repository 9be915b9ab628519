#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace tess {

// Draws part of a zoomed picture of canvas, without making the whole zoomed picture: size
// pixels starting at origin (in the zoomed picture's pixels) land at the top-left corner of
// to, which keeps its memory when it is at least that large. Above 100 % every canvas pixel
// becomes a square of whole pixels (percent / 100 a side); at 50 % each pixel is the average
// of a 2 x 2 block, each channel rounded to nearest. Canvas pixels outside the canvas count
// as background. percent is one of the zoom steps: 50, or 100 to 400 in whole hundreds.
void drawZoomed(const QImage &canvas, int percent, QPoint origin, QImage &to, QSize size, QRgb background);

} // namespace tess
