/*
 * Undoes and redoes insertions, removals, swaps and shifts of levels on the current map. Placing
 * and swapping store the memo pane before levels change places, so that typed text travels with
 * its level, then set the level to show.
 */
#include "core/levelsteps.h"

#include "core/levelmoves.h"
#include "core/steprepaint.h"

namespace tess {

void LevelPlaceStep::put(DocumentContext &ctx, bool add, int shown)
{
    if (!ctx.table.hasCurrent())
        return;
    MapSlot &slot = ctx.table.current();
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    if (add) {
        m_aboveTop = insertLevel(slot, m_at, m_contents);
    } else {
        // The memo typed on the level since it came is kept for bringing it back.
        m_contents = removeLevel(slot, m_at, m_aboveTop);
        // The map itself holds that place's contents again, and the next insertion takes a fresh
        // copy.
        m_aboveTop = LevelContents{};
    }
    slot.data.NowFloor = quint8(shown);
    showLevel(ctx);
}

// Bringing back a removed level is an insertion, and undoing an added one a removal.
void LevelPlaceStep::undo(DocumentContext &ctx) { put(ctx, m_kind == Removed, m_shownBefore); }

void LevelPlaceStep::redo(DocumentContext &ctx) { put(ctx, m_kind == Added, m_shownAfter); }

qsizetype LevelPlaceStep::bytes() const
{
    return qsizetype(sizeof(*this)) + BlockBytes + m_contents.bytes() + m_aboveTop.bytes();
}

void LevelSwapStep::swap(DocumentContext &ctx, int shown)
{
    if (!ctx.table.hasCurrent())
        return;
    MapSlot &slot = ctx.table.current();
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    // A swap is its own inverse, so both directions run it and differ only in the level shown.
    swapLevels(slot, m_a, m_b);
    slot.data.NowFloor = quint8(shown);
    showLevel(ctx);
}

void LevelShiftStep::undo(DocumentContext &ctx)
{
    if (!ctx.table.hasCurrent())
        return;
    MapSlot &slot = ctx.table.current();
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    // Set aside because restore also writes back the older memo.
    const QString memo = slot.levels[size_t(m_level)].memo;
    m_before.restore(slot, m_level);
    slot.levels[size_t(m_level)].memo = memo;
    repaintLevel(ctx);
}

void LevelShiftStep::redo(DocumentContext &ctx)
{
    if (!ctx.table.hasCurrent())
        return;
    shiftLevel(ctx.table.current(), m_level, m_cols, m_rows);
    repaintLevel(ctx);
}

} // namespace tess
