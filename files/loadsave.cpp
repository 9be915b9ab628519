#include "files/loadsave.h"

#include "core/texts.h"
#include "files/cutlast.h"
#include "files/failuremessages.h"
#include "files/mapfile.h"
#include "files/notesbeside.h"
#include "files/notesfile.h"
#include "files/textfile.h"

#include <QFileInfo>

namespace tess {

namespace {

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

// The notes beside the file, after it: a slot used by another map before keeps none of its
// notes. A refused notes file leaves the map without notes.
void readNotesIntoStaged(MapSlot &slot, const QString &readPath, QString *notesProblem)
{
    for (LevelNotes &notes : slot.notes)
        notes.clear();
    std::optional<NotesFileRead> read = readNotesFileAt(notesPathFor(readPath), slot.data);
    if (!read)
        return;
    if (!read->refused)
        slot.notes = std::move(read->notes);
    if (notesProblem)
        *notesProblem = read->problem;
}

FileOutcome readIntoStaged(DocumentContext &ctx, const QString &readPath, const OpenAs &as, FormatMark *refusedAs,
                           QByteArray &read, QString *notesProblem)
{
    MapSlot &slot = ctx.table.mapSlots[ctx.table.mapCount];
    if (readMapFileAt(readPath, slot, refusedAs, &read) != ReadError::None)
        return FileOutcome::Unreadable;
    readNotesIntoStaged(slot, readPath, notesProblem);
    if (as.shownLevel && *as.shownLevel >= 0 && *as.shownLevel <= slot.data.MaxFloor)
        slot.data.NowFloor = quint8(*as.shownLevel);
    return loadsInEditor(slot.data) ? FileOutcome::Done : FileOutcome::Failed;
}

} // namespace

FileOutcome openMapQuietly(DocumentContext &ctx, const QString &readPath, const OpenAs &as, FormatMark *refusedAs,
                           QString *notesProblem)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (table.mapCount >= MaxOpenMaps)
        return FileOutcome::LimitReached;
    if (table.mapCount > 0)
        StoreMemoPane(table, r.memoPane());
    QByteArray fileBytes;
    if (const FileOutcome read = readIntoStaged(ctx, readPath, as, refusedAs, fileBytes, notesProblem);
        read != FileOutcome::Done)
        return read;
    if (!loadSheetsOfStaged(ctx))
        return FileOutcome::Failed;

    // Counted and current from here on; InitSetting has run for it.
    r.SetPosition();
    r.SetPalet();
    r.DrawLevel();
    ctx.app.mode = ModeEdit;
    r.DrawModeIndicator();
    ShowMemoPane(table, r.memoPane());
    if (as.memoBoxText)
        r.memoPane().setMemoText(*as.memoBoxText);
    r.addMapTab(as.caption);
    table.mapPath[table.newestSlot()] = as.mapPath;
    r.hideFileDialog();
    if (ctx.lifecycle)
        ctx.lifecycle->mapOpenedFrom(table.newestSlot(), fileBytes);
    return FileOutcome::Done;
}

FileOutcome LoadFile(DocumentContext &ctx, const QString &path)
{
    FormatMark found = FormatMark::Neither;
    QString notesProblem;
    const FileOutcome outcome = openMapQuietly(ctx, path, OpenAs{path, tabCaption(path), {}, {}}, &found, &notesProblem);
    // The prompts are asked for only to tell something: the window draws a map it holds back
    // (of several opened at once) before anything is told over it.
    if (outcome == FileOutcome::Done && !notesProblem.isEmpty())
        ctx.routines.prompts().message(texts::notesReadFailed(notesProblem));
    if (outcome == FileOutcome::LimitReached)
        ctx.routines.prompts().message(texts::tooManyMaps(ctx.table.mapCount));
    // A file the reader refused: a first-version map gets a hint to convert it.
    if (outcome == FileOutcome::Unreadable)
        ctx.routines.prompts().message(readFailedMessage(found, FormatMark::Current));
    if (outcome == FileOutcome::Failed)
        ctx.routines.prompts().message(texts::readFailed());
    return outcome == FileOutcome::Unreadable ? FileOutcome::Failed : outcome;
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
    const bool replacing = QFileInfo::exists(path);
    if (replacing && !r.prompts().question(texts::askOverwrite()))
        return FileOutcome::Declined;
    StoreMemoPane(table, r.memoPane());
    TextFault fault;
    QByteArray bytes;
    NotesBesideSave notes(table.current(), path);
    // The old file and its notes are kept before anything replaces them; without their backup
    // no save goes on. The notes come first: when they fail, the map file stays as it was.
    if (mapFileBytes(table.current(), texts::editorVersion(), bytes, &fault) != WriteError::None
        || ((replacing || notes.present()) && ctx.lifecycle && !ctx.lifecycle->keepPreviousFile(path))
        || !notes.write()) {
        r.prompts().message(saveFailedMessage(fault));
        return FileOutcome::Failed;
    }
    if (writeFileBytes(path, bytes) != WriteError::None) {
        notes.putBack();
        r.prompts().message(saveFailedMessage(fault));
        return FileOutcome::Failed;
    }
    table.mapPath[table.currentSlot()] = path;
    r.setMapTabCaption(table.currentMap, tabCaption(path));
    r.hideFileDialog();
    if (ctx.lifecycle)
        ctx.lifecycle->mapSaved(table.currentSlot());
    return FileOutcome::Done;
}

} // namespace tess
