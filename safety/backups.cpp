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

void removeOlderBackups(const QString &folder, const QString &mapPath)
{
    const QStringList backups = backupsOf(folder, mapPath);
    for (qsizetype i = 0; i + BackupsKept < backups.size(); ++i)
        QFile::remove(QDir(folder).filePath(backups[i]));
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
    if (writeFileBytes(to, *bytes) != WriteError::None)
        return false;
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

} // namespace tess
