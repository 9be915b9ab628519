#pragma once

#include "core/documentcommands.h"
#include "files/formatmark.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tess {

// How a load or a save ended, for the caller (file dialog, drop, plain save): the dialog stays
// open unless it is Done. Every outcome but Done has already been told to the user, except
// Declined, which was the user's own answer.
enum class FileOutcome {
    Done,
    Declined,     // the overwrite question was answered No: nothing written
    LimitReached, // six maps are open: the file was not opened
    Failed,       // reported as reading or saving failed; the table is as it was
    FolderNamed,  // the file dialog's name box names a folder: nothing read or written
    Unreadable,   // only from openMapQuietly: the file is not a map the reader takes
};

// Reads a map file into the lowest free slot and makes it the current map with a tab of its
// own. Nothing is counted, no tab or path is set until the whole file has been read and the
// map's tile sheets have loaded; on any failure the previous map's sheets are loaded again.
FileOutcome LoadFile(DocumentContext &ctx, const QString &path);

// What a map read from one file is opened as: the path it belongs to and its tab's caption,
// and optionally the level to show and the memo box's text (for a map brought back from a
// copy kept elsewhere).
struct OpenAs {
    QString mapPath;
    QString caption;
    std::optional<int> shownLevel;
    std::optional<QString> memoBoxText;
};

// LoadFile's steps, reading from readPath and opening the map as `as`, without telling the
// user anything: Unreadable, Failed and LimitReached leave the table, the tabs and the memo
// pane's text as they were (the pane's text has been stored into the current map). On
// Unreadable, refusedAs (when given) receives the format the file's bytes look like.
// The side files beside readPath are read too; what their readers refused or left out goes
// into sideProblems (when given), one message each for the caller to show.
FileOutcome openMapQuietly(DocumentContext &ctx, const QString &readPath, const OpenAs &as,
                           FormatMark *refusedAs = nullptr, QStringList *sideProblems = nullptr);

// Writes the current map to path, ".map" appended first unless it is there (path receives
// the extended name), and its side files beside it before it (sidefilessave.h). Asks before
// replacing a file, a second time when another program changed it since the map was read or
// saved, and lets the lifecycle keep the old one and its side files first (a refusal fails the
// save and the file stays); the old file stays whole when the write fails, and a save cut
// short between the side files and the map is put right at the next start (saverecord.h). A link
// or anything but a regular file where a side file goes fails the save, naming it, before
// anything is written. On success records the path, renames the tab and hides the file dialog.
FileOutcome SaveFile(DocumentContext &ctx, QString &path);

} // namespace tess
