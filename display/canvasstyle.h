#pragma once

#include "display/labelglyphcache.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>
#include <memory>

namespace tess {

// How the map canvas draws text and clears: the platform's colours for a picture control,
// a small Gothic face without anti-aliasing.
struct CanvasStyle {
    QRgb background = 0xFFF0F0F0;
    QRgb text = 0xFF000000;
    QFont font;
    // The labels "00".."99" pre-rendered in font (see canvasStyleFromPalette) at their first
    // use. When absent or made for another font the labels are drawn with the painter,
    // giving the same pixels.
    LabelGlyphCache glyphs;
};

// The label font: a 9-point (12-pixel) Japanese Gothic face without anti-aliasing, so that
// two digits fit in the 16-pixel band from 3 pixels in and a label drawn twice is unchanged.
QFont labelFont();

// A picture control's defaults: the control face as background, the control text colour for
// text (QPalette::Button and ButtonText of the active group), labelFont() with its glyphs.
CanvasStyle canvasStyleFromPalette(const QPalette &palette);

// Text at pixel (x, y), its top-left corner there, transparent background.
void PrintAt(QImage &canvas, int x, int y, const QString &text, const CanvasStyle &style);

} // namespace tess
