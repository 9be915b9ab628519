#include "display/blit.h"

#include "display/pixelvector.h"

#include <algorithm>
#include <cstring>

namespace tess {

namespace {

// One clipped transfer: where it starts in both pictures and how much of it is left.
struct Span {
    int dx, dy, sx, sy1, sy2, w, h;
};

// Cuts the block down to the destination area and to the source rows of both source
// positions (sy1 and sy2 share the column sx). False when nothing is left to draw.
bool clipSpan(const QRect &area, const QSize &source, Span &s)
{
    const int left = std::max({0, area.left() - s.dx, -s.sx});
    s.dx += left;
    s.sx += left;
    s.w -= left;
    const int top = std::max({0, area.top() - s.dy, -s.sy1, -s.sy2});
    s.dy += top;
    s.sy1 += top;
    s.sy2 += top;
    s.h -= top;
    s.w = std::min({s.w, area.right() + 1 - s.dx, source.width() - s.sx});
    s.h = std::min({s.h, area.bottom() + 1 - s.dy, source.height() - std::max(s.sy1, s.sy2)});
    return s.w > 0 && s.h > 0;
}

bool is32Bit(const QImage &image) { return image.depth() == 32; }

// Clips and hands each row pair to the row operation rowOp(dst, src1, src2, count).
template <typename RowOp>
void transfer(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy1, int sy2, int w,
              int h, const QRect &clip, RowOp rowOp)
{
    if (!is32Bit(dst) || !is32Bit(src))
        return;
    Span s{dx, dy, sx, sy1, sy2, w, h};
    if (!clipSpan(clip & dst.rect(), src.size(), s))
        return;
    const qsizetype dstStride = dst.bytesPerLine();
    const qsizetype srcStride = src.bytesPerLine();
    uchar *dstRow = dst.bits() + s.dy * dstStride + qsizetype(s.dx) * 4;
    const uchar *srcBase = src.constBits() + qsizetype(s.sx) * 4;
    const uchar *src1 = srcBase + s.sy1 * srcStride;
    const uchar *src2 = srcBase + s.sy2 * srcStride;
    for (int y = 0; y < s.h; ++y) {
        rowOp(reinterpret_cast<quint32 *>(dstRow), reinterpret_cast<const quint32 *>(src1),
              reinterpret_cast<const quint32 *>(src2), s.w);
        dstRow += dstStride;
        src1 += srcStride;
        src2 += srcStride;
    }
}

void copyRow(quint32 *d, const quint32 *s, const quint32 *, int n)
{
    std::memcpy(d, s, size_t(n) * 4);
}

void orRow(quint32 *d, const quint32 *s, const quint32 *, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4)
        storePixels(d + i, loadPixels(d + i) | loadPixels(s + i));
    for (; i < n; ++i)
        d[i] |= s[i];
}

void andRow(quint32 *d, const quint32 *s, const quint32 *, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4)
        storePixels(d + i, loadPixels(d + i) & loadPixels(s + i));
    for (; i < n; ++i)
        d[i] &= s[i];
}

void orAndRow(quint32 *d, const quint32 *mask, const quint32 *image, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4)
        storePixels(d + i, (loadPixels(d + i) | loadPixels(mask + i)) & loadPixels(image + i));
    for (; i < n; ++i)
        d[i] = (d[i] | mask[i]) & image[i];
}

} // namespace

void copyBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
               const QRect &clip)
{
    transfer(dst, dx, dy, src, sx, sy, sy, w, h, clip, copyRow);
}

void copyBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h)
{
    copyBlock(dst, dx, dy, src, sx, sy, w, h, dst.rect());
}

void orBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
             const QRect &clip)
{
    transfer(dst, dx, dy, src, sx, sy, sy, w, h, clip, orRow);
}

void orBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h)
{
    orBlock(dst, dx, dy, src, sx, sy, w, h, dst.rect());
}

void andBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
              const QRect &clip)
{
    transfer(dst, dx, dy, src, sx, sy, sy, w, h, clip, andRow);
}

void andBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h)
{
    andBlock(dst, dx, dy, src, sx, sy, w, h, dst.rect());
}

void orAndBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int maskY, int imageY,
                int w, int h, const QRect &clip)
{
    transfer(dst, dx, dy, src, sx, maskY, imageY, w, h, clip, orAndRow);
}

bool blockInside(const QImage &image, int x, int y, int w, int h)
{
    return w > 0 && h > 0 && x >= 0 && y >= 0 && x <= image.width() - w
        && y <= image.height() - h;
}

void fillBlock(QImage &dst, const QRect &area, QRgb colour)
{
    if (!is32Bit(dst))
        return;
    const QRect r = area & dst.rect();
    if (r.isEmpty())
        return;
    const PixelVector v = splatPixel(colour);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        quint32 *d = reinterpret_cast<quint32 *>(dst.scanLine(y)) + r.left();
        const int n = r.width();
        int i = 0;
        for (; i + 4 <= n; i += 4)
            storePixels(d + i, v);
        for (; i < n; ++i)
            d[i] = colour;
    }
}

} // namespace tess
