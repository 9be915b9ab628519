#include "display/walkoverlay.h"

#include "core/constants.h"

#include <QPainter>
#include <QPolygon>
#include <QTransform>

namespace tess {

namespace {

constexpr int Side = CellPx + 2 * WalkCursorMarginPx;

// The arrow pointing north, in the picture's pixels (the cell spans 4..19 both ways).
QImage northArrow()
{
    QImage picture(Side, Side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const int m = WalkCursorMarginPx;
    const QPolygon arrow({QPoint(m + 8, m + 1), QPoint(m + 14, m + 7), QPoint(m + 10, m + 7), QPoint(m + 10, m + 14),
                          QPoint(m + 5, m + 14), QPoint(m + 5, m + 7), QPoint(m + 1, m + 7)});
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor::fromRgba(WalkArrowColour));
    painter.drawPolygon(arrow);
    return picture;
}

} // namespace

QImage walkCursorPicture(int facing, bool trail)
{
    // A quarter turn of a square picture moves whole pixels: every facing is the same arrow.
    QImage picture = northArrow().transformed(QTransform().rotate(90.0 * (facing & 3)));
    if (trail) {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor::fromRgba(WalkTrailColour));
        painter.drawEllipse(QRect(Side - 7, 0, 6, 6));
    }
    return picture;
}

QRect walkCursorPixels(int col, int row)
{
    return QRect(MarginPx + col * CellPx - WalkCursorMarginPx, MarginPx + row * CellPx - WalkCursorMarginPx, Side,
                 Side);
}

void paintWalkCursor(QPainter &painter, const QImage &picture, int col, int row)
{
    painter.drawImage(walkCursorPixels(col, row).topLeft(), picture);
}

} // namespace tess
