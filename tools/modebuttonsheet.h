#pragma once

#include <QImage>

namespace tess {

// 54 x 18: toggle 0 (the alternative edit mode, "ALT") at x 0..26 and toggle 1 (the edge
// lock, "LOCK") at x 27..53; the unlit picture in rows 0..8, the lit one in rows 9..17.
QImage drawModeButtonSheet();

} // namespace tess
