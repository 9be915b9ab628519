/*
 * Rounds halves to the even neighbour and builds the checked narrowing and the twips conversion on
 * that. The result does not depend on the thread's rounding mode.
 */
#include "core/rounding.h"

#include "core/constants.h"

#include <cfenv>
#include <cmath>

namespace tess {

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    if (std::fegetround() == FE_TONEAREST)
        return std::nearbyint(value);
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    // An exact half: 2.5 has lower 2, which is even, and gives 2; -0.5 has lower -1, which is odd,
    // and gives 0.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<quint8> toByte(double value)
{
    // NaN would pass both range comparisons below and reach the cast.
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    // The rounded value is tested: 255.4 becomes 255 and fits, 255.5 becomes 256 and does not.
    if (r < 0.0 || r > 255.0)
        return std::nullopt;
    return static_cast<quint8>(r);
}

std::optional<qint16> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = roundHalfEven(value);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(r);
}

int twipsToPixels(double twips)
{
    return static_cast<int>(roundHalfEven(twips / TwipsPerPixel));
}

QRect pixelRect(int leftTw, int topTw, int widthTw, int heightTw)
{
    return QRect(twipsToPixels(leftTw), twipsToPixels(topTw), twipsToPixels(widthTw),
                 twipsToPixels(heightTw));
}

} // namespace tess
