#include "safety/recoverystart.h"

#include "core/constants.h"
#include "core/memopane.h"
#include "core/texts.h"
#include "files/mapfile.h"
#include "files/sidefiles.h"
#include "safety/recoverysession.h"
#include "files/textfile.h"
#include "safety/backups.h"
#include "safety/recoveryaside.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace tess {

namespace {

QString copyTimeText(const QString &copyPath)
{
    return QFileInfo(copyPath).lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

const QRegularExpression SessionFile(QStringLiteral("^([A-Za-z0-9_]+)(?:\\.lock|\\.index|-\\d+\\.map)$"));

QStringList sessionIds(const QString &folder, const QString &ownId)
{
    QSet<QString> ids;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const auto match = SessionFile.match(name);
        if (match.hasMatch() && match.captured(1) != ownId)
            ids.insert(match.captured(1));
    }
    QStringList sorted(ids.begin(), ids.end());
    sorted.sort(); // ids begin with their start time
    return sorted;
}

QStringList copiesOf(const QString &folder, const QString &id)
{
    const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(id) + QStringLiteral("-\\d+\\.map$"));
    QStringList paths;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (pattern.match(name).hasMatch())
            paths << QDir(folder).filePath(name);
    return paths;
}

// The copy read into a scratch slot: a regular file of its own, never one a link points to.
bool readable(const QString &path, MapSlot &scratch)
{
    const auto bytes = readPlainFileBytes(path);
    return bytes && readMapFile(*bytes, scratch) == ReadError::None && scratch.data.NowFloor <= MaxLevelIndex;
}

// Whether anything lies at path, a link that points nowhere too.
bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The entries of a readable index, taken out of unnamed as they are met.
void scanNamed(const QString &folder, const QString &id, const ScreenedEntries &screened, QStringList &unnamed,
               MapSlot &scratch, RecoveryScan &scan)
{
    for (const QString &name : screened.refused)
        if (const QString path = QDir(folder).filePath(name); unnamed.removeOne(path))
            scan.unreadable << path;
    for (const RecoveryEntry &entry : screened.offered) {
        const QString path = QDir(folder).filePath(entry.copyFile);
        if (!unnamed.removeOne(path))
            continue; // named but gone
        if (readable(path, scratch))
            scan.readable << FoundCopy{id, path, entry};
        else
            scan.unreadable << path;
    }
}

void scanSession(const QString &folder, const QString &id, MapSlot &scratch, RecoveryScan &scan)
{
    QStringList unnamed = copiesOf(folder, id);
    const QString indexPath = QDir(folder).filePath(id + QStringLiteral(".index"));
    if (present(indexPath)) {
        const auto bytes = readPlainFileBytes(indexPath);
        const auto entries = bytes ? readRecoveryIndex(*bytes) : std::nullopt;
        if (entries)
            scanNamed(folder, id, screenRecoveryEntries(*entries), unnamed, scratch, scan);
        else
            scan.unreadable << indexPath; // its copies are still worth offering, as new maps
    }
    for (const QString &path : unnamed) {
        if (!readable(path, scratch)) {
            scan.unreadable << path;
            continue;
        }
        const int level = scratch.data.NowFloor;
        scan.readable << FoundCopy{id, path, RecoveryEntry{QFileInfo(path).fileName(), QString(), texts::newMapTab(),
                                                            level, memoToBoxText(scratch.levels[level].memo)}};
    }
}

// One line for each of the first count copies: the file it will be saved to (its tab caption
// when it has none) and when the copy was written.
QStringList restoreLines(const QList<FoundCopy> &copies, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const RecoveryEntry &e = copies[i].entry;
        lines << texts::restoreLine(e.mapPath.isEmpty() ? e.caption : e.mapPath, copyTimeText(copies[i].copyPath));
    }
    return lines;
}

// The maps it would open, then where いいえ puts the copies, so that no answer looks like a loss.
QString restoreQuestion(const QList<FoundCopy> &copies, int count, const QString &backupDataDir)
{
    const QString question = texts::askRestore(restoreLines(copies, count));
    if (backupDataDir.isEmpty())
        return question;
    return question + QLatin1Char('\n') + texts::restoreDeclinedLines(QDir::toNativeSeparators(backupFolder(backupDataDir)));
}

// Declined copies are still the user's work: each goes into backup/ under its map's name.
void keepDeclined(const QList<FoundCopy> &copies, const QString &backupDataDir, QStringList &aside)
{
    for (const FoundCopy &copy : copies) {
        const QString name = copy.entry.mapPath.isEmpty() ? copy.entry.caption : copy.entry.mapPath;
        if (backupDataDir.isEmpty() || !moveIntoBackups(backupDataDir, name, copy.copyPath))
            aside << copy.copyPath;
    }
}

// Side files of a session whose copy is gone (an editor stopped between writing a copy's
// side files and the copy itself): nothing is left that they belong to.
void removeStraySideFiles(const QString &folder, const QString &id)
{
    for (const QString &suffix : sideFileSuffixes()) {
        const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(id)
                                         + QStringLiteral("-\\d+\\.map") + QRegularExpression::escape(suffix)
                                         + QLatin1Char('$'));
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name)) {
            const QString path = QDir(folder).filePath(name);
            if (pattern.match(name).hasMatch() && !present(path.chopped(suffix.size())))
                QFile::remove(path);
        }
    }
}

// A session with nothing left to offer loses its index and its lock.
void closeEmptySessions(const QString &folder, RecoveryScan &scan)
{
    for (const QString &id : scan.staleSessions)
        removeStraySideFiles(folder, id);
    for (const QString &id : scan.staleSessions)
        if (copiesOf(folder, id).isEmpty())
            QFile::remove(QDir(folder).filePath(id + QStringLiteral(".index")));
    scan.locks.clear(); // unlocking removes each lock file
}

} // namespace

RecoveryScan scanRecoveryFolder(const QString &folder, const QString &ownId)
{
    RecoveryScan scan;
    if (!QFileInfo(folder).isDir())
        return scan;
    std::unique_ptr<MapSlot> scratch;
    for (const QString &id : sessionIds(folder, ownId)) {
        auto lock = takeOverLock(QDir(folder).filePath(id + QStringLiteral(".lock")));
        if (!lock)
            continue; // its editor is still running
        if (!scratch)
            scratch = std::make_unique<MapSlot>();
        scan.locks.push_back(std::move(lock));
        scan.staleSessions << id;
        scanSession(folder, id, *scratch, scan);
    }
    return scan;
}

RecoveryPlan planRecovery(int readable, int unreadable, int freeSlots)
{
    RecoveryPlan plan;
    plan.ask = readable > 0;
    plan.restore = qMin(readable, qMax(freeSlots, 0));
    plan.tooMany = readable > plan.restore;
    plan.reportUnreadable = unreadable > 0;
    return plan;
}

void offerRecovery(const QString &folder, const QString &ownId, RecoveryActions &actions)
{
    RecoveryScan scan = scanRecoveryFolder(folder, ownId);
    const RecoveryPlan plan = planRecovery(int(scan.readable.size()), int(scan.unreadable.size()), actions.freeSlots());
    QStringList aside = scan.unreadable;
    if (plan.ask && actions.prompts.question(restoreQuestion(scan.readable, plan.restore, actions.backupDataDir))) {
        QStringList opened;
        for (int i = 0; i < plan.restore; ++i)
            (actions.open(scan.readable[i]) ? opened : aside) << scan.readable[i].copyPath;
        actions.adopt(); // this editor's copies of them are on disk before the old ones go
        for (const QString &path : opened) {
            removeSideFilesAt(path);
            QFile::remove(path);
        }
        if (plan.tooMany)
            actions.prompts.message(texts::tooManyMaps(MaxOpenMaps));
    } else if (plan.ask) {
        keepDeclined(scan.readable, actions.backupDataDir, aside);
    }
    for (const QString &path : aside) {
        putAside(folder, path);
        for (const QString &side : sideFilePathsOf(path))
            if (present(side))
                putAside(folder, side);
    }
    if (!aside.isEmpty())
        actions.prompts.message(texts::readFailed());
    closeEmptySessions(folder, scan);
}

} // namespace tess
