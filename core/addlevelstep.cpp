/*
 * Takes an added top level away and puts it back, each way storing the memo box before the shown
 * level changes and showing the level last.
 */
#include "core/addlevelstep.h"

#include "core/steprepaint.h"

namespace tess {

void AddLevelStep::undo(DocumentContext &ctx)
{
    if (!ctx.table.hasCurrent())
        return;
    MapSlot &slot = ctx.table.current();
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    // Read after the memo box is stored and before the restore overwrites the level, so redo
    // brings back the latest text.
    m_memo = slot.levels[m_added].memo;
    m_before.restore(slot, m_added);
    slot.data.MaxFloor = quint8(m_added - 1);
    slot.data.NowFloor = quint8(m_shownBefore);
    showLevel(ctx);
}

void AddLevelStep::redo(DocumentContext &ctx)
{
    if (!ctx.table.hasCurrent())
        return;
    MapSlot &slot = ctx.table.current();
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    slot.data.MaxFloor = quint8(m_added);
    slot.data.NowFloor = quint8(m_shownAfter);
    ClearLevel(ctx.table, quint8(m_added));
    // Set after the clear, so the kept memo is what stays.
    slot.levels[m_added].memo = m_memo;
    showLevel(ctx);
}

qsizetype AddLevelStep::bytes() const
{
    qsizetype total = qsizetype(sizeof(*this)) + BlockBytes + m_before.bytes();
    if (!m_memo.isEmpty())
        total += qsizetype(m_memo.capacity() * sizeof(QChar)) + BlockBytes;
    return total;
}

} // namespace tess
