#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace tess {

// Text with its top-left corner at pixel (x, y) of the picture, transparent background: only
// the glyphs' pixels change. Drawn only inside clip when one is given.
void PrintAt(QImage &canvas, int x, int y, const QString &text, const QFont &font, QRgb colour);
void PrintAt(QImage &canvas, int x, int y, const QString &text, const QFont &font, QRgb colour,
             const QRect &clip);

} // namespace tess
