#include "files/loadsave.h"

#include "core/texts.h"
#include "files/cutlast.h"
#include "files/failuremessages.h"
#include "files/mapfile.h"
#include "files/notesbeside.h"
#include "files/notesfile.h"
#include "files/saverecord.h"
#include "files/stagedread.h"
#include "files/textfile.h"

#include <QFileInfo>
#include <utility>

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

// The slot holds the map as read: it is shown at the level asked for, and opens if the
// editor can take it.
FileOutcome takeStaged(MapSlot &slot, const StagedRead &read, const OpenAs &as, FormatMark *refusedAs,
                       QString *notesProblem)
{
    if (read.error != ReadError::None) {
        if (refusedAs)
            *refusedAs = read.refusedAs;
        return FileOutcome::Unreadable;
    }
    if (notesProblem)
        *notesProblem = read.notesProblem;
    if (as.shownLevel && *as.shownLevel >= 0 && *as.shownLevel <= slot.data.MaxFloor)
        slot.data.NowFloor = quint8(*as.shownLevel);
    return loadsInEditor(slot.data) ? FileOutcome::Done : FileOutcome::Failed;
}

// What an open gave, told to the user. The prompts are asked for only to tell something:
// the window draws a map it holds back (of several opened at once) before anything is told
// over it.
FileOutcome told(DocumentContext &ctx, FileOutcome outcome, FormatMark found, const QString &notesProblem)
{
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

// The map read from readPath into the lowest free slot opens as `as`.
FileOutcome openStaged(DocumentContext &ctx, const StagedRead &read, const QString &readPath, const OpenAs &as,
                       FormatMark *refusedAs, QString *notesProblem)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (table.mapCount > 0)
        StoreMemoPane(table, r.memoPane());
    if (const FileOutcome taken = takeStaged(table.mapSlots[table.mapCount], read, as, refusedAs, notesProblem);
        taken != FileOutcome::Done)
        return taken;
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
        ctx.lifecycle->mapOpenedFrom(table.newestSlot(), ReadFrom{readPath, read.fileBytes.size(), read.fileMark});
    return FileOutcome::Done;
}

// The buffer of the last map read, which the next read writes into: six maps opened at once
// would otherwise take six buffers of fresh pages, which the system hands out slowly. Only
// a buffer of an ordinary map's size is kept.
QByteArray &spareReadBuffer()
{
    static QByteArray spare;
    return spare;
}

constexpr qsizetype SpareReadBytes = qsizetype(8) << 20;

// What a save that replaces the notes before the map file changes, for the record that lets
// the next start put the notes back when the save is cut short between the two.
SaveRecord saveRecordOf(const QString &path, const QByteArray &mapBytes, const NotesBesideSave &notes)
{
    const std::optional<QByteArray> &written = notes.newBytes();
    // Whole paths: the next start may run in another folder.
    return SaveRecord{QFileInfo(path).absoluteFilePath(), contentMark(mapBytes),
                      {SideChange{QFileInfo(notes.path()).absoluteFilePath(), notes.oldBytes(),
                                  written ? std::optional<QByteArray>(contentMark(*written)) : std::nullopt}}};
}

// The questions before a file is replaced: the usual one, and whether to replace what another
// program wrote there since the map was read or saved. False when one was answered No.
bool replacingAgreed(DocumentContext &ctx, const QString &path)
{
    Prompts &prompts = ctx.routines.prompts();
    if (!prompts.question(texts::askOverwrite()))
        return false;
    return !ctx.lifecycle || !ctx.lifecycle->changedOnDisk(ctx.table.currentSlot(), path)
        || prompts.question(texts::askOverwriteChanged(QFileInfo(path).fileName()));
}

// The notes and then the map file, the record of the notes' change kept in between. False
// when something could not be written; oldFilesStay then tells whether the files on disk are
// still the old ones (the notes could not be put back).
bool writeNotesThenMap(DocumentContext &ctx, const QString &path, const QByteArray &bytes, NotesBesideSave &notes,
                       bool &oldFilesStay)
{
    oldFilesStay = true;
    SaveRecordFile record(ctx.lifecycle ? ctx.lifecycle->saveRecordFolder() : QString());
    if ((notes.changesFile() && !record.begin(saveRecordOf(path, bytes, notes))) || !notes.write())
        return false;
    if (writeFileBytes(path, bytes) != WriteError::None) {
        oldFilesStay = notes.putBack();
        return false;
    }
    return true;
}

} // namespace

FileOutcome openMapQuietly(DocumentContext &ctx, const QString &readPath, const OpenAs &as, FormatMark *refusedAs,
                           QString *notesProblem)
{
    MapTable &table = ctx.table;
    if (table.mapCount >= MaxOpenMaps)
        return FileOutcome::LimitReached;
    StagedRead read = readMapAndNotes(readPath, table.mapSlots[table.mapCount], std::exchange(spareReadBuffer(), {}));
    const FileOutcome outcome = openStaged(ctx, read, readPath, as, refusedAs, notesProblem);
    if (read.fileBytes.capacity() <= SpareReadBytes)
        spareReadBuffer() = std::move(read.fileBytes);
    return outcome;
}

FileOutcome LoadFile(DocumentContext &ctx, const QString &path)
{
    FormatMark found = FormatMark::Neither;
    QString notesProblem;
    const FileOutcome outcome = openMapQuietly(ctx, path, OpenAs{path, tabCaption(path), {}, {}}, &found, &notesProblem);
    return told(ctx, outcome, found, notesProblem);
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
    if (replacing && !replacingAgreed(ctx, path))
        return FileOutcome::Declined;
    StoreMemoPane(table, r.memoPane());
    TextFault fault;
    QByteArray bytes;
    NotesBesideSave notes(table.current(), path);
    if (mapFileBytes(table.current(), texts::editorVersion(), bytes, &fault) != WriteError::None) {
        r.prompts().message(saveFailedMessage(fault));
        return FileOutcome::Failed;
    }
    // A link or a folder where the notes go is neither written through nor removed.
    if (const QString refusal = notes.refusal(); !refusal.isEmpty()) {
        r.prompts().message(texts::saveFailed() + QLatin1Char('\n') + refusal);
        return FileOutcome::Failed;
    }
    // The old file and its notes are kept before anything replaces them; without their backup
    // no save goes on. The notes come first: when they fail, the map file stays as it was.
    const bool keeping = (replacing || notes.present()) && ctx.lifecycle;
    if (keeping && !ctx.lifecycle->keepPreviousFile(path)) {
        r.prompts().message(saveFailedMessage(fault));
        return FileOutcome::Failed;
    }
    // A save that fails and leaves the old files as they were needs no backup of them.
    if (bool oldFilesStay = true; !writeNotesThenMap(ctx, path, bytes, notes, oldFilesStay)) {
        if (keeping && oldFilesStay)
            ctx.lifecycle->previousFileStays(path);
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
