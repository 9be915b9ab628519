#pragma once

#include "display/blit.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <memory>
#include <vector>

namespace tess {

// The row and column labels "00".."99" rendered once in the canvas font. Text drawn without
// anti-aliasing sets each glyph pixel to the text colour and leaves the rest, so setting the
// recorded pixels gives exactly what drawing the text gives, at a fraction of the cost.
class LabelGlyphs {
public:
    static constexpr int LabelCount = 100;

    // Null when the font draws anything but whole pixels (an anti-aliased face): such text
    // has to be drawn by the painter every time.
    static std::shared_ptr<const LabelGlyphs> render(const QFont &font);

    const QFont &font() const { return m_font; }

    // The pixels of label n relative to the text position, and their bounding box.
    const std::vector<QPoint> &pixels(int n) const { return m_pixels[n]; }
    QRect bounds(int n) const { return m_bounds[n]; }
    // The bounding box of every label's pixels together.
    QRect unitedBounds() const { return m_united; }

    // Sets the glyph pixels of label n placed at (x, y) to colour, within clip.
    void apply(QImage &canvas, int n, int x, int y, QRgb colour, const QRect &clip) const;
    void apply(const TargetPixels &canvas, int n, int x, int y, QRgb colour,
               const QRect &clip) const;

private:
    QFont m_font;
    std::array<std::vector<QPoint>, LabelCount> m_pixels;
    std::array<QRect, LabelCount> m_bounds;
    QRect m_united;
};

// A row or column number in the labels' two-digit form: 0 gives "00", 42 gives "42".
QString labelText(int n);

} // namespace tess
