/*
 * Derives the page and arrow steps and the mode that go with the normal or double view; viewChange
 * joins both for a switch.
 */
#include "layout/viewsteps.h"

#include "core/constants.h"
#include "core/rounding.h"

namespace tess {

ScrollSteps viewSteps(bool doubleView, int cols, int rows)
{
    const double divisor = doubleView ? 2.0 : 4.0;
    ScrollSteps steps;
    // In the normal view 10 columns give 2.5, so 2; 14 give 3.5, so 4.
    steps.horizontalLarge = static_cast<int>(roundHalfEven(cols / divisor));
    steps.verticalLarge = static_cast<int>(roundHalfEven(rows / divisor));
    steps.small = doubleView ? 2 : 1;
    return steps;
}

qint32 modeForView(bool doubleView, qint32 mode)
{
    if (doubleView)
        return ModeDoubleView;
    return mode == ModeDoubleView ? ModeEdit : mode;
}

ViewChange viewChange(bool doubleView, const MapData *map, qint32 mode)
{
    ViewChange change;
    if (map)
        change.steps = viewSteps(doubleView, map->Yoko, map->Tate);
    change.mode = modeForView(doubleView, mode);
    return change;
}

} // namespace tess
