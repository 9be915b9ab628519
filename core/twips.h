#pragma once

#include "core/constants.h"
#include "core/rounding.h"

#include <QRect>

namespace tess {

// A control's place and size in twips, relative to its parent.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect &) const = default;
};

// Widget sizes come in whole pixels: each is exactly 15 twips.
inline constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }

// A place in twips as the pixels a widget is put at (halves to even).
inline QRect pixels(const TwipsRect &r) { return pixelRect(r.left, r.top, r.width, r.height); }

} // namespace tess
