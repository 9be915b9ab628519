#include "tools/wallsheet.h"

#include "tools/wallart.h"

namespace tess {

namespace {

constexpr QRgb White = 0xffffff;
constexpr QRgb Black = 0x000000;

constexpr int VerticalImageTop = 0;
constexpr int HorizontalImageTop = 16;
constexpr int VerticalMaskTop = 32;
constexpr int HorizontalMaskTop = 48;

std::optional<QRgb> detailColour(char ch)
{
    switch (ch) {
    case 'D': return 0x4a2c10; // door frame
    case 'd': return 0xa8682c; // door leaf
    case 'y': return 0xe8c020; // lock
    case 'a': return 0xd02020; // one-way arrow
    case 's': return 0x20a040; // secret seam
    case 'f': return 0x8a8a8a; // false wall
    case 'i': return 0x4a5a6c; // iron
    case 'I': return 0x9aaabb; // iron plate
    case 'C': return 0xe06090; // curtain fold
    case 'c': return 0xa02050; // curtain
    case 'x': return 0xd02020; // seal
    case 'm': return 0x20c0e0; // barrier glow
    case 'M': return 0x7040e0; // barrier core
    case 'k': return 0xc8b090; // crack
    case 'v': return 0xa0a0c0; // invisible wall hint
    case 'w': return 0x70b8f0; // glass
    default: return std::nullopt;
    }
}

// Stone walls are courses of bricks three rows high with a joint every fourth row, the
// every other course split in two.
QRgb brick(int x, int y)
{
    constexpr QRgb Face = 0x6a5e50;
    constexpr QRgb Joint = 0x3a332b;
    constexpr QRgb Top = 0x8a7c6a;
    const int course = y / 4;
    if (y % 4 == 3)
        return Joint;
    if (course % 2 == 1 && x == 8)
        return Joint;
    if (y % 4 == 0)
        return Top;
    return shaded(Face, 1.0 + 0.07 * grain(x, y, 99));
}

std::optional<QRgb> wallColour(SheetStyle style, char ch, int x, int y)
{
    if (ch == '#')
        return style == SheetStyle::Stone ? brick(x, y) : QRgb(0x2b2f36);
    return detailColour(ch);
}

void fill(QImage &sheet, int top, QRgb colour)
{
    for (int y = top; y < top + TilePx; ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixel(x, y, colour);
}

// The mask is white exactly where the picture holds the wall.
void drawMask(QImage &sheet, int left, int imageTop, int maskTop)
{
    for (int y = 0; y < TilePx; ++y)
        for (int x = 0; x < TilePx; ++x) {
            const bool onWall = (sheet.pixel(left + x, imageTop + y) & 0xffffff) != White;
            sheet.setPixel(left + x, maskTop + y, onWall ? White : Black);
        }
}

} // namespace

std::optional<QImage> drawWallSheet(SheetStyle style)
{
    QImage sheet((WallKindCount + 1) * TilePx, 4 * TilePx, QImage::Format_RGB32);
    fill(sheet, VerticalImageTop, White);
    fill(sheet, HorizontalImageTop, White);
    fill(sheet, VerticalMaskTop, Black);
    fill(sheet, HorizontalMaskTop, Black);
    for (int kind = 1; kind <= WallKindCount; ++kind) {
        const ArtPalette palette = [style](char ch, int x, int y) {
            return wallColour(style, ch, x, y);
        };
        const int left = kind * TilePx;
        if (!paintArt(sheet, left, VerticalImageTop, wallArt(kind), palette))
            return std::nullopt;
        copyTransposed(sheet, left, VerticalImageTop, sheet, left, HorizontalImageTop);
        drawMask(sheet, left, VerticalImageTop, VerticalMaskTop);
        drawMask(sheet, left, HorizontalImageTop, HorizontalMaskTop);
    }
    return sheet;
}

} // namespace tess
