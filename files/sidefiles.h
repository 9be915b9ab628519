#pragma once

#include "core/mapstore.h"
#include "files/sideformat.h"
#include "files/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tess {

// A map file and the side files beside it (sideformat.h) are one unit: read, written, backed
// up, copied and removed together. Every place that treats the pair goes through here, and
// every kind of side file is listed in one table, in the order its files are written.
std::span<const SideFormat *const> sideFormats();
// The functions below take another list only in tests.
using SideFormats = std::span<const SideFormat *const>;

// NAME.map + suffix for each kind, in the table's order.
QStringList sideFilePathsOf(const QString &mapPath, SideFormats formats = sideFormats());
// What follows the map file's name in each side file's, in the table's order.
QStringList sideFileSuffixes();
// Whether path names one of the side files beside mapPath.
bool isSideFileOf(const QString &path, const QString &mapPath);

// What the user is told of a side file read with a map: the file and the message.
struct SideProblem {
    QString path;
    QString message;
};

// Reads a map with its side files into slot. readMap reads the map file and tells whether
// the map was taken; it runs beside the side files' first halves (the side files on the
// calling thread, which starts at once, the map on the pool). Without side files it runs
// alone. The slot keeps nothing of a side file of a map it held before; when readMap fails,
// nothing of the side files is taken either.
std::vector<SideProblem> readWithSideFiles(const QString &mapPath, MapSlot &slot, const std::function<bool()> &readMap,
                                           SideFormats formats = sideFormats());
// The side files beside mapPath into slot, whose map has been read.
std::vector<SideProblem> readSideFilesInto(const QString &mapPath, MapSlot &slot);

// The side files of a recovery copy at copyPath, written before the copy as a save writes
// them: plain files in the editor's own folder; a kind the slot holds nothing of has no file
// (one left by an earlier copy goes). False when one could not be written or removed.
bool writeCopySideFiles(const MapSlot &slot, const QString &copyPath);

// The side files beside a map file as they are, for a backup or a copy put aside: each one
// there is read as a regular file only (sidefile.h). ok is false when one is there and could
// not be read (a link, a folder, an unreadable file): nothing may then replace it.
struct SideCopies {
    bool ok = true;
    std::vector<std::optional<FileCopy>> files; // in the table's order; none: nothing there
};
SideCopies takeSideFiles(const QString &mapPath, SideFormats formats = sideFormats());
// Writes them beside the map file at mapTo, with their own permissions; a kind not among
// them loses a file left there from before. False when one could not be written: the ones
// this call wrote are removed again.
bool writeSideCopies(const QString &mapTo, const SideCopies &copies, SideFormats formats = sideFormats());
// Removes whatever lies at each side file's name beside mapPath (a backup's, a copy's).
void removeSideFilesAt(const QString &mapPath);
// Removes the regular side files beside a user's map file, never a link or anything else.
void removeOwnSideFiles(const QString &mapPath);

} // namespace tess
