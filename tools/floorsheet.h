#pragma once

#include "tools/sheetstyle.h"

#include <QImage>
#include <optional>

namespace tess {

// One row of 16 floor tiles, kind k at x = 16k, 256 x 16; nothing when an art row is bad.
std::optional<QImage> drawFloorSheet(SheetStyle style);

} // namespace tess
