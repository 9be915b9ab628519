#pragma once

#include "files/fileerror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tess {

// Upper bounds on what a reader takes in: a map file (and a first-version one) with long memos
// stays far below the first; the defaults and window settings are a few hundred bytes.
inline constexpr qint64 MapFileByteLimit = 64 * 1024 * 1024;
inline constexpr qint64 SmallFileByteLimit = 1024 * 1024;

// Whether anything lies at path, a link that leads nowhere included.
bool anythingAt(const QString &path);

// The whole file's bytes, or nothing when it cannot be opened or read, when it is not a
// regular file once links are resolved (a folder, a pipe, a device), or when it holds more
// than limit bytes. Never waits on a pipe or device and never reads past the limit.
std::optional<QByteArray> readFileBytes(const QString &path, qint64 limit = MapFileByteLimit);
// The same into the memory of `reuse` when no one else holds it and it has room: pages
// written before cost nothing, where the system hands out fresh ones slowly.
std::optional<QByteArray> readFileBytesInto(const QString &path, QByteArray reuse, qint64 limit = MapFileByteLimit);
// The same for a file of the editor's own that a link must never stand for: a symbolic link
// is not read, whatever it points to.
std::optional<QByteArray> readPlainFileBytes(const QString &path, qint64 limit = MapFileByteLimit);

// A file's bytes with its permissions, for a copy that may be read by no one its original
// keeps out.
struct FileCopy {
    QByteArray bytes;
    unsigned mode = 0; // the permission bits, as stat gives them
};
// readFileBytes (followLinks) or readPlainFileBytes with the mode of the file read.
std::optional<FileCopy> readFileCopy(const QString &path, bool followLinks, qint64 limit = MapFileByteLimit);

// Every line in CP932 followed by CR LF, or nothing when a character cannot be encoded.
std::optional<QByteArray> encodeLines(const QStringList &lines);

// Replaces the file as a whole through QSaveFile: on any failure the old file stays as it
// was. A write that fails at any byte (a full disk, a size limit, a failed device), the last
// ones and the sync to the disk included, is a failure, and nothing is renamed over the old
// file. A line CP932 cannot hold fails the write before the file is touched. Every whole file
// the programs write goes through here.
WriteError writeTextFile(const QString &path, const QStringList &lines);
WriteError writeFileBytes(const QString &path, const QByteArray &bytes);
// The same checks, the file written under a temporary name of its own in path's folder and
// renamed to path: a link at path is replaced by the file, never written through. The new
// file has the permissions mode, or a new file's (the umask applies) without one.
WriteError writeFileBytesAs(const QString &path, const QByteArray &bytes, std::optional<unsigned> mode);

} // namespace tess
