#include "core/cellsstep.h"

namespace tess {

CellsStep::CellsStep(int level, const std::vector<quint32> &entries, std::vector<NoteChange> notes)
    : m_stroke(entries.empty() ? nullptr : StrokeStep::create(level, entries)), m_notes(std::move(notes)),
      m_level(level)
{
}

qsizetype CellsStep::bytes() const
{
    return qsizetype(sizeof(*this)) + BlockBytes + (m_stroke ? m_stroke->bytes() : 0) + noteChangeBytes(m_notes);
}

// The notes go into the store first, so that the stroke's repaint of its cells draws them;
// the cells whose note alone changed are repainted after.
void CellsStep::apply(DocumentContext &ctx, bool forward)
{
    if (!ctx.table.hasCurrent())
        return;
    applyNoteChanges(ctx.table.current().levels[m_level].notes, m_notes, forward);
    if (m_stroke)
        forward ? m_stroke->redo(ctx) : m_stroke->undo(ctx);
    repaintNoteCells(ctx, m_notes);
}

} // namespace tess
