#include "files/loadsave.h"

#include "core/texts.h"
#include "files/cutlast.h"
#include "files/failuremessages.h"
#include "files/mapfile.h"
#include "files/saverecord.h"
#include "files/sidefilessave.h"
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
                       QStringList *sideProblems)
{
    if (read.error != ReadError::None) {
        if (refusedAs)
            *refusedAs = read.refusedAs;
        return FileOutcome::Unreadable;
    }
    if (sideProblems)
        *sideProblems = read.sideProblems;
    if (as.shownLevel && *as.shownLevel >= 0 && *as.shownLevel <= slot.data.MaxFloor)
        slot.data.NowFloor = quint8(*as.shownLevel);
    return loadsInEditor(slot.data) ? FileOutcome::Done : FileOutcome::Failed;
}

// What an open gave, told to the user. The prompts are asked for only to tell something:
// the window draws a map it holds back (of several opened at once) before anything is told
// over it.
FileOutcome told(DocumentContext &ctx, FileOutcome outcome, FormatMark found, const QStringList &sideProblems)
{
    if (outcome == FileOutcome::Done)
        for (const QString &problem : sideProblems)
            ctx.routines.prompts().message(problem);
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
                       FormatMark *refusedAs, QStringList *sideProblems)
{
    MapTable &table = ctx.table;
    EditorRoutines &r = ctx.routines;
    if (table.mapCount > 0)
        StoreMemoPane(table, r.memoPane());
    if (const FileOutcome taken = takeStaged(table.mapSlots[table.mapCount], read, as, refusedAs, sideProblems);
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

// What a save that replaces side files before the map file changes, for the record that lets
// the next start put them back when the save is cut short in between.
SaveRecord saveRecordOf(const QString &path, const QByteArray &mapBytes, const SideFilesSave &sides)
{
    // Whole paths: the next start may run in another folder.
    return SaveRecord{QFileInfo(path).absoluteFilePath(), contentMark(mapBytes), sides.changes()};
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

// The side files and then the map file, the record of their change kept in between. False
// when something could not be written; oldFilesStay then tells whether the files on disk are
// still the old ones (the side files could not be put back).
bool writeSidesThenMap(DocumentContext &ctx, const QString &path, const QByteArray &bytes, SideFilesSave &sides,
                       bool &oldFilesStay)
{
    oldFilesStay = true;
    SaveRecordFile record(ctx.lifecycle ? ctx.lifecycle->saveRecordFolder() : QString());
    if ((sides.changesFiles() && !record.begin(saveRecordOf(path, bytes, sides))) || !sides.write(oldFilesStay))
        return false;
    if (writeFileBytes(path, bytes) != WriteError::None) {
        oldFilesStay = sides.putBack();
        return false;
    }
    return true;
}

} // namespace

FileOutcome openMapQuietly(DocumentContext &ctx, const QString &readPath, const OpenAs &as, FormatMark *refusedAs,
                           QStringList *sideProblems)
{
    MapTable &table = ctx.table;
    if (table.mapCount >= MaxOpenMaps)
        return FileOutcome::LimitReached;
    StagedRead read = readMapAndSides(readPath, table.mapSlots[table.mapCount], std::exchange(spareReadBuffer(), {}));
    const FileOutcome outcome = openStaged(ctx, read, readPath, as, refusedAs, sideProblems);
    if (read.fileBytes.capacity() <= SpareReadBytes)
        spareReadBuffer() = std::move(read.fileBytes);
    return outcome;
}

FileOutcome LoadFile(DocumentContext &ctx, const QString &path)
{
    FormatMark found = FormatMark::Neither;
    QStringList sideProblems;
    const FileOutcome outcome = openMapQuietly(ctx, path, OpenAs{path, tabCaption(path), {}, {}}, &found, &sideProblems);
    return told(ctx, outcome, found, sideProblems);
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
    SideFilesSave sides(table.current(), path);
    if (mapFileBytes(table.current(), texts::editorVersion(), bytes, &fault) != WriteError::None) {
        r.prompts().message(saveFailedMessage(fault));
        return FileOutcome::Failed;
    }
    // A link or a folder where a side file goes is neither written through nor removed.
    if (const QString refusal = sides.refusal(); !refusal.isEmpty()) {
        r.prompts().message(texts::saveFailed() + QLatin1Char('\n') + refusal);
        return FileOutcome::Failed;
    }
    // The old file and its side files are kept before anything replaces them; without their
    // backup no save goes on. The side files come first: when they fail, the map file stays.
    const bool keeping = (replacing || sides.present()) && ctx.lifecycle;
    if (keeping && !ctx.lifecycle->keepPreviousFile(path)) {
        r.prompts().message(saveFailedMessage(fault));
        return FileOutcome::Failed;
    }
    // A save that fails and leaves the old files as they were needs no backup of them.
    if (bool oldFilesStay = true; !writeSidesThenMap(ctx, path, bytes, sides, oldFilesStay)) {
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
