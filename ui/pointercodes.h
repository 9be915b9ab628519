#pragma once

#include <Qt>

namespace tess {

// Pointer events as the window's handlers take them: buttons coded 1 (left), 2 (right) and
// 4 (middle), a move carrying the sum of those held; the shift state 1 (Shift), 2 (Ctrl),
// 4 (Alt); positions in twips, 15 to a pixel, as floating point.
int buttonCode(Qt::MouseButton button);
int buttonsCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);
double pixelsToTwips(double pixels);

} // namespace tess
