#include "safety/backups.h"

#include "files/fittedname.h"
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

// A copy of the file at from, when anything lies there, as name in folder.
bool copyIfThere(const QString &from, const QString &folder, const QString &name)
{
    if (!anythingAt(from))
        return true;
    const auto bytes = readFileBytes(from);
    return bytes && writeFileBytes(QDir(folder).filePath(name), *bytes) == WriteError::None;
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
    const auto bytes = readPlainFileBytes(from);
    if (!bytes)
        return false;
    const QString folder = backupFolder(dataDir);
    if (!QDir().mkpath(folder))
        return false;
    const QString to = QDir(folder).filePath(backupFileName(namedAs, QFileInfo(from).lastModified()));
    const QString notes = from + NotesExtension;
    const auto notesBytes = anythingAt(notes) ? readPlainFileBytes(notes) : std::optional<QByteArray>(QByteArray());
    if (!notesBytes || writeFileBytes(to, *bytes) != WriteError::None)
        return false;
    if (anythingAt(notes) && writeFileBytes(to + NotesExtension, *notesBytes) != WriteError::None) {
        QFile::remove(to);
        return false;
    }
    QFile::remove(notes);
    QFile::remove(from);
    removeOlderBackups(folder, namedAs);
    return true;
}

bool backupBeforeReplace(const QString &dataDir, const QString &mapPath, const QDateTime &when)
{
    const auto bytes = readFileBytes(mapPath);
    if (!bytes)
        return false;
    const QString folder = backupFolder(dataDir);
    if (!QDir().mkpath(folder))
        return false;
    if (writeFileBytes(QDir(folder).filePath(backupFileName(mapPath, when)), *bytes) != WriteError::None)
        return false;
    removeOlderBackups(folder, mapPath);
    return true;
}

bool backupMapAndNotes(const QString &dataDir, const QString &mapPath, const QDateTime &when)
{
    const QString folder = backupFolder(dataDir);
    if (!QDir().mkpath(folder))
        return false;
    const QString name = backupFileName(mapPath, when);
    if (!copyIfThere(mapPath, folder, name) || !copyIfThere(mapPath + NotesExtension, folder, name + NotesExtension))
        return false;
    // A backup of the same second replaced by this one keeps no notes that were not beside it.
    if (!anythingAt(mapPath + NotesExtension))
        QFile::remove(QDir(folder).filePath(name + NotesExtension));
    removeOlderBackups(folder, mapPath);
    return true;
}

} // namespace tess
