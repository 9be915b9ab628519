/*
 * Moves blocks of 32-bit pixels between pictures by copy, OR, AND or a masked OR-then-AND, and
 * fills rectangles with one colour. The block transfers run through transfer, which clips the
 * block, turns coordinates into row pointers and has rows apply a row functor line by line. Each
 * functor is handed two source rows; the single-source ones ignore the second. The QImage
 * overloads build the pixel views and forward to the functions working on views.
 */
#include "display/blit.h"

#include "display/pixelvector.h"

#include <algorithm>
#include <cstring>

namespace tess {

namespace {

// A tile's width: its rows get loops of fixed length, which the compiler unrolls.
constexpr int TileWidth = 16;

// One clipped transfer: where it starts in both pictures and how much of it is left.
struct Span {
    int dx, dy, sx, sy1, sy2, w, h;
};

// Cuts the block down to the destination area and to the source rows of both source
// positions (sy1 and sy2 share the column sx). False when nothing is left to draw.
bool clipSpan(const QRect &area, int sourceWidth, int sourceHeight, Span &s)
{
    // The largest overhang past a left edge is cut, and the starts in both pictures move by it to
    // stay aligned: with area.left() 0, dx -5, sx 32 and w 16, left is 5, giving dx 0, sx 37 and w
    // 11.
    const int left = std::max({0, area.left() - s.dx, -s.sx});
    s.dx += left;
    s.sx += left;
    s.w -= left;
    // One top cut serves both source rows, so mask and image lines stay paired.
    const int top = std::max({0, area.top() - s.dy, -s.sy1, -s.sy2});
    s.dy += top;
    s.sy1 += top;
    s.sy2 += top;
    s.h -= top;
    // The far edges are measured from the starts moved above, so this must come last. QRect's
    // right() and bottom() are the last pixel inside, hence the + 1.
    s.w = std::min({s.w, area.right() + 1 - s.dx, sourceWidth - s.sx});
    s.h = std::min({s.h, area.bottom() + 1 - s.dy, sourceHeight - std::max(s.sy1, s.sy2)});
    return s.w > 0 && s.h > 0;
}

struct CopyRow {
    void operator()(quint32 *d, const quint32 *s, const quint32 *, int n) const
    {
        // memcpy needs the two rows not to overlap.
        std::memcpy(d, s, size_t(n) * 4);
    }
};

struct OrRow {
    void operator()(quint32 *d, const quint32 *s, const quint32 *, int n) const
    {
        int i = 0;
        // Whole groups of four pixels first, the rest singly: n = 11 takes two groups and then
        // three single pixels.
        for (; i + 4 <= n; i += 4)
            storePixels(d + i, loadPixels(d + i) | loadPixels(s + i));
        for (; i < n; ++i)
            d[i] |= s[i];
    }
};

struct AndRow {
    void operator()(quint32 *d, const quint32 *s, const quint32 *, int n) const
    {
        int i = 0;
        for (; i + 4 <= n; i += 4)
            storePixels(d + i, loadPixels(d + i) & loadPixels(s + i));
        for (; i < n; ++i)
            d[i] &= s[i];
    }
};

// The OR must come before the AND: where the mask is 0xffffffff the result is the image pixel;
// where the mask is 0 and the image 0xffffffff the destination stays.
struct OrAndRow {
    void operator()(quint32 *d, const quint32 *mask, const quint32 *image, int n) const
    {
        int i = 0;
        for (; i + 4 <= n; i += 4)
            storePixels(d + i,
                        (loadPixels(d + i) | loadPixels(mask + i)) & loadPixels(image + i));
        for (; i < n; ++i)
            d[i] = (d[i] | mask[i]) & image[i];
    }
};

template <typename RowOp>
void rows(uchar *dst, qsizetype dstStride, const uchar *src1, const uchar *src2,
          qsizetype srcStride, int w, int h, RowOp rowOp)
{
    for (int y = 0; y < h; ++y) {
        rowOp(reinterpret_cast<quint32 *>(dst), reinterpret_cast<const quint32 *>(src1),
              reinterpret_cast<const quint32 *>(src2), w);
        dst += dstStride;
        src1 += srcStride;
        src2 += srcStride;
    }
}

// Clips and hands each row to rowOp(dst, src1, src2, count).
template <typename RowOp>
void transfer(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx, int sy1,
              int sy2, int w, int h, const QRect &clip, RowOp rowOp)
{
    if (!dst.bits || !src.bits)
        return;
    Span s{dx, dy, sx, sy1, sy2, w, h};
    const int left = std::max(clip.left(), 0);
    const int top = std::max(clip.top(), 0);
    const int right = std::min(clip.right(), dst.width - 1);
    const int bottom = std::min(clip.bottom(), dst.height - 1);
    // Most tiles lie wholly inside: they skip the clipping.
    const bool inside = dx >= left && dy >= top && dx + w - 1 <= right && dy + h - 1 <= bottom
        && sx >= 0 && sy1 >= 0 && sy2 >= 0 && sx + w <= src.width
        && std::max(sy1, sy2) + h <= src.height;
    if (!inside && !clipSpan(QRect(QPoint(left, top), QPoint(right, bottom)), src.width,
                             src.height, s))
        return;
    uchar *target = dst.bits + s.dy * dst.stride + qsizetype(s.dx) * 4;
    const uchar *column = src.bits + qsizetype(s.sx) * 4;
    const uchar *src1 = column + s.sy1 * src.stride;
    const uchar *src2 = column + s.sy2 * src.stride;
    // Tested on the clipped width. The lambda drops the run-time count and passes the constant, so
    // a row is four groups of four and the single-pixel loop has nothing to do.
    if (s.w == TileWidth)
        rows(target, dst.stride, src1, src2, src.stride, TileWidth, s.h,
             [rowOp](quint32 *d, const quint32 *a, const quint32 *b, int) {
                 rowOp(d, a, b, TileWidth);
             });
    else
        rows(target, dst.stride, src1, src2, src.stride, s.w, s.h, rowOp);
}

} // namespace

SourcePixels sourcePixels(const QImage &image)
{
    // The null bits of the empty view make transfer return at once.
    if (image.depth() != 32)
        return {};
    return {image.constBits(), image.bytesPerLine(), image.width(), image.height()};
}

TargetPixels targetPixels(QImage &image)
{
    if (image.depth() != 32)
        return {};
    // bits() detaches: a picture sharing its pixels gets its own copy first, so drawing doesn't
    // alter other QImages. The view owns nothing and holds only while the picture keeps this
    // buffer.
    return {image.bits(), image.bytesPerLine(), image.width(), image.height()};
}

void copyBlock(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx, int sy,
               int w, int h, const QRect &clip)
{
    transfer(dst, dx, dy, src, sx, sy, sy, w, h, clip, CopyRow());
}

void orBlock(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx, int sy,
             int w, int h, const QRect &clip)
{
    transfer(dst, dx, dy, src, sx, sy, sy, w, h, clip, OrRow());
}

void andBlock(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx, int sy,
              int w, int h, const QRect &clip)
{
    transfer(dst, dx, dy, src, sx, sy, sy, w, h, clip, AndRow());
}

// Both blocks share one height limit: the one lying lower in the source decides how many rows are
// left for the two.
void orAndBlock(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx,
                int maskY, int imageY, int w, int h, const QRect &clip)
{
    transfer(dst, dx, dy, src, sx, maskY, imageY, w, h, clip, OrAndRow());
}

void fillBlock(const TargetPixels &dst, const QRect &area, QRgb colour)
{
    if (!dst.bits)
        return;
    const QRect r = area & QRect(0, 0, dst.width, dst.height);
    if (r.isEmpty())
        return;
    // The colour is written as it is, alpha included, without blending.
    const PixelVector v = splatPixel(colour);
    const int n = r.width();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        quint32 *d = reinterpret_cast<quint32 *>(dst.bits + y * dst.stride) + r.left();
        int i = 0;
        for (; i + 4 <= n; i += 4)
            storePixels(d + i, v);
        for (; i < n; ++i)
            d[i] = colour;
    }
}

void copyBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
               const QRect &clip)
{
    copyBlock(targetPixels(dst), dx, dy, sourcePixels(src), sx, sy, w, h, clip);
}

void copyBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h)
{
    // The destination's own rectangle as clip cuts nothing beyond what transfer cuts anyway.
    copyBlock(dst, dx, dy, src, sx, sy, w, h, dst.rect());
}

void orBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
             const QRect &clip)
{
    orBlock(targetPixels(dst), dx, dy, sourcePixels(src), sx, sy, w, h, clip);
}

void orBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h)
{
    orBlock(dst, dx, dy, src, sx, sy, w, h, dst.rect());
}

void andBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
              const QRect &clip)
{
    andBlock(targetPixels(dst), dx, dy, sourcePixels(src), sx, sy, w, h, clip);
}

void andBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h)
{
    andBlock(dst, dx, dy, src, sx, sy, w, h, dst.rect());
}

void orAndBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int maskY, int imageY,
                int w, int h, const QRect &clip)
{
    orAndBlock(targetPixels(dst), dx, dy, sourcePixels(src), sx, maskY, imageY, w, h, clip);
}

void fillBlock(QImage &dst, const QRect &area, QRgb colour)
{
    fillBlock(targetPixels(dst), area, colour);
}

bool blockInside(const SourcePixels &image, int x, int y, int w, int h)
{
    // Subtracting w from the width, instead of adding it to x, keeps a huge x from overflowing. In
    // a picture 64 pixels wide a 16-pixel block fits up to x = 48.
    return w > 0 && h > 0 && x >= 0 && y >= 0 && x <= image.width - w && y <= image.height - h;
}

bool blockInside(const QImage &image, int x, int y, int w, int h)
{
    // The test reads only the sizes, so null bits do here; the picture's depth plays no part,
    // unlike in the transfers.
    return blockInside(SourcePixels{nullptr, 0, image.width(), image.height()}, x, y, w, h);
}

} // namespace tess
