#include "display/printat.h"

#include <QFontMetrics>
#include <QPainter>

namespace tess {

void PrintAt(QImage &canvas, int x, int y, const QString &text, const QFont &font, QRgb colour,
             const QRect &clip)
{
    if (canvas.isNull() || text.isEmpty())
        return;
    QPainter painter(&canvas);
    painter.setClipRect(clip);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    // The painter places text by its baseline; the canvas by the top of the line.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

void PrintAt(QImage &canvas, int x, int y, const QString &text, const QFont &font, QRgb colour)
{
    PrintAt(canvas, x, y, text, font, colour, canvas.rect());
}

} // namespace tess
