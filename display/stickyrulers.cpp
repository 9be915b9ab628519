#include "display/stickyrulers.h"

#include <QPainter>

namespace tess {

void paintStickyRulers(QPainter &painter, const QImage &picture, QPoint visibleTopLeft, int band)
{
    const int x = visibleTopLeft.x();
    const int y = visibleTopLeft.y();
    if (x > 0 && x + band < picture.width()) // the left band has scrolled out of sight
        painter.drawImage(QPoint(x, 0), picture, QRect(0, 0, band, picture.height()));
    if (y > 0 && y + band < picture.height())
        painter.drawImage(QPoint(0, y), picture, QRect(0, 0, picture.width(), band));
    if (x > 0 && y > 0) // the bands' shared corner, over both
        painter.drawImage(QPoint(x, y), picture, QRect(0, 0, band, band));
}

} // namespace tess
