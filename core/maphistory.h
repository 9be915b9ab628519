#pragma once

#include "core/constants.h"
#include "core/historystep.h"
#include "core/mapids.h"
#include "core/permap.h"

#include <array>
#include <bitset>
#include <deque>
#include <memory>

namespace tess {

// One open map's history: the steps in the order they were made, the position between the
// undone and the done ones, and the position of the saved state. Like QUndoStack, which it
// replaces because a byte budget over all maps needs to drop a stack's oldest step, a step
// pushed after undoing discards the undone ones, and a saved state that is dropped or
// discarded can no longer be reached.
class MapHistory {
public:
    int count() const { return int(m_steps.size()); }
    int index() const { return m_index; } // steps 0..index-1 are done
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < count(); }
    bool isClean() const { return m_index == m_clean; }
    qsizetype bytes() const { return m_bytes; }

    // The step undo would undo next and the one redo would redo next; null when none.
    HistoryStep *undoStep() const;
    HistoryStep *redoStep() const;
    // Moves the position after the step was undone or redone.
    void stepUndone()
    {
        --m_index;
        counted(*m_steps[size_t(m_index)]);
    }
    void stepRedone()
    {
        counted(*m_steps[size_t(m_index)]);
        ++m_index;
    }
    // Counts every step done, undone or redone, and every clear: while it stays, nothing
    // recorded changed the map (dropping old steps changes nothing on the map).
    quint64 changes() const { return m_changes; }
    // The levels whose grids a step done, undone or redone may have changed since changes()
    // stood at `since`: a step's own level, or every level for a step of none.
    std::bitset<LevelCapacity> levelsChangedSince(quint64 since) const;

    // Adds a done step, after discarding the undone ones. Returns the bytes the history
    // gained (negative when the discarded ones held more).
    qsizetype push(std::unique_ptr<HistoryStep> step, quint32 sequence);
    // Drops the oldest step, the first to go when a limit is reached; when every step is
    // undone, all of them go (a redo needs the ones before it). Returns the bytes freed.
    qsizetype dropOldest();
    // The sequence number of the oldest step (for the budget over all maps).
    quint32 oldestSequence() const { return m_steps.front()->sequence(); }

    void setClean() { m_clean = m_index; }
    // The saved state is none that undo or redo can reach (a recovered copy, for one).
    void setUnreachableClean() { m_clean = -1; }
    void clear();

    // What one step costs the history beside the step's own bytes.
    static constexpr qsizetype SlotBytes = sizeof(void *);

private:
    void counted(const HistoryStep &step);

    std::deque<std::unique_ptr<HistoryStep>> m_steps;
    int m_index = 0;
    int m_clean = 0;
    qsizetype m_bytes = 0;
    quint64 m_changes = 0;
    // The count each level's grids last changed at, and all levels' at once.
    std::array<quint64, LevelCapacity> m_levelChanged{};
    quint64 m_allChanged = 0;
};

// The histories of the open maps, one for each map, kept under its id and found through the
// slot it lies in now. Each map has at most stepLimit steps, and all of them together at most
// byteBudget bytes; past either limit the oldest steps go first (over all maps for the
// budget), never the step just made.
//
// Use: opened(slot) when a map joins the table (new or loaded: an empty, clean history),
// forget(id) when its map leaves it, push() after each edit of the current map, setClean(slot)
// after a save, isModified(slot) for unsaved changes of the map's grids, levels and settings
// (memo typing is not a step).
class MapHistories {
public:
    static constexpr int DefaultStepLimit = 10000;
    static constexpr qsizetype DefaultByteBudget = qsizetype(64) * 1024 * 1024;

    // ids: which map is in which slot; it outlives the histories.
    explicit MapHistories(int stepLimit = DefaultStepLimit, qsizetype byteBudget = DefaultByteBudget,
                          const MapIds &ids = slotsAsIds())
        : m_ids(ids), m_stepLimit(stepLimit), m_byteBudget(byteBudget)
    {
    }
    explicit MapHistories(const MapIds &ids) : MapHistories(DefaultStepLimit, DefaultByteBudget, ids) {}

    // Slots count from 0; a slot without a map, or a map not opened here, has no history.
    MapHistory *of(int slot);
    const MapHistory *of(int slot) const;

    void opened(int slot);
    // The map has closed: its history goes, the others stay with their maps.
    void forget(MapId id);
    void push(int slot, std::unique_ptr<HistoryStep> step);
    void setClean(int slot);
    void setUnreachableClean(int slot);
    bool isModified(int slot) const;
    // The map's MapHistory::changes(); 0 for a slot without a history.
    quint64 changes(int slot) const;

    qsizetype bytes() const { return m_bytes; }

private:
    void keepWithinBudget(const MapHistory *newest);

    const MapIds &m_ids;
    PerMap<MapHistory> m_maps;
    int m_stepLimit;
    qsizetype m_byteBudget;
    qsizetype m_bytes = 0;
    quint32 m_sequence = 0; // four thousand million steps before it wraps
};

} // namespace tess
