#pragma once

#include "core/cellnotes.h"
#include "core/historystep.h"

#include <optional>
#include <vector>

namespace tess {

// One cell's note before and after an edit; none on a side where the cell had no note.
struct NoteChange {
    quint16 key = 0; // noteKey(col, row)
    std::optional<CellNote> before;
    std::optional<CellNote> after;
};

// Puts each change's after (forward) or before side into the level's notes.
void applyNoteChanges(LevelNotes &notes, const std::vector<NoteChange> &changes, bool forward);
// What the changes hold on the heap, their texts included.
qsizetype noteChangeBytes(const std::vector<NoteChange> &changes);
// Redraws each cell whose note the changes touched, as an undone or redone step does.
void repaintNoteCells(DocumentContext &ctx, const std::vector<NoteChange> &changes);

// An edit of the notes of one level of the current map (a note written, changed or removed):
// each cell it touched with its note before and after.
class NoteStep final : public HistoryStep {
public:
    NoteStep(int level, std::vector<NoteChange> changes)
        : m_changes(std::move(changes)), m_level(level)
    {
    }

    int level() const override { return m_level; }
    void undo(DocumentContext &ctx) override { apply(ctx, false); }
    void redo(DocumentContext &ctx) override { apply(ctx, true); }
    qsizetype bytes() const override;

    const std::vector<NoteChange> &changes() const { return m_changes; }

private:
    void apply(DocumentContext &ctx, bool forward) const;

    std::vector<NoteChange> m_changes;
    int m_level;
};

} // namespace tess
