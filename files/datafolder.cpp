#include "files/datafolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tess {

namespace {

// Tried rather than read from the permissions: a read-only mount or an access list says no
// to a write that the mode bits would allow.
bool canWriteIn(const QString &dir)
{
    if (!QFileInfo(dir).isDir())
        return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

} // namespace

QString writableDataDir(const QString &programDir)
{
    if (canWriteIn(programDir))
        return programDir;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return user;
}

} // namespace tess
