#include "core/documentcommands.h"

#include "core/rounding.h"
#include "core/texts.h"

#include <algorithm>

namespace tess {

namespace {

// Sheets that fail to load leave the map open: the user can pick other sheets in the map
// settings. Said once the command has finished, so the window is whole behind the box.
void reportSheets(DocumentContext &ctx, bool loaded)
{
    if (loaded || !ctx.table.hasCurrent())
        return;
    const MapData &map = ctx.table.current().data;
    ctx.routines.prompts().message(texts::sheetsUnreadable(map.WallFileName, map.FloorFileName));
}

} // namespace

int largeStepFor(int cells)
{
    return int(roundHalfEven(cells / 4.0));
}

void showChangedSettings(DocumentContext &ctx)
{
    EditorRoutines &r = ctx.routines;
    const MapData &map = ctx.table.current().data;
    r.SetPalet();
    r.SetPosition();
    r.DrawLevel();
    r.setLargeSteps(largeStepFor(map.Yoko), largeStepFor(map.Tate));
    if (ctx.app.mode == ModeDoubleView)
        r.SetView();
}

void newMap(DocumentContext &ctx, const DefaultsReader &loadDefaults)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (table.mapCount >= MaxOpenMaps) {
        r.prompts().message(texts::tooManyMaps(MaxOpenMaps));
        return;
    }
    // The defaults come first: when they cannot be read nothing has changed yet.
    MapData staged;
    if (!loadDefaults || !loadDefaults(staged)) {
        r.prompts().message(texts::defaultsUnreadable());
        return;
    }
    staged.MaxFloor = 0;
    staged.NowFloor = 0;

    if (table.mapCount > 0)
        StoreMemoPane(table, r.memoPane());
    table.mapCount += 1;
    table.currentMap = table.mapCount;
    MapSlot &slot = table.current();
    slot.data = staged;
    // A slot used by a map before keeps none of its notes, on any level.
    for (Level &level : slot.levels)
        level.notes.clear();

    const bool sheets = r.InitSetting();
    r.SetPosition();
    r.SetPalet();
    ClearLevel(table, 0);
    r.DrawLevel();
    ShowMemoPane(table, r.memoPane());
    r.setLargeSteps(largeStepFor(slot.data.Yoko), largeStepFor(slot.data.Tate));
    r.addMapTab(texts::newMapTab());
    table.mapPath[table.newestSlot()].clear();
    if (ctx.app.mode == ModeNoMap || ctx.app.mode == 0)
        ctx.app.mode = ModeEdit;
    r.DrawModeIndicator();
    if (ctx.lifecycle)
        ctx.lifecycle->mapOpened(table.newestSlot());
    reportSheets(ctx, sheets);
}

bool clearLevelCommand(DocumentContext &ctx)
{
    EditorRoutines &r = ctx.routines;
    if (ctx.table.mapCount == 0 || !ctx.table.hasCurrent()) {
        r.prompts().message(texts::noMapShown());
        return false;
    }
    if (!r.prompts().question(texts::askClearLevel()))
        return false;
    ClearLevel(ctx.table, ctx.table.current().data.NowFloor);
    r.DrawLevel();
    return true;
}

bool showCurrentMap(DocumentContext &ctx)
{
    EditorRoutines &r = ctx.routines;
    const bool sheets = r.InitSetting();
    r.SetPalet();
    r.SetPosition();
    r.DrawLevel();
    ShowMemoPane(ctx.table, r.memoPane());
    r.SetView();
    return sheets;
}

namespace {
// The close question keeps its text; a map with unsaved work says so on a second line.
QString closeQuestion(DocumentContext &ctx)
{
    const QString line = ctx.lifecycle ? ctx.lifecycle->unsavedLine(ctx.table.currentSlot()) : QString();
    return line.isEmpty() ? texts::askCloseTab() : texts::askCloseTab() + QLatin1Char('\n') + line;
}
} // namespace

void closeCurrentMap(DocumentContext &ctx)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (!table.hasCurrent())
        return;
    if (!r.prompts().question(closeQuestion(ctx)))
        return;
    closeCurrentMapUnasked(ctx);
}

void closeCurrentMapUnasked(DocumentContext &ctx)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (!table.hasCurrent())
        return;
    const quint8 closing = table.currentMap;
    const int closingSlot = table.currentSlot();
    RemoveMapSlot(table, closing);
    if (ctx.lifecycle)
        ctx.lifecycle->mapClosed(closingSlot);
    r.removeMapTab(closing);
    table.mapCount -= 1;
    if (table.mapCount < table.currentMap)
        table.currentMap = table.mapCount;
    if (table.mapCount == 0) {
        // The memo pane keeps the closed map's text; palette and indicator stay as drawn.
        r.hideMapTabs();
        r.clearCanvas();
        ctx.app.mode = ModeNoMap;
        return;
    }
    r.selectMapTab(table.currentMap);
    reportSheets(ctx, showCurrentMap(ctx));
}

void switchToSelectedMap(DocumentContext &ctx)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (!table.hasCurrent())
        return;
    StoreMemoPane(table, r.memoPane());
    const int selected = r.selectedMapTab();
    if (selected < 1 || selected > table.mapCount)
        return;
    table.currentMap = quint8(selected);
    reportSheets(ctx, showCurrentMap(ctx));
}

void mapTabReleased(DocumentContext &ctx, int button)
{
    if (button == RightButton)
        closeCurrentMap(ctx);
    else if (button == LeftButton)
        switchToSelectedMap(ctx);
}

LevelMove levelMove(int shownLevel, int topLevel, int buttonIndex)
{
    LevelMove m{shownLevel, topLevel, false};
    switch (buttonIndex) {
    case LevelDownFive:
        m.shownLevel = shownLevel - 5 > 0 ? shownLevel - 5 : 0;
        break;
    case LevelDown:
        if (shownLevel > 0)
            m.shownLevel = shownLevel - 1;
        break;
    case LevelUp:
        if (shownLevel < topLevel) {
            m.shownLevel = shownLevel + 1;
        } else if (topLevel < MaxLevelIndex - 1 && shownLevel < MaxLevelIndex) {
            // A file may carry NowFloor above MaxFloor; the shown level never leaves the slot.
            m.shownLevel = shownLevel + 1;
            m.topLevel = topLevel + 1;
            m.added = true;
        }
        break;
    case LevelUpFive:
        m.shownLevel = shownLevel + 5 < topLevel ? shownLevel + 5 : topLevel;
        break;
    default:
        break;
    }
    return m;
}

void changeLevel(DocumentContext &ctx, int buttonIndex)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (!table.hasCurrent())
        return; // no map: the buttons stay enabled but have nothing to move
    StoreMemoPane(table, r.memoPane());
    MapData &map = table.current().data;
    const LevelMove m = levelMove(map.NowFloor, map.MaxFloor, buttonIndex);
    map.NowFloor = quint8(m.shownLevel);
    map.MaxFloor = quint8(m.topLevel);
    if (m.added)
        ClearLevel(table, map.MaxFloor);
    r.SetPosition();
    r.DrawLevel();
    ShowMemoPane(table, r.memoPane());
    r.SetView();
}

} // namespace tess
