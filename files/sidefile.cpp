/*
 * Reads, replaces and removes the single files kept beside a map, letting what lies at the name
 * decide. Replacing and removing first look at the name with lstat, so a symbolic link is seen as
 * itself, and both go ahead only for a regular file or an empty place. No state is kept between
 * calls: each one looks at the disk afresh.
 */
#include "files/sidefile.h"

#include "core/texts.h"
#include "files/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tess {

namespace {

// Nothing comes back for an empty path and for every lstat failure alike, and sideFileKind then
// says Absent.
std::optional<struct stat> lookAt(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

} // namespace

SideFileKind sideFileKind(const QString &path)
{
    const std::optional<struct stat> st = lookAt(path);
    if (!st)
        return SideFileKind::Absent;
    if (S_ISLNK(st->st_mode))
        return SideFileKind::Link;
    return S_ISREG(st->st_mode) ? SideFileKind::Regular : SideFileKind::Other;
}

std::optional<QByteArray> readSideFile(const QString &path, qint64 limit) { return readPlainFileBytes(path, limit); }

WriteError writeSideFile(const QString &path, const QByteArray &bytes)
{
    const std::optional<struct stat> st = lookAt(path);
    if (st && !S_ISREG(st->st_mode))
        return WriteError::CannotWrite;
    // The mask drops the file type and keeps the permission bits: 0100640 becomes 0640.
    return writeFileBytesAs(path, bytes, st ? std::optional<unsigned>(st->st_mode & 07777) : std::nullopt);
}

bool removeSideFile(const QString &path)
{
    switch (sideFileKind(path)) {
    case SideFileKind::Absent:
        return true;
    case SideFileKind::Regular:
        // ENOENT means the file went away between the look and the unlink, which is the result
        // wanted.
        return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
    case SideFileKind::Link:
    case SideFileKind::Other:
        break;
    }
    return false;
}

QString sideFileRefusal(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    switch (sideFileKind(path)) {
    case SideFileKind::Absent:
    case SideFileKind::Regular:
        break;
    case SideFileKind::Link:
        return texts::sideFileIsLink(name);
    case SideFileKind::Other:
        return texts::sideFileNotAFile(name);
    }
    return QString();
}

} // namespace tess
