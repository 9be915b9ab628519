#pragma once

#include <QImage>
#include <QRect>

namespace tess {

// Block transfers between 32-bit pictures (QImage::Format_RGB32, ARGB32 and its premultiplied
// form): a w x h block of the source at (sx, sy) goes to (dx, dy) of the destination. Every
// transfer is clipped to both pictures and to the clip rectangle of the destination, so a tile
// half outside the canvas is drawn in part. Pictures of any other depth take part as empty.

// The pixels of a picture as the transfers see them, taken once for many transfers.
struct SourcePixels {
    const uchar *bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
};
struct TargetPixels {
    uchar *bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
};
SourcePixels sourcePixels(const QImage &image);
TargetPixels targetPixels(QImage &image);

// The destination takes the source's pixels.
void copyBlock(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx, int sy,
               int w, int h, const QRect &clip);
// dst = dst | src, bit by bit.
void orBlock(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx, int sy,
             int w, int h, const QRect &clip);
// dst = dst & src, bit by bit.
void andBlock(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx, int sy,
              int w, int h, const QRect &clip);
// A masked picture in one pass: OR of the block at (sx, maskY), then AND of the block at
// (sx, imageY) of the same source. Gives the pixels of orBlock followed by andBlock while
// reading and writing the destination once.
void orAndBlock(const TargetPixels &dst, int dx, int dy, const SourcePixels &src, int sx,
                int maskY, int imageY, int w, int h, const QRect &clip);
// Fills a rectangle, clipped to the picture.
void fillBlock(const TargetPixels &dst, const QRect &area, QRgb colour);

// The same on whole pictures, clipped to the destination only.
void copyBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h);
void copyBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
               const QRect &clip);
void orBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h);
void orBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
             const QRect &clip);
void andBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h);
void andBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
              const QRect &clip);
void orAndBlock(QImage &dst, int dx, int dy, const QImage &src, int sx, int maskY, int imageY,
                int w, int h, const QRect &clip);
void fillBlock(QImage &dst, const QRect &area, QRgb colour);

// True when the w x h block at (x, y) lies wholly inside the picture.
bool blockInside(const QImage &image, int x, int y, int w, int h);
bool blockInside(const SourcePixels &image, int x, int y, int w, int h);

} // namespace tess
