/*
 * Gathers an edit's redraws, a whole level replacing single cells, and plays them through the
 * window's routines.
 */
#include "core/canvaschange.h"

namespace tess {

void CanvasChange::addCells(const std::vector<quint16> &more)
{
    if (!wholeLevel)
        cells.insert(cells.end(), more.begin(), more.end());
}

void CanvasChange::addLevel(bool doubleView)
{
    cells.clear();
    wholeLevel = true;
    // Once one caller asks for the double view, later calls cannot drop it.
    viewAfter = viewAfter || doubleView;
}

void redrawChange(EditorRoutines &routines, const CanvasChange &change)
{
    if (change.wholeLevel) {
        routines.DrawLevel();
        if (change.viewAfter)
            routines.SetView();
        return;
    }
    // Key 389 is 3 * 128 + 5: column 5, row 3.
    for (quint16 cell : change.cells)
        routines.DrawAround(cell & 0x7F, cell >> 7);
}

} // namespace tess
