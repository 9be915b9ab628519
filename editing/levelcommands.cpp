/*
 * Runs the level menu's commands on the current map. levelMenuState decides what can act, and the
 * commands consult it before touching anything, directly or through actingSlot. A command then
 * stores the memo box while NowFloor still names the level that text belongs to, changes the slot,
 * sets NowFloor and redraws. The edits end by pushing a step that holds the places, the level
 * shown before and after, and any contents that could not be worked out again. The histories are
 * kept by map slot, so a copy to another map is recorded under the target's slot.
 */
#include "editing/levelcommands.h"

#include "core/levelmoves.h"
#include "core/levelsteps.h"
#include "core/steprepaint.h"
#include "core/texts.h"

namespace tess {

namespace {

// The current map when the level commands can act on it.
MapSlot *actingSlot(DocumentContext &ctx)
{
    // goTo stands for the conditions shared by the commands: a current map, no double view, and
    // NowFloor <= MaxFloor <= MaxLevelIndex. Callers may therefore use NowFloor as a level index
    // without testing it again.
    if (!levelMenuState(ctx.table, ctx.app).goTo)
        return nullptr;
    return &ctx.table.current();
}

bool roomForLevel(const MapData &map) { return map.MaxFloor < MaxLevelIndex; }

// A level added at place at, shown; contents is what it holds.
bool addLevel(DocumentContext &ctx, MapHistories &histories, int at, LevelContents contents)
{
    MapSlot &slot = ctx.table.current();
    // Read before NowFloor is overwritten, because the step needs the level shown before as well
    // as the one shown after.
    const int shown = slot.data.NowFloor;
    // contents is still needed here, so it is moved into the step only afterwards. What
    // insertLevel hands back goes into the step too.
    LevelContents aboveTop = insertLevel(slot, at, contents);
    slot.data.NowFloor = quint8(at);
    showLevel(ctx);
    histories.push(ctx.table.currentSlot(),
                   std::make_unique<LevelPlaceStep>(LevelPlaceStep::Added, at, shown, at, std::move(contents),
                                                    std::move(aboveTop)));
    return true;
}

} // namespace

LevelMenuState levelMenuState(const MapTable &table, const AppState &app)
{
    LevelMenuState s;
    if (!table.hasCurrent() || app.mode == ModeDoubleView)
        return s;
    const MapData &map = table.current().data;
    if (map.NowFloor > map.MaxFloor || map.MaxFloor > MaxLevelIndex)
        return s;
    // A map whose MaxFloor equals MaxLevelIndex is full: it loses insert and duplicate but can
    // still delete, move, shift and go to levels.
    s.insert = s.duplicate = roomForLevel(map);
    s.remove = map.MaxFloor > 0;
    s.moveUp = map.NowFloor < map.MaxFloor;
    s.moveDown = map.NowFloor > 0;
    s.shift = s.goTo = true;
    for (int slot = 0; slot < table.mapCount; ++slot)
        s.copyToMap = s.copyToMap || canReceiveLevel(table, slot);
    return s;
}

bool insertLevelCommand(DocumentContext &ctx, MapHistories &histories)
{
    if (!levelMenuState(ctx.table, ctx.app).insert)
        return false;
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    // The empty level takes the shown level's own place, so NowFloor keeps its number: inserting
    // while index 3 is shown leaves 3 shown, now the new level.
    return addLevel(ctx, histories, ctx.table.current().data.NowFloor, LevelContents{});
}

bool duplicateLevelCommand(DocumentContext &ctx, MapHistories &histories)
{
    if (!levelMenuState(ctx.table, ctx.app).duplicate)
        return false;
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    const int shown = ctx.table.current().data.NowFloor;
    // The copy is taken after the memo box was stored, so it carries the text just typed. It goes
    // one place above the original and becomes the shown level.
    return addLevel(ctx, histories, shown + 1, LevelContents::take(ctx.table.current(), shown));
}

bool deleteLevelCommand(DocumentContext &ctx, MapHistories &histories)
{
    if (!levelMenuState(ctx.table, ctx.app).remove)
        return false;
    MapSlot &slot = ctx.table.current();
    const int shown = slot.data.NowFloor;
    // The question comes before the memo is stored, so that answering No leaves even the stored
    // memo as it was.
    if (!ctx.routines.prompts().question(texts::askDeleteLevel(shown + 1)))
        return false;
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    LevelContents removed = removeLevel(slot, shown, LevelContents{});
    // MaxFloor is read after the removal. Deleting index 4 of 0..4 gives min(4, 3) = 3, the new
    // top; deleting index 1 keeps 1 shown, which is now the level that was above it.
    const int after = std::min<int>(shown, slot.data.MaxFloor);
    slot.data.NowFloor = quint8(after);
    showLevel(ctx);
    histories.push(ctx.table.currentSlot(),
                   std::make_unique<LevelPlaceStep>(LevelPlaceStep::Removed, shown, shown, after, std::move(removed),
                                                    LevelContents{}));
    return true;
}

bool moveLevelCommand(DocumentContext &ctx, MapHistories &histories, int direction)
{
    const LevelMenuState s = levelMenuState(ctx.table, ctx.app);
    // A direction of 0 falls to the second branch and fails there, so it changes nothing and
    // leaves no step.
    if (!(direction > 0 ? s.moveUp : direction < 0 && s.moveDown))
        return false;
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    MapSlot &slot = ctx.table.current();
    const int shown = slot.data.NowFloor;
    const int other = shown + (direction > 0 ? 1 : -1);
    swapLevels(slot, shown, other);
    // The view follows the moved level to its new place, so the user goes on seeing the same cells
    // under another number.
    slot.data.NowFloor = quint8(other);
    showLevel(ctx);
    histories.push(ctx.table.currentSlot(), std::make_unique<LevelSwapStep>(shown, other, shown, other));
    return true;
}

bool shiftWouldLose(const MapTable &table, int cols, int rows)
{
    if (!table.hasCurrent())
        return false;
    const MapSlot &slot = table.current();
    // This query does not go through levelMenuState, so it tests NowFloor itself before using it
    // as an index.
    return slot.data.NowFloor <= MaxLevelIndex && shiftLoses(slot, slot.data.NowFloor, cols, rows);
}

bool shiftLevelCommand(DocumentContext &ctx, MapHistories &histories, int cols, int rows)
{
    MapSlot *slot = actingSlot(ctx);
    // A shift by nothing is refused, as it would leave a step that changes nothing; one of the two
    // may be 0.
    if (!slot || (cols == 0 && rows == 0))
        return false;
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    const int level = slot->data.NowFloor;
    // Taken before the shift, since what is pushed over the edge cannot be had back by shifting
    // the other way.
    LevelContents before = LevelContents::take(*slot, level);
    shiftLevel(*slot, level, cols, rows);
    repaintLevel(ctx);
    histories.push(ctx.table.currentSlot(), std::make_unique<LevelShiftStep>(level, cols, rows, std::move(before)));
    return true;
}

bool goToLevelCommand(DocumentContext &ctx, int number)
{
    MapSlot *slot = actingSlot(ctx);
    // number is one more than the index: with MaxFloor 4, 1 to 5 are accepted and 5 shows index 4.
    // No history is passed in, because changing the shown level is not an undoable step.
    if (!slot || number < 1 || number > slot->data.MaxFloor + 1)
        return false;
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    slot->data.NowFloor = quint8(number - 1);
    showLevel(ctx);
    return true;
}

bool canReceiveLevel(const MapTable &table, int slot)
{
    // The range tests must stand before roomForLevel, which indexes mapSlots. Leaving out the
    // current slot also means that source and target of a copy are never the same map.
    return table.hasCurrent() && slot >= 0 && slot < table.mapCount && slot != table.currentSlot()
        && roomForLevel(table.mapSlots[size_t(slot)].data);
}

bool copyLevelToMapCommand(DocumentContext &ctx, MapHistories &histories, int targetSlot)
{
    MapSlot *slot = actingSlot(ctx);
    if (!slot || !canReceiveLevel(ctx.table, targetSlot))
        return false;
    StoreMemoPane(ctx.table, ctx.routines.memoPane());
    MapSlot &target = ctx.table.mapSlots[size_t(targetSlot)];
    // canReceiveLevel has made sure that MaxFloor is below MaxLevelIndex, so this new top place is
    // still within the limit.
    const int at = target.data.MaxFloor + 1;
    LevelContents aboveTop = insertLevel(target, at, LevelContents{});
    copyLevelClipped(*slot, slot->data.NowFloor, target, at);
    const int shown = target.data.NowFloor;
    // The contents are taken from the target after the clipped copy, so the step holds what that
    // map really received and not the full source level. shown is passed twice because the
    // target's shown level does not change.
    histories.push(targetSlot, std::make_unique<LevelPlaceStep>(LevelPlaceStep::Added, at, shown, shown,
                                                                LevelContents::take(target, at), std::move(aboveTop)));
    return true;
}

} // namespace tess
