#pragma once

#include "core/routines.h"

#include <QtGlobal>
#include <vector>

namespace tess {

// What an edit changed on the shown level of the current map, for the window to redraw
// afterwards: its cells (keys row * 128 + col, each redrawn around once, in order) or the
// whole level, which takes in any cells; in the double view the level is doubled again.
struct CanvasChange {
    std::vector<quint16> cells;
    bool wholeLevel = false;
    bool viewAfter = false;

    bool empty() const { return cells.empty() && !wholeLevel; }
    void addCells(const std::vector<quint16> &more);
    void addLevel(bool doubleView);
};

// The redraws of a change through the window's routines: DrawAround for each cell, or
// DrawLevel and, in the double view, SetView.
void redrawChange(EditorRoutines &routines, const CanvasChange &change);

} // namespace tess
