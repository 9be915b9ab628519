#include "display/labelglyphs.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace tess {

namespace {

constexpr QRgb Off = 0xFF000000;
constexpr QRgb On = 0xFFFFFFFF;

// Each label is drawn on a picture as large as that label alone needs, with the text at `pad`
// from its top-left corner: one picture of the widest size serves them all, its painter
// clipped to the label's own width, and cleared between labels. Small enough to stay in the
// cache, and never a fresh allocation per label.
struct LabelSheet {
    std::array<QString, LabelGlyphs::LabelCount> texts;
    std::array<int, LabelGlyphs::LabelCount> widths{};
    int height = 0;
    int pad = 0;
};

LabelSheet measure(const QFontMetrics &metrics)
{
    LabelSheet sheet;
    // Room on every side for glyphs that reach past their line box.
    sheet.pad = metrics.height() + metrics.maxWidth();
    sheet.height = metrics.height() + 2 * sheet.pad;
    for (int n = 0; n < LabelGlyphs::LabelCount; ++n) {
        sheet.texts[n] = labelText(n);
        sheet.widths[n] = metrics.horizontalAdvance(sheet.texts[n]) + 2 * sheet.pad;
    }
    return sheet;
}

// The set pixels of the area, row by row, relative to the text position. False at a
// blended pixel: the face is anti-aliased. Rows without any are passed over with one
// comparison against a blank row.
bool collect(const QImage &picture, const QRect &area, int pad, const std::vector<QRgb> &blank,
             std::vector<QPoint> &pixels, QRect &box)
{
    const size_t rowBytes = size_t(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y)) + area.left();
        if (std::memcmp(line, blank.data(), rowBytes) == 0)
            continue;
        for (int i = 0; i < area.width(); ++i) {
            if (line[i] == Off)
                continue;
            if (line[i] != On)
                return false;
            const QPoint p(area.left() + i - pad, y - pad);
            pixels.push_back(p);
            box |= QRect(p, QSize(1, 1));
        }
    }
    return true;
}

} // namespace

QString labelText(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

std::shared_ptr<const LabelGlyphs> LabelGlyphs::render(const QFont &font)
{
    auto glyphs = std::make_shared<LabelGlyphs>();
    glyphs->m_font = font;
    const QFontMetrics metrics(font);
    const LabelSheet sheet = measure(metrics);
    const int widest = *std::max_element(sheet.widths.begin(), sheet.widths.end());
    QImage picture(widest, sheet.height, QImage::Format_RGB32);
    const std::vector<QRgb> blank(size_t(widest), Off);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(On));
    for (int n = 0; n < LabelCount; ++n) {
        const QRect area(0, 0, sheet.widths[n], sheet.height);
        painter.setClipRect(area);
        painter.fillRect(area, QColor::fromRgb(Off));
        // The painter places text by its baseline. It draws straight into the picture, so the
        // pixels can be read while it is still open.
        painter.drawText(QPoint(sheet.pad, sheet.pad + metrics.ascent()), sheet.texts[n]);
        if (!collect(picture, area, sheet.pad, blank, glyphs->m_pixels[n], glyphs->m_bounds[n]))
            return nullptr;
        glyphs->m_united |= glyphs->m_bounds[n];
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
