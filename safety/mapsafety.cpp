/*
 * Passes map events on to the recovery keeper and ties them to the backup of the file a save
 * replaces. A save calls keepPreviousFile first, then either mapSaved, which removes older
 * backups, or previousFileStays, which drops the new one. m_kept carries the backup between those
 * calls, so it serves one save at a time.
 */
#include "safety/mapsafety.h"

#include "core/texts.h"
#include "safety/backups.h"
#include "files/cutlast.h"

#include <utility>

namespace tess {

MapSafety::MapSafety(const MapTable &table, const MemoText &pane, const QString &dataDir, WriteJobs &jobs,
                     const MapIds &ids)
    : m_table(table), m_ids(ids), m_dataDir(dataDir), m_keeper(table, pane, recoveryFolder(dataDir), jobs, ids),
      m_now([] { return QDateTime::currentDateTime(); })
{
}

void MapSafety::mapOpened(int slot) { m_keeper.mapOpened(slot); }
void MapSafety::mapOpenedFrom(int slot, const ReadFrom &file) { m_keeper.mapOpened(slot, file); }
void MapSafety::mapSaved(int slot)
{
    // Emptied as it is read, so that a later report cannot act on this backup again.
    if (m_kept)
        keepNewestBackups(m_dataDir, std::exchange(m_kept, std::nullopt)->mapPath);
    m_keeper.mapSaved(slot);
}
// Told before the slots are put in order again: the slot still finds the closing map.
void MapSafety::mapClosed(int slot) { m_keeper.mapClosed(m_ids.idAt(slot)); }

// A map whose last copy failed would not come back after a crash: that comes first.
QString MapSafety::unsavedLine(int slot)
{
    m_keeper.collect();
    if (!m_keeper.unsaved(slot))
        return QString();
    const QString line = texts::unsavedLine({mapTabCaption(m_table.mapPath[slot])});
    return m_keeper.lastCopyFailed(slot) ? texts::copyMissingLine() + QLatin1Char('\n') + line : line;
}

bool MapSafety::keepPreviousFile(const QString &path)
{
    // Cleared before the attempt: if no backup can be made, nothing from an earlier save is left
    // for the later calls to remove.
    m_kept.reset();
    if (const std::optional<QString> name = keepMapAndSides(m_dataDir, path, m_now())) {
        m_kept = Kept{path, *name};
        return true;
    }
    return false;
}

void MapSafety::previousFileStays(const QString &path)
{
    // A failed save of another path leaves this backup on disk, though m_kept is emptied either
    // way.
    if (m_kept && m_kept->mapPath == path)
        dropBackup(m_dataDir, m_kept->name);
    m_kept.reset();
}

QString MapSafety::saveRecordFolder() const { return backupFolder(m_dataDir); }

QString MapSafety::exitQuestion()
{
    m_keeper.collect();
    const QStringList captions = m_keeper.unsavedCaptions();
    if (captions.isEmpty())
        return texts::askQuit();
    QString question = texts::askQuit() + QLatin1Char('\n');
    // One such map is enough: the line is added once, however many copies failed.
    for (int slot = 0; slot < m_table.mapCount; ++slot)
        if (m_keeper.unsaved(slot) && m_keeper.lastCopyFailed(slot)) {
            question += texts::copyMissingLine() + QLatin1Char('\n');
            break;
        }
    return question + texts::unsavedLine(captions);
}

} // namespace tess
