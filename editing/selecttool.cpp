/*
 * Selects a rectangle of cells by dragging, or moves the selected one when the press lands inside
 * it. A selecting drag updates scene.selection directly, while a moving drag shifts only
 * scene.preview and leaves the map alone until release, when the entries and notes of the move are
 * returned as one edit.
 */
#include "editing/selecttool.h"

#include "editing/pointer.h"

#include <utility>

namespace tess {

ToolOutcome SelectTool::pressed(ToolScene &scene, int button, int col, int row)
{
    if (button == PointerRight) {
        scene.selection.reset();
        return {};
    }
    if (button != PointerLeft)
        return {};
    if (scene.selection && scene.selection->contains(col, row)) {
        m_drag = Drag::Moving;
        m_dragCol = col;
        m_dragRow = row;
        const CellRect &from = *scene.selection;
        scene.preview = RegionPreview{copyRegion(scene.slot(), scene.level(), from), from.col, from.row, from,
                                      ++scene.previewSerial};
        return {};
    }
    if (!scene.onMap(col, row)) {
        scene.selection.reset(); // a click outside it
        return {};
    }
    m_drag = Drag::Selecting;
    m_dragCol = col;
    m_dragRow = row;
    scene.selection = CellRect{col, row, 1, 1};
    return {};
}

void SelectTool::moved(ToolScene &scene, int col, int row)
{
    if (m_drag == Drag::Selecting) {
        const auto [c, r] = scene.clamped(col, row);
        scene.selection = spanOf(m_dragCol, m_dragRow, c, r);
    } else if (m_drag == Drag::Moving) {
        // The region follows the pointer cell by cell, by as many cells as the pointer went.
        scene.preview->col = scene.preview->from->col + col - m_dragCol;
        // The position isn't clamped as it is for selecting, so the region may hang over the map's
        // edge; moveEntries leaves out what falls outside.
        scene.preview->row = scene.preview->from->row + row - m_dragRow;
    }
}

CellsEdit SelectTool::released(ToolScene &scene, int, int)
{
    // Ends the drag in every case. A selecting drag has nothing more to do, as moved() has already
    // set the selection.
    if (std::exchange(m_drag, Drag::None) != Drag::Moving)
        return {};
    const RegionPreview preview = std::move(*scene.preview);
    scene.preview.reset();
    // Dropped where it was picked up: no edit, and the selection stays.
    if (preview.rect() == *preview.from)
        return {};
    CellsEdit edit{moveEntries(scene.slot(), scene.level(), *preview.from, preview.col, preview.row),
                   moveNoteChanges(scene.slot(), scene.level(), *preview.from, preview.col, preview.row)};
    scene.setSelection(preview.rect());
    // The selection is read back after setSelection, so the step records what the scene then
    // holds.
    edit.selection = SelectionChange{preview.from, scene.selection};
    return edit;
}

} // namespace tess
