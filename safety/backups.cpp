#include "safety/backups.h"

#include "files/fittedname.h"
#include "files/sidefiles.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tess {

namespace {

const QString StampFormat = QStringLiteral("yyyyMMddHHmmss");
const QString MapExtension = QStringLiteral(".map");

QString nameOf(const QString &mapPath)
{
    QString name = QFileInfo(mapPath).fileName();
    if (name.endsWith(MapExtension, Qt::CaseSensitive))
        name.chop(MapExtension.size());
    return name;
}

// A name at the file-name limit is cut to leave room for the stamp; the stamp's format has
// as many characters as every stamp.
QString backupStem(const QString &mapPath)
{
    return fittedStem(nameOf(mapPath), QLatin1Char('.') + StampFormat + MapExtension);
}

// Matches exactly this name's backups: another map whose name merely starts the same way
// ("a" and "a.b") keeps its own five.
QRegularExpression backupPattern(const QString &mapPath)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(backupStem(mapPath))
                              + QStringLiteral("\\.\\d{14}\\.map$"));
}

// A backup's map file or one of its side files, the stamp captured.
QRegularExpression stampPattern(const QString &mapPath)
{
    QStringList sides;
    for (const QString &suffix : sideFileSuffixes())
        sides << QRegularExpression::escape(suffix);
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(backupStem(mapPath))
                              + QStringLiteral("\\.(\\d{14})\\.map(?:") + sides.join(QLatin1Char('|'))
                              + QStringLiteral(")?$"));
}

// The stamps of this name's backups, map files and side files alike, oldest first: a backup
// of side files alone (a save beside notes with no map) counts as one of the five too.
QStringList backupStamps(const QString &folder, const QString &mapPath)
{
    const QRegularExpression pattern = stampPattern(mapPath);
    QStringList stamps;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (const auto match = pattern.match(name); match.hasMatch() && !stamps.contains(match.captured(1)))
            stamps << match.captured(1);
    stamps.sort();
    return stamps;
}

void removeOlderBackups(const QString &folder, const QString &mapPath)
{
    const QStringList stamps = backupStamps(folder, mapPath);
    const QString stem = backupStem(mapPath);
    for (qsizetype i = 0; i + BackupsKept < stamps.size(); ++i) {
        const QString name = stem + QLatin1Char('.') + stamps[i] + MapExtension;
        QFile::remove(QDir(folder).filePath(name));
        removeSideFilesAt(QDir(folder).filePath(name));
    }
}

// A backup file: the bytes with the permissions of the file they were read from, so that a
// backup can be read by no one the original keeps out.
bool writeCopy(const QString &to, const FileCopy &copy)
{
    return writeFileBytesAs(to, copy.bytes, copy.mode) == WriteError::None;
}

// What a backup of the map file takes: nothing when nothing lies there. It is read where the
// user's name leads; its side files only as regular files (sidefiles.h).
struct Taken {
    bool ok = true;
    std::optional<FileCopy> copy;
};

Taken takeMapFile(const QString &path)
{
    if (!anythingAt(path))
        return {};
    std::optional<FileCopy> copy = readFileCopy(path, true);
    return Taken{copy.has_value(), std::move(copy)};
}

// The map and its side files as the backup name in folder, all or none: when a side file
// cannot be written the map file is removed again, so that no half of a backup is counted
// among the ones kept. A backup of the same name keeps no side file that was not beside it.
bool writeWhole(const QString &folder, const QString &name, const Taken &map, const SideCopies &sides)
{
    const QString mapTo = QDir(folder).filePath(name);
    if (map.copy && !writeCopy(mapTo, *map.copy))
        return false;
    if (!writeSideCopies(mapTo, sides)) {
        if (map.copy)
            QFile::remove(mapTo);
        return false;
    }
    return true;
}

} // namespace

QString backupFolder(const QString &dataDir) { return QDir(dataDir).filePath(QStringLiteral("backup")); }

QString backupFileName(const QString &mapPath, const QDateTime &when)
{
    return backupStem(mapPath) + QLatin1Char('.') + when.toString(StampFormat) + MapExtension;
}

QStringList backupsOf(const QString &folder, const QString &mapPath)
{
    const QRegularExpression pattern = backupPattern(mapPath);
    QStringList names;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (pattern.match(name).hasMatch())
            names << name;
    return names; // the stamps sort as text in time order
}

bool moveIntoBackups(const QString &dataDir, const QString &namedAs, const QString &from)
{
    const std::optional<FileCopy> copy = readFileCopy(from, false);
    if (!copy)
        return false;
    const QString folder = backupFolder(dataDir);
    if (!QDir().mkpath(folder))
        return false;
    const SideCopies sides = takeSideFiles(from);
    if (!sides.ok
        || !writeWhole(folder, backupFileName(namedAs, QFileInfo(from).lastModified()), Taken{true, copy}, sides))
        return false;
    removeOwnSideFiles(from);
    QFile::remove(from);
    removeOlderBackups(folder, namedAs);
    return true;
}

bool backupBeforeReplace(const QString &dataDir, const QString &mapPath, const QDateTime &when)
{
    const std::optional<FileCopy> copy = readFileCopy(mapPath, true);
    if (!copy)
        return false;
    const QString folder = backupFolder(dataDir);
    if (!QDir().mkpath(folder))
        return false;
    if (!writeCopy(QDir(folder).filePath(backupFileName(mapPath, when)), *copy))
        return false;
    removeOlderBackups(folder, mapPath);
    return true;
}

std::optional<QString> keepMapAndSides(const QString &dataDir, const QString &mapPath, const QDateTime &when)
{
    const Taken map = takeMapFile(mapPath);
    const SideCopies sides = takeSideFiles(mapPath);
    if (!map.ok || !sides.ok)
        return std::nullopt;
    const QString folder = backupFolder(dataDir);
    const QString name = backupFileName(mapPath, when);
    if (!QDir().mkpath(folder) || !writeWhole(folder, name, map, sides))
        return std::nullopt;
    return name;
}

void dropBackup(const QString &dataDir, const QString &name)
{
    const QString path = QDir(backupFolder(dataDir)).filePath(name);
    QFile::remove(path);
    removeSideFilesAt(path);
}

void keepNewestBackups(const QString &dataDir, const QString &mapPath)
{
    removeOlderBackups(backupFolder(dataDir), mapPath);
}

bool backupMapAndSides(const QString &dataDir, const QString &mapPath, const QDateTime &when)
{
    if (!keepMapAndSides(dataDir, mapPath, when))
        return false;
    keepNewestBackups(dataDir, mapPath);
    return true;
}

} // namespace tess
