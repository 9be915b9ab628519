#include "display/zoomdraw.h"

#include <algorithm>

namespace tess {

namespace {

using Pixel = quint32;

int floorMod(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

// One source row as the zoomed row needs it: whole-pixel repeats of the canvas row, or the
// background where the row or the column lies outside the canvas.
void enlargeRow(const Pixel *src, int srcWidth, int factor, int originX, Pixel *out, int width, Pixel background)
{
    int x = 0;
    while (x < width) {
        const int zx = originX + x;
        const int sx = zx / factor;
        // The run of output pixels that come from the same canvas pixel.
        const int run = std::min(width - x, factor - floorMod(zx, factor));
        const Pixel value = zx >= 0 && sx < srcWidth ? src[sx] : background;
        std::fill_n(out + x, run, value);
        x += run;
    }
}

int channelMean(Pixel a, Pixel b, Pixel c, Pixel d, int shift)
{
    auto ch = [shift](Pixel p) { return int((p >> shift) & 0xFF); };
    return (ch(a) + ch(b) + ch(c) + ch(d) + 2) / 4;
}

Pixel mean4(Pixel a, Pixel b, Pixel c, Pixel d)
{
    return 0xFF000000u | Pixel(channelMean(a, b, c, d, 16)) << 16 | Pixel(channelMean(a, b, c, d, 8)) << 8 |
        Pixel(channelMean(a, b, c, d, 0));
}

// The canvas as a reader that answers background outside it.
struct Source {
    const QImage &image;
    Pixel background;
    const Pixel *row(int y) const
    {
        return y >= 0 && y < image.height() ? reinterpret_cast<const Pixel *>(image.constScanLine(y)) : nullptr;
    }
    Pixel at(const Pixel *row, int x) const { return row && x >= 0 && x < image.width() ? row[x] : background; }
};

void drawHalf(const Source &src, QPoint origin, QImage &to, QSize size)
{
    for (int y = 0; y < size.height(); ++y) {
        const int sy = 2 * (origin.y() + y);
        const Pixel *upper = src.row(sy);
        const Pixel *lower = src.row(sy + 1);
        auto *out = reinterpret_cast<Pixel *>(to.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int sx = 2 * (origin.x() + x);
            out[x] = mean4(src.at(upper, sx), src.at(upper, sx + 1), src.at(lower, sx), src.at(lower, sx + 1));
        }
    }
}

void drawEnlarged(const Source &src, int factor, QPoint origin, QImage &to, QSize size)
{
    const int width = size.width();
    int y = 0;
    while (y < size.height()) {
        const int zy = origin.y() + y;
        const int run = std::min(size.height() - y, factor - floorMod(zy, factor));
        const Pixel *row = zy >= 0 ? src.row(zy / factor) : nullptr;
        auto *first = reinterpret_cast<Pixel *>(to.scanLine(y));
        if (row)
            enlargeRow(row, src.image.width(), factor, origin.x(), first, width, src.background);
        else
            std::fill_n(first, width, src.background);
        // The rows that repeat the same canvas row are copies of the first.
        for (int r = 1; r < run; ++r)
            std::copy_n(first, width, reinterpret_cast<Pixel *>(to.scanLine(y + r)));
        y += run;
    }
}

} // namespace

void drawZoomed(const QImage &canvas, int percent, QPoint origin, QImage &to, QSize size, QRgb background)
{
    if (size.isEmpty())
        return;
    if (to.width() < size.width() || to.height() < size.height() || to.format() != QImage::Format_RGB32 ||
        !to.isDetached())
        to = QImage(size.expandedTo(to.size()), QImage::Format_RGB32);
    if (to.isNull())
        return;
    const QImage source = canvas.format() == QImage::Format_RGB32 || canvas.isNull()
        ? canvas : canvas.convertToFormat(QImage::Format_RGB32);
    const Source src{source, Pixel(background) | 0xFF000000u};
    if (percent == 50)
        drawHalf(src, origin, to, size);
    else
        drawEnlarged(src, std::max(1, percent / 100), origin, to, size);
}

} // namespace tess
