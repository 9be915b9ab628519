#include "display/zoomdraw.h"

#include "display/pixelvector.h"

#include <algorithm>

namespace tess {

namespace {

using Pixel = quint32;

int floorMod(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

// One source row as the zoomed row needs it: whole-pixel repeats of the canvas row, or the
// background where the column lies outside the canvas. The factor is a template argument so
// that each step's inner loop is unrolled into plain stores.
template <int Factor>
void enlargeRow(const Pixel *src, int srcWidth, int originX, Pixel *out, int width, Pixel background)
{
    int x = 0;
    for (; x < width && originX + x < 0; ++x)
        out[x] = background;
    if (x == width)
        return;
    int sx = (originX + x) / Factor;
    // The first canvas pixel may be cut by the left edge of the part.
    for (int k = (originX + x) % Factor; k < Factor && x < width; ++k)
        out[x++] = sx < srcWidth ? src[sx] : background;
    ++sx;
    const int whole = std::min((width - x) / Factor, std::max(0, srcWidth - sx));
    Pixel *to = out + x;
    for (int i = 0; i < whole; ++i, to += Factor) {
        const Pixel value = src[sx + i];
        if constexpr (Factor == 4) {
            storePixels(to, splatPixel(value));
        } else {
            for (int k = 0; k < Factor; ++k)
                to[k] = value;
        }
    }
    // The rest: a canvas pixel cut by the right edge of the part, and what lies past the
    // canvas.
    for (x += whole * Factor; x < width; ++x) {
        const int last = (originX + x) / Factor;
        out[x] = last < srcWidth ? src[last] : background;
    }
}

void enlargeRow(const Pixel *src, int srcWidth, int factor, int originX, Pixel *out, int width, Pixel background)
{
    switch (factor) {
    case 2: enlargeRow<2>(src, srcWidth, originX, out, width, background); break;
    case 3: enlargeRow<3>(src, srcWidth, originX, out, width, background); break;
    case 4: enlargeRow<4>(src, srcWidth, originX, out, width, background); break;
    default: enlargeRow<1>(src, srcWidth, originX, out, width, background); break;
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
