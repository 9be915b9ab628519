#pragma once

#include <QImage>

namespace tess {

// Every pixel of the canvas's top-left quarter becomes a 2 x 2 block, filling the canvas
// (pixel (x, y) takes the old pixel (x / 2, y / 2)).
void enlarge2x(QImage &canvas);

} // namespace tess
