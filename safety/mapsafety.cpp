#include "safety/mapsafety.h"

#include "core/texts.h"
#include "safety/backups.h"
#include "files/cutlast.h"

namespace tess {

MapSafety::MapSafety(const MapTable &table, const MemoText &pane, const QString &dataDir, WriteJobs &jobs)
    : m_table(table), m_dataDir(dataDir), m_keeper(table, pane, recoveryFolder(dataDir), jobs),
      m_now([] { return QDateTime::currentDateTime(); })
{
}

void MapSafety::mapOpened(int slot) { m_keeper.mapOpened(slot); }
void MapSafety::mapOpenedFrom(int slot, const ReadFrom &file) { m_keeper.mapOpened(slot, file); }
void MapSafety::mapSaved(int slot) { m_keeper.mapSaved(slot); }
void MapSafety::mapClosed(int slot) { m_keeper.mapClosed(slot); }

QString MapSafety::unsavedLine(int slot)
{
    if (!m_keeper.unsaved(slot))
        return QString();
    return texts::unsavedLine({mapTabCaption(m_table.mapPath[slot])});
}

bool MapSafety::keepPreviousFile(const QString &path) { return backupMapAndNotes(m_dataDir, path, m_now()); }

QString MapSafety::saveRecordFolder() const { return backupFolder(m_dataDir); }

QString MapSafety::exitQuestion() const
{
    const QStringList captions = m_keeper.unsavedCaptions();
    if (captions.isEmpty())
        return texts::askQuit();
    return texts::askQuit() + QLatin1Char('\n') + texts::unsavedLine(captions);
}

} // namespace tess
