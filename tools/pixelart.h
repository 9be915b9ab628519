#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <functional>
#include <optional>

namespace tess {

inline constexpr int TilePx = 16;

// A 16 x 16 tile written as rows of characters, one character a pixel.
using TileArt = std::array<const char *, TilePx>;

// The colour of one art character at tile pixel (x, y); nothing leaves the pixel as it is.
using ArtPalette = std::function<std::optional<QRgb>(char ch, int x, int y)>;

// Paints art into sheet with its top-left corner at (left, top). False when a row is not
// exactly 16 characters or a character has no colour and is not '.'.
bool paintArt(QImage &sheet, int left, int top, const TileArt &art, const ArtPalette &palette);

// The 16 x 16 tile at (left, top) of from, copied to (toLeft, toTop) of to with x and y
// swapped: a vertical wall becomes the horizontal one, its left side becoming the top.
void copyTransposed(const QImage &from, int left, int top, QImage &to, int toLeft, int toTop);

// The same art seen in a mirror (left and right swapped).
struct MirroredArt {
    std::array<std::array<char, TilePx + 1>, TilePx> rows{};
    TileArt art() const;
};
MirroredArt mirrored(const TileArt &art);

// A fixed pseudo-random grain in -1..1 for textures: the same pixel always gets the same.
double grain(int x, int y, int seed);

// c with its brightness scaled by factor, clamped to 0..254 so it never becomes pure white.
QRgb shaded(QRgb c, double factor);

// c moved towards toward by amount (0..1).
QRgb blended(QRgb c, QRgb toward, double amount);

} // namespace tess
