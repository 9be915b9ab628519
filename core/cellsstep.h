#pragma once

#include "core/notestep.h"
#include "core/strokestep.h"

#include <memory>
#include <vector>

namespace tess {

// One edit of cells that carries their notes with them (a region pasted, moved, cut or
// deleted): the grid entries it changed and the notes it changed, on one level, undone and
// redone together as one step.
class CellsStep final : public HistoryStep {
public:
    // entries as StrokeStep takes them (may be empty when only notes changed).
    CellsStep(int level, const std::vector<quint32> &entries, std::vector<NoteChange> notes);

    int level() const override { return m_level; }
    void undo(DocumentContext &ctx) override { apply(ctx, false); }
    void redo(DocumentContext &ctx) override { apply(ctx, true); }
    qsizetype bytes() const override;

    const std::vector<NoteChange> &noteChanges() const { return m_notes; }

private:
    void apply(DocumentContext &ctx, bool forward);

    std::unique_ptr<StrokeStep> m_stroke; // null when no entry changed
    std::vector<NoteChange> m_notes;
    int m_level;
};

} // namespace tess
