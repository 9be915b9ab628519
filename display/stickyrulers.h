#pragma once

#include <QImage>
#include <QPoint>

class QPainter;

namespace tess {

// The canvas's row and column numbers kept in sight on a scrolled map: the picture's top band
// (its first band rows of pixels, the column numbers) drawn again along the visible part's top
// edge, and its left band (the row numbers) along the left edge, the corner over both. Only
// on screen: the picture itself is not touched. visibleTopLeft is the picture's pixel at the
// viewport's top-left corner; at (0, 0) nothing is drawn.
void paintStickyRulers(QPainter &painter, const QImage &picture, QPoint visibleTopLeft, int band);

} // namespace tess
