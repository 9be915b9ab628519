/*
 * Turns character art into pixels and supplies the tile copies, mirroring and colour arithmetic
 * that the sheets are built from. Nothing here keeps state, so equal input gives an equal picture
 * on each run.
 */
#include "tools/pixelart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tess {

bool paintArt(QImage &sheet, int left, int top, const TileArt &art, const ArtPalette &palette)
{
    for (int y = 0; y < TilePx; ++y) {
        const char *row = art[y];
        // Checked before any character of the row is read. A failure leaves the pixels painted so
        // far, so the sheet is then only partly drawn.
        if (row == nullptr || std::strlen(row) != TilePx)
            return false;
        for (int x = 0; x < TilePx; ++x) {
            const std::optional<QRgb> colour = palette(row[x], x, y);
            if (colour)
                sheet.setPixel(left + x, top + y, *colour);
            else if (row[x] != '.')
                return false;
        }
    }
    return true;
}

void copyTransposed(const QImage &from, int left, int top, QImage &to, int toLeft, int toTop)
{
    // from and to may be the same image as long as the two tiles do not overlap; otherwise pixels
    // would be read after being overwritten.
    for (int y = 0; y < TilePx; ++y)
        for (int x = 0; x < TilePx; ++x)
            to.setPixel(toLeft + y, toTop + x, from.pixel(left + x, top + y));
}

TileArt MirroredArt::art() const
{
    TileArt result{};
    // The pointers lead into rows, so the result is valid only while this object lives.
    for (int y = 0; y < TilePx; ++y)
        result[y] = rows[y].data();
    return result;
}

MirroredArt mirrored(const TileArt &art)
{
    MirroredArt result;
    for (int y = 0; y < TilePx; ++y) {
        const std::size_t length = art[y] ? std::strlen(art[y]) : 0;
        for (std::size_t x = 0; x < length && x < TilePx; ++x)
            result.rows[y][length - 1 - x] = art[y][x];
    }
    return result;
}

double grain(int x, int y, int seed)
{
    // Unsigned arithmetic may wrap here without harm.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The remainder is 0 to 2000, so 1500 gives 0.5.
    return double(h % 2001u) / 1000.0 - 1.0;
}

namespace {
int channel(double v)
{
    // The cap at 254 matters to the wall sheet, whose mask takes pure white as off the wall.
    return std::clamp(int(std::lround(v)), 0, 254);
}
} // namespace

QRgb shaded(QRgb c, double factor)
{
    return qRgb(channel(qRed(c) * factor), channel(qGreen(c) * factor), channel(qBlue(c) * factor));
}

QRgb blended(QRgb c, QRgb toward, double amount)
{
    // From 100 towards 200 by 0.35 gives 135.
    auto mix = [amount](int a, int b) { return channel(a + (b - a) * amount); };
    return qRgb(mix(qRed(c), qRed(toward)), mix(qGreen(c), qGreen(toward)),
                mix(qBlue(c), qBlue(toward)));
}

} // namespace tess
