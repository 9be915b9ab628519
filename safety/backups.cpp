#include "safety/backups.h"

#include "files/fittedname.h"
#include "files/sidefile.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tess {

namespace {

const QString StampFormat = QStringLiteral("yyyyMMddHHmmss");
const QString MapExtension = QStringLiteral(".map");
const QString NotesExtension = QStringLiteral(".notes");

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

// The stamps of this name's backups, map files and notes files alike, oldest first: a backup
// of notes alone (a save beside a notes file with no map) counts as one of the five too.
QStringList backupStamps(const QString &folder, const QString &mapPath)
{
    const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(backupStem(mapPath))
                                     + QStringLiteral("\\.(\\d{14})\\.map(?:\\.notes)?$"));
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
        QFile::remove(QDir(folder).filePath(name + NotesExtension));
    }
}

// A backup file: the bytes with the permissions of the file they were read from, so that a
// backup can be read by no one the original keeps out.
bool writeCopy(const QString &to, const FileCopy &copy)
{
    return writeFileBytesAs(to, copy.bytes, copy.mode) == WriteError::None;
}

// What a backup of one file takes: nothing when nothing lies there. A map file is read where
// the user's name leads; a side file only as a regular file (sidefile.h): a link or anything
// else beside the map fails the backup.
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

Taken takeSideFile(const QString &path)
{
    switch (sideFileKind(path)) {
    case SideFileKind::Absent:
        return {};
    case SideFileKind::Regular:
        if (std::optional<FileCopy> copy = readFileCopy(path, false))
            return Taken{true, std::move(copy)};
        break;
    case SideFileKind::Link:
    case SideFileKind::Other:
        break;
    }
    return Taken{false, std::nullopt};
}

// The map and its notes as the backup name in folder, both or neither: when the second
// cannot be written the first is removed again, so that no half of a backup is counted
// among the ones kept. A backup of the same name keeps no notes that were not beside it.
bool writeWhole(const QString &folder, const QString &name, const Taken &map, const Taken &notes)
{
    const QString mapTo = QDir(folder).filePath(name);
    const QString notesTo = mapTo + NotesExtension;
    if (map.copy && !writeCopy(mapTo, *map.copy))
        return false;
    if (notes.copy && !writeCopy(notesTo, *notes.copy)) {
        if (map.copy)
            QFile::remove(mapTo);
        return false;
    }
    if (!notes.copy)
        QFile::remove(notesTo);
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
    const Taken notes = takeSideFile(from + NotesExtension);
    if (!notes.ok
        || !writeWhole(folder, backupFileName(namedAs, QFileInfo(from).lastModified()), Taken{true, copy}, notes))
        return false;
    removeSideFile(from + NotesExtension);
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

std::optional<QString> keepMapAndNotes(const QString &dataDir, const QString &mapPath, const QDateTime &when)
{
    const Taken map = takeMapFile(mapPath);
    const Taken notes = takeSideFile(mapPath + NotesExtension);
    if (!map.ok || !notes.ok)
        return std::nullopt;
    const QString folder = backupFolder(dataDir);
    const QString name = backupFileName(mapPath, when);
    if (!QDir().mkpath(folder) || !writeWhole(folder, name, map, notes))
        return std::nullopt;
    return name;
}

void dropBackup(const QString &dataDir, const QString &name)
{
    const QString path = QDir(backupFolder(dataDir)).filePath(name);
    QFile::remove(path);
    QFile::remove(path + NotesExtension);
}

void keepNewestBackups(const QString &dataDir, const QString &mapPath)
{
    removeOlderBackups(backupFolder(dataDir), mapPath);
}

bool backupMapAndNotes(const QString &dataDir, const QString &mapPath, const QDateTime &when)
{
    if (!keepMapAndNotes(dataDir, mapPath, when))
        return false;
    keepNewestBackups(dataDir, mapPath);
    return true;
}

} // namespace tess
