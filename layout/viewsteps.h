#pragma once

#include "core/mapstore.h"

#include <QtGlobal>
#include <optional>

namespace tess {

// The scroll bars' steps for a view: one unit is always a cell of the normal view, so the
// double view moves by half a doubled cell per unit and an arrow click moves two units.
struct ScrollSteps {
    int horizontalLarge = 0;
    int verticalLarge = 0;
    int small = 1;
};

// Double view: half the map's size per page, 2 per arrow; normal view: a quarter, 1 per
// arrow. Halves go to the even neighbour.
ScrollSteps viewSteps(bool doubleView, int cols, int rows);

// The mode after the double view is switched on or off: on always gives ModeDoubleView,
// off turns ModeDoubleView back into ModeEdit and keeps any other mode.
qint32 modeForView(bool doubleView, qint32 mode);

// What switching the view changes: the scroll steps for the map (none while no map is open,
// the bars keep theirs) and the mode afterwards.
struct ViewChange {
    std::optional<ScrollSteps> steps;
    qint32 mode = 0;
};
ViewChange viewChange(bool doubleView, const MapData *map, qint32 mode);

} // namespace tess
