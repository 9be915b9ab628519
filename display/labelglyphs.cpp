#include "display/labelglyphs.h"

#include "display/printat.h"

#include <QFontMetrics>

namespace tess {

QString labelText(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

std::shared_ptr<const LabelGlyphs> LabelGlyphs::render(const QFont &font)
{
    auto glyphs = std::make_shared<LabelGlyphs>();
    glyphs->m_font = font;
    const QFontMetrics metrics(font);
    // Room on every side for glyphs that reach past their line box.
    const int pad = metrics.height() + metrics.maxWidth();
    const QRgb off = 0xFF000000;
    const QRgb on = 0xFFFFFFFF;
    for (int n = 0; n < LabelCount; ++n) {
        const QString text = labelText(n);
        QImage scratch(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad,
                       QImage::Format_RGB32);
        scratch.fill(off);
        PrintAt(scratch, pad, pad, text, font, on);
        std::vector<QPoint> &pixels = glyphs->m_pixels[n];
        QRect box;
        for (int y = 0; y < scratch.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
            for (int x = 0; x < scratch.width(); ++x) {
                if (line[x] == off)
                    continue;
                if (line[x] != on)
                    return nullptr; // a blended pixel: the face is anti-aliased
                pixels.emplace_back(x - pad, y - pad);
                box |= QRect(x - pad, y - pad, 1, 1);
            }
        }
        glyphs->m_bounds[n] = box;
        glyphs->m_united |= box;
    }
    return glyphs;
}

void LabelGlyphs::apply(const TargetPixels &canvas, int n, int x, int y, QRgb colour,
                        const QRect &clip) const
{
    if (n < 0 || n >= LabelCount || !canvas.bits)
        return;
    const QRect area = clip & QRect(0, 0, canvas.width, canvas.height);
    if (!area.intersects(m_bounds[n].translated(x, y)))
        return;
    const QRgb opaque = colour | 0xFF000000;
    for (const QPoint &p : m_pixels[n]) {
        const int px = x + p.x();
        const int py = y + p.y();
        if (area.contains(px, py))
            reinterpret_cast<QRgb *>(canvas.bits + py * canvas.stride)[px] = opaque;
    }
}

void LabelGlyphs::apply(QImage &canvas, int n, int x, int y, QRgb colour, const QRect &clip) const
{
    apply(targetPixels(canvas), n, x, y, colour, clip);
}

} // namespace tess
