#pragma once

#include "core/notestep.h"
#include "editing/region.h"
#include "editing/regionstep.h"

#include <optional>
#include <vector>

namespace tess {

// An edit of cells as what it changes: the grid entries (StrokeStep::pack each) and the notes
// of the cells, on the shown level. Most tools change entries only, which it is made from.
struct CellsEdit {
    CellsEdit() = default;
    CellsEdit(std::vector<quint32> entries) : entries(std::move(entries)) {} // NOLINT: a plain edit
    CellsEdit(std::vector<quint32> entries, std::vector<NoteChange> notes)
        : entries(std::move(entries)), notes(std::move(notes))
    {
    }

    bool empty() const { return entries.empty() && notes.empty(); }

    std::vector<quint32> entries;
    std::vector<NoteChange> notes;
    // Set for an edit of a selected region: its step carries the selection along.
    std::optional<SelectionChange> selection;
};

// The notes that the region edits of region.h change, each cell once and only where its note
// changes, in key order. A cell a region writes takes the region's note for it, or none: the
// cell is replaced as a whole. Nothing outside the map is touched.

// Cut and delete: the notes of rect's cells go.
std::vector<NoteChange> clearNoteChanges(const MapSlot &slot, int level, const CellRect &rect);
// Paste with the region's top-left cell at (col, row).
std::vector<NoteChange> pasteNoteChanges(const MapSlot &slot, int level, const Region &region, int col, int row);
// Move: rect's notes taken away, then the region's written again at (col, row).
std::vector<NoteChange> moveNoteChanges(const MapSlot &slot, int level, const CellRect &rect, int col, int row);

} // namespace tess
