/*
 * Moves between fixed zoom percentages and derives what the scroll bars need from them: page and
 * arrow steps, and the position that holds a point still. The searches rely on ZoomSteps being in
 * ascending order.
 */
#include "layout/zoomsteps.h"

#include "core/rounding.h"

#include <algorithm>
#include <cmath>

namespace tess {

int knownZoomStep(int percent)
{
    return std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) != ZoomSteps.end() ? percent : UnzoomedPercent;
}

int zoomedIn(int percent)
{
    // A value between steps works too: 150 goes up to 200.
    for (int step : ZoomSteps)
        if (step > percent)
            return step;
    return ZoomSteps.back();
}

int zoomedOut(int percent)
{
    for (auto it = ZoomSteps.rbegin(); it != ZoomSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return ZoomSteps.front();
}

int zoomedByWheel(int percent, int angleDeltaY)
{
    if (angleDeltaY > 0)
        return zoomedIn(percent);
    return angleDeltaY < 0 ? zoomedOut(percent) : percent;
}

int fittingZoomStep(int canvasWidth, int canvasHeight, int viewWidth, int viewHeight)
{
    int best = ZoomSteps.front();
    for (int step : ZoomSteps) {
        // The 50 % step is the fallback, so it is not tested for fit.
        if (step < UnzoomedPercent)
            continue;
        if (canvasWidth * step / 100 <= viewWidth && canvasHeight * step / 100 <= viewHeight)
            best = step;
    }
    return best;
}

ScrollSteps zoomedViewSteps(int percent, int cols, int rows)
{
    ScrollSteps steps;
    steps.horizontalLarge = static_cast<int>(roundHalfEven(cols * percent / 400.0));
    steps.verticalLarge = static_cast<int>(roundHalfEven(rows * percent / 400.0));
    // At 50 % the integer division gives 0, which would leave the arrows dead.
    steps.small = std::max(1, percent / 100);
    return steps;
}

int positionKeepingPoint(int canvasStart, int pointer, int oldPercent, int newPercent, int unitPx)
{
    if (unitPx <= 0 || oldPercent <= 0)
        return 0;
    // The pointed-at place in 100 % pixels, then where the new canvas must start for it
    // to sit under the pointer again.
    const double unzoomed = double(pointer - canvasStart) * 100.0 / oldPercent;
    // Start -100, pointer 50, 100 % to 200 %: the point is 150, the new start -250, and units of
    // 10 pixels give position 25.
    const double newStart = pointer - unzoomed * newPercent / 100.0;
    return std::max(0, static_cast<int>(std::lround(-newStart / unitPx)));
}

} // namespace tess
