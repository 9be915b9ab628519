/*
 * Turns Qt's button and modifier flags into small number codes and scales pixel positions to
 * twips, with buttonsCode building its sum from buttonCode so that both share one table.
 */
#include "ui/pointercodes.h"

#include "core/constants.h"

namespace tess {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int buttonsCode(Qt::MouseButtons buttons)
{
    // Left and right held together give 1 + 2 = 3; other held buttons are not looked at.
    int code = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons & b)
            code += buttonCode(b);
    }
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0)
        + (modifiers & Qt::AltModifier ? 4 : 0);
}

double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

} // namespace tess
