#pragma once

#include <QString>
#include <QtGlobal>

namespace tess {

// What a map's file looked like on disk when the editor last read or wrote it: enough to
// tell that another program has written it since, without reading it again.
struct DiskStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0; // the time of its last change, in nanoseconds
    quint64 inode = 0;     // a save that renames a new file over it gives it a new one

    bool operator==(const DiskStamp &) const = default;
};

// The file at path as it is now (followed where a link leads).
DiskStamp stampOf(const QString &path);

} // namespace tess
