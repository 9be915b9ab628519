#include "files/textfile.h"

#include "files/cp932.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
std::optional<QByteArray> readAllWithin(int fd, qint64 expected, qint64 limit)
{
    QByteArray bytes;
    bytes.resize(qsizetype(std::min(expected, limit) + 1));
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

std::optional<QByteArray> readBytes(const QString &path, qint64 limit, bool followLinks)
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
    return readAllWithin(fd.get(), opened.st_size, limit);
}

} // namespace

std::optional<QByteArray> readFileBytes(const QString &path, qint64 limit)
{
    return readBytes(path, limit, true);
}

std::optional<QByteArray> readPlainFileBytes(const QString &path, qint64 limit)
{
    return readBytes(path, limit, false);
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

WriteError writeFileBytes(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return WriteError::CannotWrite;
    QSaveFile file(path);
    // Unbuffered, so that every byte is handed to the system here, where a full disk or a
    // size limit is seen: a buffered tail would go out inside commit(), which does not look at
    // that write's failure and would rename a short file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteError::CannotWrite;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError
        || !syncedToDisk(file.handle())) {
        file.cancelWriting();
        return WriteError::CannotWrite;
    }
    return file.commit() ? WriteError::None : WriteError::CannotWrite;
}

WriteError writeTextFile(const QString &path, const QStringList &lines)
{
    const auto bytes = encodeLines(lines);
    if (!bytes)
        return WriteError::Unencodable;
    return writeFileBytes(path, *bytes);
}

} // namespace tess
