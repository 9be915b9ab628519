/*
 * Paints the floor tiles side by side from their character art, in either style. For each kind a
 * small palette function turns a character and its position into a colour through standardPixel or
 * stonePixel, and paintArt puts the result on the sheet. The palette turns unknown characters away
 * first, because both pixel functions dereference symbolColour unchecked. One bad tile gives up
 * the whole sheet.
 */
#include "tools/floorsheet.h"

#include "tools/floorart.h"

namespace tess {

namespace {

constexpr QRgb StandardGround = 0xefeadd;
constexpr QRgb StoneGround = 0xb3ab9c;
constexpr QRgb GridLine = 0x8c8478;
constexpr QRgb Mortar = 0x5a5248;
constexpr QRgb CellJoint = 0x2e2923;
constexpr QRgb Light = 0xffffff;

std::optional<QRgb> symbolColour(char ch)
{
    switch (ch) {
    case 'D': return 0x2a2a3c;
    case 'd': return 0x50506e;
    case 'W': return 0x3c78d8;
    case 'w': return 0xb4d8fc;
    case 'R': return 0xf2b8a6;
    case 'r': return 0xc42018;
    case 't': return 0x107c7c;
    case 'p': return 0x7a38c0;
    case 'q': return 0xc49af0;
    case 'e': return 0xfafafa;
    case 'G': return 0x1e9a3a;
    case 'N': return 0x5a3410;
    case 'n': return 0xa8702e;
    case 'g': return 0x505050;
    case 'k': return 0x101010;
    case 'l': return 0xc0c0c0;
    case 'y': return 0xf8d030;
    case 'o': return 0xe87818;
    case 'b': return 0x2050c8;
    case 'X': return 0x7a756e;
    case 'x': return 0x3e3a35;
    default: return std::nullopt;
    }
}

// These characters get grain in the stone style. G and N are upper case too but count as symbols
// and stay flat.
bool isGround(char ch)
{
    return ch == '.' || ch == 'D' || ch == 'W' || ch == 'R' || ch == 'X';
}

// Only the top and left edges count: the next tile draws the line on the other side, so grid lines
// stay one pixel wide.
bool onCellEdge(int x, int y)
{
    return x == 0 || y == 0;
}

// Stone floors are four flagstones in a running bond. The joints along the top and left are
// the grid between cells: they are drawn darker than the joints inside a cell, so that the
// cell edges stay visible across a plain floor, as on the standard sheet.
bool onMortar(int x, int y)
{
    // The upper course breaks at x 0 and the lower at x 8, so a lower stone runs from x 9 across
    // the tile border to x 7 of the next plain tile.
    return y == 0 || y == 8 || (y < 8 && x == 0) || (y > 8 && x == 8);
}

bool belowOrRightOfMortar(int x, int y)
{
    return !onMortar(x, y) && (onMortar(x - 1, y) || onMortar(x, y - 1));
}

QRgb standardPixel(char ch, int x, int y)
{
    // '.' has no entry in symbolColour, so it must be tested before the dereference.
    const QRgb base = ch == '.' ? StandardGround : *symbolColour(ch);
    return onCellEdge(x, y) ? blended(base, GridLine, 0.35) : base;
}

QRgb stonePixel(char ch, int x, int y, int kind)
{
    QRgb base = ch == '.' ? StoneGround : *symbolColour(ch);
    // The kind goes into the seed, so two kinds do not share one grain pattern. The factor stays
    // within 0.94 to 1.06.
    if (isGround(ch))
        base = shaded(base, 1.0 + 0.06 * grain(x, y, kind + 1));
    if (ch == '.') {
        // The edge test comes first because row 0 is mortar as well and would otherwise get the
        // fainter joint.
        if (onCellEdge(x, y))
            return blended(base, CellJoint, 0.7);
        if (onMortar(x, y))
            return blended(base, Mortar, 0.3);
        if (belowOrRightOfMortar(x, y))
            return blended(base, Light, 0.2);
        return base;
    }
    return onCellEdge(x, y) ? blended(base, Mortar, 0.35) : base;
}

} // namespace

std::optional<QImage> drawFloorSheet(SheetStyle style)
{
    QImage sheet(FloorKindCount * TilePx, TilePx, QImage::Format_RGB32);
    for (int kind = 0; kind < FloorKindCount; ++kind) {
        const ArtPalette palette = [style, kind](char ch, int x, int y) -> std::optional<QRgb> {
            if (ch != '.' && !symbolColour(ch))
                return std::nullopt;
            return style == SheetStyle::Stone ? stonePixel(ch, x, y, kind)
                                              : standardPixel(ch, x, y);
        };
        if (!paintArt(sheet, kind * TilePx, 0, FloorArt[kind], palette))
            return std::nullopt;
    }
    return sheet;
}

} // namespace tess
