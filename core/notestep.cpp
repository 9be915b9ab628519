/*
 * Undoes and redoes note edits by putting the recorded before or after side of each change into
 * the level's notes, then redrawing the touched cells. The byte counts, summed from the change
 * list and its texts, are what the history charges a step against its budget.
 */
#include "core/notestep.h"

#include "core/steprepaint.h"

namespace tess {

namespace {

qsizetype textBytes(const QString &text)
{
    return text.isEmpty() ? 0 : qsizetype(text.capacity() * sizeof(QChar)) + HistoryStep::BlockBytes;
}

qsizetype noteBytes(const std::optional<CellNote> &note)
{
    return note ? textBytes(note->marker) + textBytes(note->text) : 0;
}

} // namespace

void applyNoteChanges(LevelNotes &notes, const std::vector<NoteChange> &changes, bool forward)
{
    // Undoing a newly written note finds no before side, so the key is removed. Both directions
    // walk front to back, which relies on a key being listed once.
    for (const NoteChange &change : changes) {
        const std::optional<CellNote> &side = forward ? change.after : change.before;
        if (side)
            notes.insert(change.key, *side);
        else
            notes.remove(change.key);
    }
}

qsizetype noteChangeBytes(const std::vector<NoteChange> &changes)
{
    qsizetype total = changes.empty() ? 0 : qsizetype(changes.capacity() * sizeof(NoteChange)) + HistoryStep::BlockBytes;
    for (const NoteChange &change : changes)
        total += noteBytes(change.before) + noteBytes(change.after);
    return total;
}

void repaintNoteCells(DocumentContext &ctx, const std::vector<NoteChange> &changes)
{
    std::vector<quint16> cells;
    cells.reserve(changes.size());
    // The column takes the low seven bits, the row those above: row 2, column 5 gives 2 * 128 + 5
    // = 261.
    for (const NoteChange &change : changes)
        cells.push_back(quint16(noteRow(change.key) << 7 | noteCol(change.key)));
    repaintCells(ctx, cells);
}

qsizetype NoteStep::bytes() const
{
    return qsizetype(sizeof(*this)) + BlockBytes + noteChangeBytes(m_changes);
}

void NoteStep::apply(DocumentContext &ctx, bool forward) const
{
    if (!ctx.table.hasCurrent())
        return;
    applyNoteChanges(ctx.table.current().levels[m_level].notes, m_changes, forward);
    repaintNoteCells(ctx, m_changes);
}

} // namespace tess
