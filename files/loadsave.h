#pragma once

#include "core/documentcommands.h"

#include <QString>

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
};

// Reads a map file into the lowest free slot and makes it the current map with a tab of its
// own. Nothing is counted, no tab or path is set until the whole file has been read and the
// map's tile sheets have loaded; on any failure the previous map's sheets are loaded again.
FileOutcome LoadFile(DocumentContext &ctx, const QString &path);

// Writes the current map to path, ".map" appended first unless it is there (path receives
// the extended name). Asks before replacing a file; the old file stays whole when the write
// fails. On success records the path, renames the tab and hides the file dialog.
FileOutcome SaveFile(DocumentContext &ctx, QString &path);

} // namespace tess
