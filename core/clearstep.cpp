/*
 * Undoes and redoes the clearing of one level. Undo also sets the memo box, since its text can
 * differ from the stored memo.
 */
#include "core/clearstep.h"

#include "core/steprepaint.h"

namespace tess {

void ClearStep::undo(DocumentContext &ctx)
{
    if (!ctx.table.hasCurrent())
        return;
    m_before.restore(ctx.table.current(), m_level);
    ctx.routines.memoPane().setMemoText(m_paneText);
    repaintLevel(ctx);
}

void ClearStep::redo(DocumentContext &ctx)
{
    ClearLevel(ctx.table, quint8(m_level));
    repaintLevel(ctx);
}

qsizetype ClearStep::bytes() const
{
    qsizetype total = qsizetype(sizeof(*this)) + BlockBytes + m_before.bytes();
    // QString shares its buffer between copies, so a box text sharing the saved memo's buffer adds
    // nothing here.
    if (!m_paneText.isEmpty() && m_paneText.constData() != m_before.memo().constData())
        total += qsizetype(m_paneText.capacity() * sizeof(QChar)) + BlockBytes;
    return total;
}

} // namespace tess
