#pragma once

#include "tools/sheetstyle.h"

#include <QImage>
#include <optional>

namespace tess {

// 272 x 64: wall kind k in column x = 16k (k 1..16); rows of 16 px: vertical image,
// horizontal image, vertical mask, horizontal mask. Images are pure white off the wall,
// masks pure white on it and black elsewhere. Column 0 is never read. Nothing when an art
// row is bad.
std::optional<QImage> drawWallSheet(SheetStyle style);

} // namespace tess
