/*
 * Turns the distance a span sticks out of a window into whole scroll units.
 */
#include "layout/keepinsight.h"

namespace tess {

namespace {

int unitsCovering(int pixels, int unitPx) { return (pixels + unitPx - 1) / unitPx; }

} // namespace

int nearestPositionShowing(int position, int start, int end, int low, int high, int unitPx)
{
    if (unitPx <= 0)
        return position;
    if (start < low)
        return position - unitsCovering(low - start, unitPx);
    // Rounding down keeps the start in sight: 25 pixels at 10 per unit move 2 units.
    if (end - start > high - low)
        return position + (start - low) / unitPx; // not past its start
    if (end > high)
        return position + unitsCovering(end - high, unitPx);
    return position;
}

} // namespace tess
