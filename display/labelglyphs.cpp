#include "display/labelglyphs.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tess {

namespace {

constexpr QRgb Off = 0xFF000000;
constexpr QRgb On = 0xFFFFFFFF;
constexpr int SheetColumns = 10;

// True when no pixel of the row is set: one pass without branches, which the compiler turns
// into wide compares, so the empty rows around the glyphs cost little.
bool blankRow(const QRgb *line, int width)
{
    QRgb any = 0;
    for (int x = 0; x < width; ++x)
        any |= line[x] ^ Off;
    return any == 0;
}

// Where each label is drawn on the one sheet that holds them all: its own area, as large as a
// picture of that label alone would be, with the text at `pad` from its top-left corner. The
// areas do not overlap, and the painter is clipped to each while its label is drawn, so every
// label gets the pixels it would get drawn by itself.
struct LabelSheet {
    std::array<QRect, LabelGlyphs::LabelCount> areas;
    QSize size;
    int pad = 0;
};

LabelSheet layOut(const QFontMetrics &metrics)
{
    LabelSheet sheet;
    // Room on every side for glyphs that reach past their line box.
    sheet.pad = metrics.height() + metrics.maxWidth();
    const int height = metrics.height() + 2 * sheet.pad;
    int widest = 0;
    std::array<int, LabelGlyphs::LabelCount> widths{};
    for (int n = 0; n < LabelGlyphs::LabelCount; ++n) {
        widths[n] = metrics.horizontalAdvance(labelText(n)) + 2 * sheet.pad;
        widest = std::max(widest, widths[n]);
    }
    for (int n = 0; n < LabelGlyphs::LabelCount; ++n)
        sheet.areas[n] = QRect((n % SheetColumns) * widest, (n / SheetColumns) * height, widths[n], height);
    const int rows = (LabelGlyphs::LabelCount + SheetColumns - 1) / SheetColumns;
    sheet.size = QSize(SheetColumns * widest, rows * height);
    return sheet;
}

void drawLabels(QImage &picture, const LabelSheet &sheet, const QFont &font, int ascent)
{
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(On));
    for (int n = 0; n < LabelGlyphs::LabelCount; ++n) {
        const QRect &area = sheet.areas[n];
        painter.setClipRect(area);
        // The painter places text by its baseline.
        painter.drawText(QPoint(area.left() + sheet.pad, area.top() + sheet.pad + ascent), labelText(n));
    }
}

// The set pixels of one area, row by row, relative to the text position. False at a
// blended pixel: the face is anti-aliased.
bool collect(const QImage &picture, const QRect &area, int pad, std::vector<QPoint> &pixels, QRect &box)
{
    const QPoint origin = area.topLeft() + QPoint(pad, pad);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y)) + area.left();
        if (blankRow(line, area.width()))
            continue;
        for (int i = 0; i < area.width(); ++i) {
            if (line[i] == Off)
                continue;
            if (line[i] != On)
                return false;
            const QPoint p(area.left() + i - origin.x(), y - origin.y());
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
    const LabelSheet sheet = layOut(metrics);
    QImage picture(sheet.size, QImage::Format_RGB32);
    picture.fill(Off);
    drawLabels(picture, sheet, font, metrics.ascent());
    for (int n = 0; n < LabelCount; ++n) {
        if (!collect(picture, sheet.areas[n], sheet.pad, glyphs->m_pixels[n], glyphs->m_bounds[n]))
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
