#include "display/enlarge.h"

#include "display/pixelvector.h"

#include <algorithm>
#include <cstring>

namespace tess {

namespace {

// Writes every pixel of src twice, side by side, into width pixels of each of the two rows.
// The rows must not overlap src.
void doubleRow(const quint32 *src, quint32 *upper, quint32 *lower, int width)
{
    const int pairs = width / 2;
    int i = 0;
    for (; i + 4 <= pairs; i += 4) {
        const PixelVector v = loadPixels(src + i);
        // __builtin_shufflevector: GCC (12 on) and clang both take this spelling.
        const PixelVector left = __builtin_shufflevector(v, v, 0, 0, 1, 1);
        const PixelVector right = __builtin_shufflevector(v, v, 2, 2, 3, 3);
        storePixels(upper + 2 * i, left);
        storePixels(upper + 2 * i + 4, right);
        if (lower) {
            storePixels(lower + 2 * i, left);
            storePixels(lower + 2 * i + 4, right);
        }
    }
    for (; i < pairs; ++i) {
        upper[2 * i] = upper[2 * i + 1] = src[i];
        if (lower)
            lower[2 * i] = lower[2 * i + 1] = src[i];
    }
    if (width % 2) {
        upper[width - 1] = src[pairs];
        if (lower)
            lower[width - 1] = src[pairs];
    }
}

// Row 0 doubles onto itself: from the right end backwards, each pixel is read before the
// pixels it becomes overwrite it.
void doubleRowInPlace(quint32 *row, int width)
{
    for (int x = width - 1; x >= 0; --x)
        row[x] = row[x / 2];
}

void fillPixels(quint32 *row, int count, QRgb pixel) { std::fill_n(row, count, quint32(pixel)); }

} // namespace

void enlarge2xInto(const QImage &from, QImage &to, const QSize &size, QRgb background)
{
    if (to.size() != size || to.format() != QImage::Format_RGB32 || !to.isDetached())
        to = QImage(size, QImage::Format_RGB32);
    if (to.isNull())
        return;
    const QImage source = from.format() == QImage::Format_RGB32 || from.isNull()
        ? from : from.convertToFormat(QImage::Format_RGB32);
    const int doubledWidth = std::min(size.width(), 2 * source.width());
    for (int y = 0; y < size.height(); y += 2) {
        auto *upper = reinterpret_cast<quint32 *>(to.scanLine(y));
        auto *lower = y + 1 < size.height() ? reinterpret_cast<quint32 *>(to.scanLine(y + 1)) : nullptr;
        if (y / 2 < source.height()) {
            doubleRow(reinterpret_cast<const quint32 *>(source.constScanLine(y / 2)), upper, lower,
                      doubledWidth);
        } else {
            fillPixels(upper, doubledWidth, background);
            if (lower)
                fillPixels(lower, doubledWidth, background);
        }
        fillPixels(upper + doubledWidth, size.width() - doubledWidth, background);
        if (lower)
            fillPixels(lower + doubledWidth, size.width() - doubledWidth, background);
    }
}

void enlarge2x(QImage &canvas)
{
    if (canvas.isNull())
        return;
    if (canvas.format() != QImage::Format_RGB32)
        canvas = canvas.convertToFormat(QImage::Format_RGB32);
    const int width = canvas.width();
    const int height = canvas.height();
    uchar *bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    auto line = [&](int y) { return reinterpret_cast<quint32 *>(bits + y * stride); };
    // Bottom-up, so that every source row (y / 2 <= y) is read before anything lands on it.
    for (int ys = (height - 1) / 2; ys >= 1; --ys) {
        const int lower = 2 * ys + 1;
        doubleRow(line(ys), line(2 * ys), lower < height ? line(lower) : nullptr, width);
    }
    if (height > 1) {
        doubleRow(line(0), line(1), nullptr, width);
        std::memcpy(line(0), line(1), size_t(width) * 4);
    } else {
        doubleRowInPlace(line(0), width);
    }
}

} // namespace tess
