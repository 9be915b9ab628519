#pragma once

#include "core/constants.h"

#include <QImage>

namespace tess {

// The mode indicator box modeButton, in pixels.
inline constexpr int IndicatorWidth = 27;
inline constexpr int IndicatorHeight = 19;

// The mode indicator box (27 x 19 pixels, made so when it is not): the background, the two
// toggles at (0, 1) and (0, 10) from the sheet. False, leaving the box alone, when the box is
// to be hidden (any mode but ModeEdit, ModeEdgeLock and ModeAltEdit).
bool paintModeIndicator(QImage &box, const QImage &sheet, qint32 mode, QRgb background);

} // namespace tess
