#pragma once

#include <QPoint>

namespace tess {

// How far the scroll bars move, in bar units, for a turn of the mouse wheel over the map.
struct WheelMove {
    int horizontal = 0;
    int vertical = 0;

    bool operator==(const WheelMove &) const = default;
};

// One notch (120 eighths of a degree) moves a bar by its small change times the desktop's
// lines per notch; turning the wheel away from the user scrolls up or left. A vertical wheel
// with Shift held moves the horizontal bar, as a horizontal wheel does. Smooth wheels and
// touchpads send parts of a notch: what does not make a whole unit yet is kept for the next
// turn, so many small turns move as far as one large one.
class WheelSteps {
public:
    WheelMove turned(QPoint angleDelta, bool shift, int linesPerNotch, int horizontalSmall, int verticalSmall);

private:
    // Parts of a unit not moved yet, in 120ths of a unit.
    int m_restH = 0;
    int m_restV = 0;
};

} // namespace tess
