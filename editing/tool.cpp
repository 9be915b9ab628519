/*
 * Keeps cells and selections within the current map and supplies the do-nothing answers a Tool
 * inherits. mapReady() checks for a current map before reading it; the other bounds methods do
 * not, so ToolState tests it before passing pointer events on.
 */
#include "editing/tool.h"

#include <algorithm>

namespace tess {

bool ToolScene::mapReady() const
{
    return table.hasCurrent() && app.mode != ModeDoubleView && app.mode != ModeNoMap
        && table.current().data.NowFloor <= MaxLevelIndex;
}

bool ToolScene::onMap(int col, int row) const
{
    return col >= 0 && row >= 0 && col < slot().data.Yoko && row < slot().data.Tate;
}

std::pair<int, int> ToolScene::clamped(int col, int row) const
{
    // The inner max keeps the upper bound at 0 for a map without columns or rows, as std::clamp
    // needs low <= high.
    return {std::clamp(col, 0, std::max(0, slot().data.Yoko - 1)), std::clamp(row, 0, std::max(0, slot().data.Tate - 1))};
}

void ToolScene::setSelection(const CellRect &rect)
{
    const CellRect clipped = clipTo(rect, slot().data.Tate, slot().data.Yoko);
    if (clipped.empty())
        selection.reset();
    else
        selection = clipped;
}

void ToolScene::clearMarks()
{
    selection.reset();
    preview.reset();
    band.reset();
}

ToolOutcome Tool::pressed(ToolScene &, int, int, int)
{
    return {};
}

void Tool::moved(ToolScene &, int, int) {}

CellsEdit Tool::released(ToolScene &, int, int)
{
    return {};
}

bool Tool::takesKey(int) const
{
    return false;
}

ToolOutcome Tool::key(ToolScene &, int)
{
    return {};
}

ToolMarks Tool::marks(const ToolScene &scene) const
{
    ToolMarks marks;
    // The preview pointer refers into the scene, so it holds only until that preview is reset.
    if (scene.preview)
        marks.preview = &*scene.preview;
    else
        marks.selection = scene.selection;
    marks.band = scene.band;
    return marks;
}

void Tool::setOption(bool) {}

} // namespace tess
