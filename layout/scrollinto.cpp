/*
 * Centres a span that is not wholly in view, answering in whole cells.
 */
#include "layout/scrollinto.h"

#include "core/constants.h"

#include <algorithm>

namespace tess {

int centredPositionShowing(int position, int maximum, int start, int length, int viewLength)
{
    const int shownFrom = position * CellTw;
    if (start >= shownFrom && start + length <= shownFrom + viewLength)
        return position;
    const int centred = (start + length / 2 - viewLength / 2 + CellTw / 2) / CellTw;
    // The inner max keeps clamp's bounds in order for a negative maximum.
    return std::clamp(centred, 0, std::max(0, maximum));
}

} // namespace tess
