#pragma once

#include "files/fileerror.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tess {

// The files the editor keeps beside a map (NAME.map.notes, NAME.map.links) are its own: they
// are read and replaced only as regular files in the map's folder. A link standing in one's
// place is never read through, written through or removed; anything else there (a folder, a
// pipe) is left alone too. Every side file goes through here; which ones a map has is
// listed in sidefiles.h.
enum class SideFileKind {
    Absent,
    Regular,
    Link,  // a symbolic link, wherever it leads
    Other, // a folder, a pipe, a device
};

// What lies at path, the name itself looked at (a link is not followed).
SideFileKind sideFileKind(const QString &path);

// The side file's bytes: a regular file of limit bytes at most, never read through a link.
std::optional<QByteArray> readSideFile(const QString &path, qint64 limit);

// Replaces the side file at path, or makes it, keeping the old file's permissions. Refused
// (CannotWrite, nothing touched) unless nothing or a regular file lies there; the new file is
// renamed into place, so even a link put there meanwhile is replaced, never written through.
WriteError writeSideFile(const QString &path, const QByteArray &bytes);

// Removes a regular side file. True when no side file is left there; a link or anything else
// that lies there stays, and is false.
bool removeSideFile(const QString &path);

// What a save says below "保存に失敗しました" when a side file it must replace or remove is not a
// regular file: the name and what lies there. Empty when the save may go on.
QString sideFileRefusal(const QString &path);

} // namespace tess
