#pragma once

#include "core/mapids.h"
#include "core/mapstore.h"
#include "core/permap.h"
#include "core/readfrom.h"
#include "core/memopane.h"
#include "safety/recoveryindex.h"
#include "safety/recoverysession.h"
#include "safety/writejobs.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tess {

// Why a recovery copy could not be written.
enum class CopyFailure {
    None,
    NoFolder,    // recovery/ cannot be made or locked
    CannotHold,  // the map cannot be written as a file (a character or code it cannot hold)
    CannotWrite, // the file could not be written to its last byte (a full disk, no permission)
};

// What the window tells of the copies: a map's copy failed (once, at the first failure of a
// run of them), its copy is written again, or a map whose copy failed needs none any more
// (saved, closed or back at its saved state) and no other map's copy is failing.
struct CopyNotice {
    enum class Kind { Failed, Written, Over };
    Kind kind;
    QString text; // in the user's words; empty for Over
};

// Keeps a recovery copy of every open map with unsaved work, and knows which maps have it.
// A map has unsaved work when its history is not at its saved state, when a memo (or the memo
// box's text for the shown level of the current map) differs from what was last loaded or
// saved, or when it was brought back from a copy and not saved since.
//
// Each tick writes the copy of every such map that changed since its last copy, and the index,
// from a worker thread over a snapshot, so that the window never waits for a write. A map that
// has no unsaved work any more, or is closed, loses its copy. A copy that cannot be written is
// tried again at the next tick, the old copy staying as it was; its second failure in a row is
// logged, and its first one and its next success are told as notices. A map's copy is never
// asked for while its last one is still being written. An index that cannot be written is
// written again at the next tick.
class RecoveryKeeper {
public:
    // The writes go to jobs, which outlives the keeper, as ids (which map is in which slot)
    // does.
    RecoveryKeeper(const MapTable &table, const MemoText &pane, const QString &folder, WriteJobs &jobs,
                   const MapIds &ids = slotsAsIds());
    ~RecoveryKeeper();

    // Whether a map's history is away from its saved state. Unset, the map's content is
    // compared with what was last loaded or saved.
    void setHistoryModified(std::function<bool(int slot)> modified);
    // A count that moves whenever the map's grids or record may have changed (its history's
    // steps done, undone and redone), or nothing while that is not known (a stroke under
    // way). While it is known, a tick hashes no grid. Unset, every tick hashes them.
    void setContentChanges(std::function<std::optional<quint64>(int slot)> changes);

    // What a map's history tells of the levels whose grids changed since its count of steps
    // stood at some value: the count now, and those levels.
    struct LevelChanges {
        quint64 count = 0;
        std::bitset<LevelCapacity> levels;
    };
    // Which levels changed since `since`. A map's snapshot is kept between its copies, and a
    // copy refreshes only the grids of those levels (and always the shown level of the
    // current map, where a stroke under way draws before its step is made). Unset, or
    // nullopt, every level is copied.
    void setChangedLevels(std::function<std::optional<LevelChanges>(int slot, quint64 since)> changed);

    // file: the file a loaded map was read from. The writer's thread reads it again into the
    // snapshot, so that the map's first copy refreshes only what changed since; a file that
    // no longer holds the bytes the map was read from leaves that copy to take the whole map.
    void mapOpened(int slot, const ReadFrom &file = ReadFrom{});
    void mapSaved(int slot);
    // The map has closed: its copy goes; the other maps keep theirs wherever their slots move.
    void mapClosed(MapId id);
    // A map brought back from a copy: unsaved until it is saved.
    void markRestored(int slot);

    bool unsaved(int slot) const;
    // The tab captions of the maps with unsaved work, in tab order.
    QStringList unsavedCaptions() const;

    // One tick of the copy timer: takes the outcome of the last writes, then starts the next.
    // False when a map that changed could not be copied because its last copy is still being
    // written: a tick a moment later copies it.
    bool tick();
    // Takes the outcome of the writes that have reported, between ticks.
    void collect() { takeOutcomes(); }
    // Run on the writer's thread each time a copy has reported, so that the program can
    // collect its outcome without waiting for the next tick.
    void setOutcomesReady(std::function<void()> ready) { m_outcomesReady = std::move(ready); }
    // Whether the last copy asked for this map failed (as far as collected).
    bool lastCopyFailed(int slot) const;
    // The notices made since the last call, oldest first.
    QList<CopyNotice> takeNotices() { return std::exchange(m_notices, {}); }
    // A tick that waits until every copy and the index are on disk.
    void flush();
    // The editor ends: the copies of unsaved maps are written and kept for the next start;
    // with none, every file of this editor in recovery/ goes.
    void finish();

    const RecoverySession &session() const { return m_session; }

private:
    struct Tracked {
        quint64 id = 0; // the copy's own number, which names its file
        std::array<QString, LevelCapacity> savedMemos;
        size_t savedContent = 0;
        bool restored = false;
        bool onDisk = false;  // a copy was asked for and not removed since
        bool pending = false; // a write of it has not reported yet
        bool preparing = false; // its snapshot's memory is being made ready
        quint64 openedCount = 0; // the history's count when the map was opened
        size_t copied = 0;    // the fingerprint of the copy on disk
        bool hasCopied = false;
        int failures = 0;
        CopyFailure failure = CopyFailure::None; // of the last copy
        std::shared_ptr<MapSlot> snapshot; // what the worker writes from
        bool snapshotWhole = false; // it holds the used part as at snapshotCount
        quint64 snapshotCount = 0;  // the history's count at its last refresh
    };
    struct Outcome {
        quint64 id;
        size_t fingerprint;
        CopyFailure failure;
    };

    Tracked *tracked(int slot);
    const Tracked *tracked(int slot) const;
    void markSaved(int slot);
    size_t contentMark(int slot) const;
    void prepareSnapshot(Tracked &t, const ReadFrom &file);
    bool memosDiffer(int slot, const Tracked &saved) const;
    bool unsavedWith(int slot, size_t content) const;
    const QString *shownMemo(int slot, QString &holder) const;
    QString boxTextOf(int slot) const;
    void takeOutcomes();
    void record(const Outcome &outcome);
    void noteFailure(int slot, CopyFailure failure);
    QString failureReason(CopyFailure failure) const;
    QString captionOf(int slot) const;
    // false when a map was left for its copy still under way
    bool startCopies(bool &anythingAsked);
    void startCopy(int slot, size_t fingerprint);
    void refreshSnapshot(int slot);
    void removeCopy(Tracked &t);
    void claimSession();
    void writeIndex();
    QList<RecoveryEntry> indexEntries() const;

    const MapTable &m_table;
    const MemoText &m_pane;
    const MapIds &m_ids;
    RecoverySession m_session;
    std::function<bool(int)> m_historyModified;
    std::function<std::optional<quint64>(int)> m_contentChanges;
    std::function<std::optional<LevelChanges>(int, quint64)> m_changedLevels;
    PerMap<Tracked> m_maps;
    quint64 m_nextId = 1;
    bool m_indexStale = false;
    // What the index file holds (empty: no index); unknown after a failed write, so that the
    // next tick writes it again.
    std::optional<QByteArray> m_indexBytes = QByteArray();
    bool m_indexFailed = false; // set by the worker, taken with the outcomes
    // The session is claimed and held on the writer's thread (its folder and lock): asked
    // here, and a failure told back with the outcomes.
    bool m_claimAsked = false;
    bool m_claimFailed = false;

    WriteJobs &m_jobs; // copies, removals and the index, in the order asked
    QMutex m_outcomesMutex;
    QList<Outcome> m_outcomes;
    struct Prepared {
        quint64 id;
        bool read; // it holds the map as opened
    };
    QList<Prepared> m_prepared; // maps whose snapshot is ready
    std::function<void()> m_outcomesReady;
    QList<CopyNotice> m_notices;
};

} // namespace tess
