#include "safety/recoveryaside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tess {

namespace {

constexpr int FolderTries = 100;
constexpr int NameTries = 10000;

// The folder opened without following a link in its last part: -1 unless it is a real folder.
// Moving relative to it, the folder cannot be swapped for a link in between.
int openRealFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool takenIn(int dir, const QByteArray &name)
{
    struct stat st {};
    return ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// The first real folder among unreadable, unreadable-2, …, made when the name is free.
int openAsideFolder(const QString &folder)
{
    for (int n = 1; n <= FolderTries; ++n) {
        const QString name = n == 1 ? QStringLiteral("unreadable") : QStringLiteral("unreadable-%1").arg(n);
        const QString path = QDir(folder).filePath(name);
        QDir().mkdir(path); // fails harmlessly on anything already there, a link included
        const int dir = openRealFolder(path);
        if (dir >= 0)
            return dir;
    }
    return -1;
}

bool moveInto(int dir, const QString &path)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    QByteArray target = name;
    for (int n = 2; takenIn(dir, target); ++n) {
        if (n > NameTries)
            return false;
        target = name + '.' + QByteArray::number(n);
    }
    return ::renameat(AT_FDCWD, from.constData(), dir, target.constData()) == 0;
}

} // namespace

QString unreadableFolder(const QString &folder) { return QDir(folder).filePath(QStringLiteral("unreadable")); }

bool putAside(const QString &folder, const QString &path)
{
    const int dir = openAsideFolder(folder);
    if (dir < 0)
        return false;
    const bool moved = moveInto(dir, path);
    ::close(dir);
    return moved;
}

} // namespace tess
