/*
 * Turns a click on a map cell into one edit made of flood-fill entries, and gives an empty outcome
 * off the map.
 */
#include "editing/filltool.h"

#include "editing/fill.h"
#include "editing/pointer.h"

namespace tess {

ToolOutcome FillTool::pressed(ToolScene &scene, int button, int col, int row)
{
    if (!scene.onMap(col, row))
        return {};
    const int item = scene.app.selectedItem;
    if (button == PointerRight)
        return CellsEdit{floorFillEntries(scene.slot(), scene.level(), col, row, 0)};
    if (button != PointerLeft)
        return {};
    if (item <= WallItemOffset)
        return CellsEdit{floorFillEntries(scene.slot(), scene.level(), col, row, quint8(item))};
    // Wall kinds follow the floor kinds in the palette numbering: item WallItemOffset + 3 fills
    // with wall kind 3.
    return CellsEdit{wallFillEntries(scene.slot(), scene.level(), col, row, quint8(item - WallItemOffset))};
}

} // namespace tess
