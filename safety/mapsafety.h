#pragma once

#include "core/maplifecycle.h"
#include "safety/recoverykeeper.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace tess {

// What keeps the user's work safe beside the commands: the recovery copies of unsaved maps,
// the second line of questions about losing them, and the backup of a file a save replaces.
class MapSafety : public MapLifecycle {
public:
    // dataDir holds recovery/ and backup/; the copies are written by jobs; ids tells which map
    // is in which slot, and outlives the safety.
    MapSafety(const MapTable &table, const MemoText &pane, const QString &dataDir, WriteJobs &jobs,
              const MapIds &ids = slotsAsIds());

    void mapOpened(int slot) override;
    void mapOpenedFrom(int slot, const ReadFrom &file) override;
    void mapSaved(int slot) override;
    // Told while the slot still holds the closing map's id.
    void mapClosed(int slot) override;
    QString unsavedLine(int slot) override;
    bool keepPreviousFile(const QString &path) override;
    void previousFileStays(const QString &path) override;
    QString saveRecordFolder() const override;

    // The exit question: its own text, and a second line when any map has unsaved work (a
    // line before it when such a map's last copy failed). So the close question too.
    QString exitQuestion();

    RecoveryKeeper &keeper() { return m_keeper; }
    QString recoveryFolderPath() const { return m_keeper.session().folder(); }
    // The clock that names backups; the present time unless replaced.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    const MapTable &m_table;
    const MapIds &m_ids;
    QString m_dataDir;
    RecoveryKeeper m_keeper;
    std::function<QDateTime()> m_now;
    // The backup the save under way made, and of which file: older ones go once it is saved.
    struct Kept {
        QString mapPath;
        QString name;
    };
    std::optional<Kept> m_kept;
};

} // namespace tess
