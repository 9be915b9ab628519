/*
 * Fills a stamp from one stat call; an empty path or a failed call gives the default, exists
 * false.
 */
#include "files/diskstamp.h"

#include <QFile>
#include <sys/stat.h>

namespace tess {

DiskStamp stampOf(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return DiskStamp{true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     quint64(st.st_ino)};
}

} // namespace tess
