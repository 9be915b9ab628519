#include "files/textfile.h"

#include "files/cp932.h"
#include "files/fittedname.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tess {

namespace {

bool regularWithin(const struct stat &st, qint64 limit)
{
    return S_ISREG(st.st_mode) && st.st_size >= 0 && st.st_size <= limit;
}

// Closes the descriptor on every way out of the read.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Reads to the end, but one byte past the limit at most: a file that grew beyond it fails.
std::optional<QByteArray> readAllWithin(int fd, qint64 expected, qint64 limit, QByteArray reuse)
{
    const auto room = qsizetype(std::min(expected, limit) + 1);
    // Written in place only where no other holder could see it change.
    QByteArray bytes = reuse.isDetached() && reuse.capacity() >= room ? std::move(reuse) : QByteArray();
    bytes.resize(room);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > limit)
                return std::nullopt;
            bytes.resize(qsizetype(std::min<qint64>(qint64(used) * 2, limit + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        used += n;
    }
    if (used > limit)
        return std::nullopt;
    bytes.resize(used);
    return bytes;
}

// A file system that writes back later (a network share) reports a full disk or a failed
// device only here; commit() syncs too but does not look at the result. A system that cannot
// sync this kind of file is no failure.
bool syncedToDisk(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno == EINVAL || errno == EROFS || errno == ENOTSUP)
            return true;
        if (errno != EINTR)
            return false;
    }
    return true;
}

std::optional<QByteArray> readBytes(const QString &path, qint64 limit, bool followLinks, QByteArray reuse = {},
                                    unsigned *mode = nullptr)
{
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening, as opening a pipe waits for a writer; the non-blocking open
    // and the second look cover a file swapped for something else in between.
    struct stat before {};
    const int looked = followLinks ? ::stat(name.constData(), &before) : ::lstat(name.constData(), &before);
    if (looked != 0 || !regularWithin(before, limit))
        return std::nullopt;
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const FileDescriptor fd(::open(name.constData(), flags));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !regularWithin(opened, limit))
        return std::nullopt;
    if (mode)
        *mode = unsigned(opened.st_mode & 07777);
    return readAllWithin(fd.get(), opened.st_size, limit, std::move(reuse));
}

} // namespace

bool anythingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::optional<QByteArray> readFileBytes(const QString &path, qint64 limit)
{
    return readBytes(path, limit, true);
}

std::optional<QByteArray> readFileBytesInto(const QString &path, QByteArray reuse, qint64 limit)
{
    return readBytes(path, limit, true, std::move(reuse));
}

std::optional<QByteArray> readPlainFileBytes(const QString &path, qint64 limit)
{
    return readBytes(path, limit, false);
}

std::optional<FileCopy> readFileCopy(const QString &path, bool followLinks, qint64 limit)
{
    unsigned mode = 0;
    std::optional<QByteArray> bytes = readBytes(path, limit, followLinks, {}, &mode);
    if (!bytes)
        return std::nullopt;
    return FileCopy{std::move(*bytes), mode};
}

std::optional<QByteArray> encodeLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        const auto bytes = encodeCp932(line);
        if (!bytes)
            return std::nullopt;
        out += *bytes;
        out += "\r\n";
    }
    return out;
}

namespace {

// Every byte handed to the system, where a full disk or a size limit is seen, then synced.
bool writtenWhole(QFileDevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError
        && syncedToDisk(file.handle());
}

// QSaveFile names its temporary file after the target with ".XXXXXX" added, which a name
// near the file-name limit has no room for: such a file is written under a short temporary
// name of its own in the same folder, with the old file's permissions, and renamed over it.
constexpr qsizetype SaveFileSuffixBytes = 7;

bool roomForSaveFile(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).fileName()).size() + SaveFileSuffixBytes <= FileNameByteLimit;
}

bool writeAllTo(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return syncedToDisk(fd);
}

// The old file's permissions, when a file (or what a link leads to) lies at path.
std::optional<unsigned> modeOf(const QString &path)
{
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return std::nullopt;
    return unsigned(old.st_mode & 07777);
}

// Created as a new file would be (the system's umask applies), or with the mode given.
int createShortTemporary(const QString &folder, std::optional<unsigned> mode, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QFile::encodeName(QDir(folder).filePath(
            QStringLiteral(".tessarel-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd >= 0 && mode && ::fchmod(fd, mode_t(*mode)) != 0) {
            ::close(fd);
            ::unlink(name.constData());
            return -1;
        }
        return fd;
    }
    return -1;
}

// Written whole under a temporary name in path's folder, then renamed to path: the rename
// replaces the name itself, so a link there is replaced, never written through.
WriteError writeThroughShortName(const QString &path, const QByteArray &bytes, std::optional<unsigned> mode)
{
    QByteArray temporary;
    const int fd = createShortTemporary(QFileInfo(path).absolutePath(), mode, temporary);
    if (fd < 0)
        return WriteError::CannotWrite;
    const bool written = writeAllTo(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temporary.constData());
        return WriteError::CannotWrite;
    }
    return WriteError::None;
}

} // namespace

WriteError writeFileBytes(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return WriteError::CannotWrite;
    if (!roomForSaveFile(path))
        return writeThroughShortName(path, bytes, modeOf(path));
    QSaveFile file(path);
    // Unbuffered, so that every byte is handed to the system here: a buffered tail would go
    // out inside commit(), which does not look at that write's failure and would rename a
    // short file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteError::CannotWrite;
    if (!writtenWhole(file, bytes)) {
        file.cancelWriting();
        return WriteError::CannotWrite;
    }
    return file.commit() ? WriteError::None : WriteError::CannotWrite;
}

WriteError writeFileBytesAs(const QString &path, const QByteArray &bytes, std::optional<unsigned> mode)
{
    if (path.isEmpty())
        return WriteError::CannotWrite;
    return writeThroughShortName(path, bytes, mode);
}

WriteError writeTextFile(const QString &path, const QStringList &lines)
{
    const auto bytes = encodeLines(lines);
    if (!bytes)
        return WriteError::Unencodable;
    return writeFileBytes(path, *bytes);
}

} // namespace tess
