/*
 * Applies undo and redo to the current map, and wraps the commands that change a map so that a
 * change leaves a step behind. A wrapper copies what the plain command is about to overwrite, runs
 * that command, then pushes a step onto the history of the current slot. Undo and redo fetch the
 * step from that same history, bring its level into view and apply it.
 */
#include "core/historycommands.h"

#include "core/addlevelstep.h"
#include "core/clearstep.h"
#include "core/settingsstep.h"
#include "core/steprepaint.h"

namespace tess {

namespace {

MapHistory *currentHistory(const MapTable &table, MapHistories &histories)
{
    return table.hasCurrent() ? histories.of(table.currentSlot()) : nullptr;
}

const MapHistory *currentHistory(const MapTable &table, const MapHistories &histories)
{
    return table.hasCurrent() ? histories.of(table.currentSlot()) : nullptr;
}

// The level buttons' moments, for a step of a level that is not shown.
void showStepLevel(DocumentContext &ctx, int level)
{
    MapData &map = ctx.table.current().data;
    if (level < 0 || level == map.NowFloor)
        return;
    // Stored while NowFloor still names the level the text was typed on; after the next line it
    // would count as the new level's text.
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    map.NowFloor = quint8(level);
    showLevel(ctx);
}

} // namespace

bool canUndoMapEdit(const MapTable &table, const MapHistories &histories)
{
    const MapHistory *h = currentHistory(table, histories);
    return h && h->canUndo();
}

bool canRedoMapEdit(const MapTable &table, const MapHistories &histories)
{
    const MapHistory *h = currentHistory(table, histories);
    return h && h->canRedo();
}

void undoMapEdit(DocumentContext &ctx, MapHistories &histories)
{
    MapHistory *h = currentHistory(ctx.table, histories);
    HistoryStep *step = h ? h->undoStep() : nullptr;
    if (!step)
        return;
    showStepLevel(ctx, step->level());
    step->undo(ctx);
    // The history moves on only after the step has run, as it still holds the step while that
    // works.
    h->stepUndone();
}

void redoMapEdit(DocumentContext &ctx, MapHistories &histories)
{
    MapHistory *h = currentHistory(ctx.table, histories);
    HistoryStep *step = h ? h->redoStep() : nullptr;
    if (!step)
        return;
    showStepLevel(ctx, step->level());
    step->redo(ctx);
    h->stepRedone();
}

void clearLevelCommand(DocumentContext &ctx, MapHistories &histories)
{
    if (!ctx.table.hasCurrent()) {
        clearLevelCommand(ctx); // tells the user there is no map
        return;
    }
    const MapSlot &slot = ctx.table.current();
    const int level = slot.data.NowFloor;
    // There is no level of this index to copy, so the plain command deals with it and no step is
    // made.
    if (level > MaxLevelIndex) {
        clearLevelCommand(ctx);
        return;
    }
    LevelContents before = LevelContents::take(slot, level);
    // Clearing leaves the pane's text alone, so the step gets it apart from the memo stored in the
    // level.
    const QString pane = ctx.routines.memoPane().memoText();
    if (clearLevelCommand(ctx))
        histories.push(ctx.table.currentSlot(), std::make_unique<ClearStep>(level, std::move(before), pane));
}

void changeLevel(DocumentContext &ctx, MapHistories &histories, int buttonIndex)
{
    if (!ctx.table.hasCurrent()) {
        changeLevel(ctx, buttonIndex);
        return;
    }
    const MapSlot &slot = ctx.table.current();
    const int shown = slot.data.NowFloor;
    // Worked out ahead of the command, because only an added level makes a step; moving among
    // existing levels leaves none.
    const LevelMove move = levelMove(shown, slot.data.MaxFloor, buttonIndex);
    if (!move.added) {
        changeLevel(ctx, buttonIndex);
        return;
    }
    // What the place of the new top holds has to be read before the command empties it.
    LevelContents before = LevelContents::take(slot, move.topLevel);
    changeLevel(ctx, buttonIndex);
    histories.push(ctx.table.currentSlot(),
                   std::make_unique<AddLevelStep>(shown, move.shownLevel, move.topLevel, std::move(before)));
}

void recordSettings(MapHistories &histories, const MapTable &table, const MapData &before)
{
    if (!table.hasCurrent() || table.current().data == before)
        return;
    histories.push(table.currentSlot(), std::make_unique<SettingsStep>(before, table.current().data));
}

void recordStroke(MapHistories &histories, const MapTable &table, std::unique_ptr<StrokeStep> stroke)
{
    if (table.hasCurrent() && stroke)
        histories.push(table.currentSlot(), std::move(stroke));
}

} // namespace tess
