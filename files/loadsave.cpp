#include "files/loadsave.h"

#include "core/texts.h"
#include "files/cutlast.h"
#include "files/failuremessages.h"
#include "files/mapfile.h"

#include <QFileInfo>

namespace tess {

namespace {

FileOutcome loadFailed(EditorRoutines &r)
{
    r.prompts().message(texts::readFailed());
    return FileOutcome::Failed;
}

// A file the reader refused: a first-version map gets a hint to convert it.
FileOutcome unreadable(EditorRoutines &r, const QString &path)
{
    r.prompts().message(readFailedMessage(path, FormatMark::Current));
    return FileOutcome::Failed;
}

// Makes slot mapCount current just long enough for InitSetting to load its sheets. On
// failure the table is put back and the map that was current gets its own sheets again.
bool loadSheetsOfStaged(DocumentContext &ctx)
{
    MapTable &table = ctx.table;
    const quint8 count = table.mapCount;
    const quint8 current = table.currentMap;
    table.mapCount = quint8(count + 1);
    table.currentMap = table.mapCount;
    if (ctx.routines.InitSetting())
        return true;
    table.mapCount = count;
    table.currentMap = current;
    if (table.hasCurrent())
        ctx.routines.InitSetting();
    return false;
}

} // namespace

FileOutcome LoadFile(DocumentContext &ctx, const QString &path)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (table.mapCount >= MaxOpenMaps) {
        r.prompts().message(texts::tooManyMaps(table.mapCount));
        return FileOutcome::LimitReached;
    }
    if (table.mapCount > 0)
        StoreMemoPane(table, r.memoPane());

    MapSlot &slot = table.mapSlots[table.mapCount];
    if (readMapFileAt(path, slot) != ReadError::None)
        return unreadable(r, path);
    if (!loadsInEditor(slot.data))
        return loadFailed(r);
    if (!loadSheetsOfStaged(ctx))
        return loadFailed(r);

    // Counted and current from here on; InitSetting has run for it.
    r.SetPosition();
    r.SetPalet();
    r.DrawLevel();
    ctx.app.mode = ModeEdit;
    r.DrawModeIndicator();
    ShowMemoPane(table, r.memoPane());
    r.addMapTab(tabCaption(path));
    table.mapPath[table.mapCount - 1] = path;
    r.hideFileDialog();
    return FileOutcome::Done;
}

FileOutcome SaveFile(DocumentContext &ctx, QString &path)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    path = withMapExtension(path);
    if (!table.hasCurrent()) {
        r.prompts().message(texts::noMapToSave());
        return FileOutcome::Failed;
    }
    if (QFileInfo::exists(path) && !r.prompts().question(texts::askOverwrite()))
        return FileOutcome::Declined;
    StoreMemoPane(table, r.memoPane());
    TextFault fault;
    if (writeMapFile(path, table.current(), texts::editorVersion(), &fault) != WriteError::None) {
        r.prompts().message(saveFailedMessage(fault));
        return FileOutcome::Failed;
    }
    table.mapPath[table.currentMap - 1] = path;
    r.setMapTabCaption(table.currentMap, tabCaption(path));
    r.mapSaved(table.currentMap);
    r.hideFileDialog();
    return FileOutcome::Done;
}

} // namespace tess
