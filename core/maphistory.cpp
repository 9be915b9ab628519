#include "core/maphistory.h"

namespace tess {

HistoryStep *MapHistory::undoStep() const
{
    // With 5 steps and m_index 3, undo takes step 2 and redo takes step 3.
    return canUndo() ? m_steps[m_index - 1].get() : nullptr;
}

HistoryStep *MapHistory::redoStep() const
{
    return canRedo() ? m_steps[m_index].get() : nullptr;
}

qsizetype MapHistory::push(std::unique_ptr<HistoryStep> step, quint32 sequence)
{
    const qsizetype before = m_bytes;
    while (count() > m_index) {
        m_bytes -= m_steps.back()->bytes() + SlotBytes;
        m_steps.pop_back();
    }
    // Saved at 5, undone to 3, then a new edit: position 5 would now mean another state. A save at
    // 3 itself stays valid, as undoing the new step leads back to it.
    if (m_clean > m_index)
        m_clean = -1; // the saved state was among the discarded steps
    m_bytes += step->bytes() + SlotBytes;
    step->setSequence(sequence);
    m_steps.push_back(std::move(step));
    counted(*m_steps.back());
    ++m_index;
    return m_bytes - before;
}

void MapHistory::counted(const HistoryStep &step)
{
    ++m_changes;
    const int level = step.level();
    // A step without a level of its own stamps m_allChanged, which makes every level count as
    // changed.
    if (level >= 0 && level < LevelCapacity)
        m_levelChanged[size_t(level)] = m_changes;
    else
        m_allChanged = m_changes;
}

std::bitset<LevelCapacity> MapHistory::levelsChangedSince(quint64 since) const
{
    std::bitset<LevelCapacity> levels;
    if (m_allChanged > since)
        return levels.set();
    for (int level = 0; level < LevelCapacity; ++level)
        levels[size_t(level)] = m_levelChanged[size_t(level)] > since;
    return levels;
}

qsizetype MapHistory::dropOldest()
{
    if (m_steps.empty())
        return 0;
    if (m_index == 0) {
        // Every step left is undone: the oldest is the next redo, and the later ones need it.
        const qsizetype freed = m_bytes;
        // clear() resets m_clean to 0, so the old value is read first. The map stands at position
        // 0 and does not change, so it stays clean only if the save was there.
        const int clean = m_clean;
        clear();
        m_clean = clean == 0 ? 0 : -1;
        return freed;
    }
    const qsizetype freed = m_steps.front()->bytes() + SlotBytes;
    m_steps.pop_front();
    m_bytes -= freed;
    --m_index;
    // A saved state at the very start is gone with the step; one further on moves down.
    m_clean = m_clean > 0 ? m_clean - 1 : -1;
    return freed;
}

void MapHistory::clear()
{
    m_steps.clear();
    m_index = 0;
    m_clean = 0;
    m_bytes = 0;
}

// A map that is in the table has a history from its first use on.
MapHistory *MapHistories::of(int slot)
{
    const MapId id = m_ids.idAt(slot);
    if (id == 0)
        return nullptr;
    MapHistory *h = m_maps.find(id);
    return h ? h : &m_maps.fresh(id, m_ids);
}

const MapHistory *MapHistories::of(int slot) const { return m_maps.find(m_ids.idAt(slot)); }

void MapHistories::opened(int slot)
{
    const MapId id = m_ids.idAt(slot);
    if (id == 0)
        return;
    if (const MapHistory *h = m_maps.find(id))
        m_bytes -= h->bytes();
    m_maps.fresh(id, m_ids);
}

void MapHistories::forget(MapId id)
{
    if (const MapHistory *h = m_maps.find(id))
        m_bytes -= h->bytes();
    m_maps.forget(id);
}

void MapHistories::push(int slot, std::unique_ptr<HistoryStep> step)
{
    MapHistory *h = of(slot);
    if (!h || !step)
        return;
    m_bytes += h->push(std::move(step), ++m_sequence);
    while (h->count() > m_stepLimit)
        m_bytes -= h->dropOldest();
    keepWithinBudget(h);
}

// The oldest step over all maps goes first, until the histories fit; the step just made
// stays even when it alone is over the budget.
void MapHistories::keepWithinBudget(const MapHistory *newest)
{
    while (m_bytes > m_byteBudget) {
        MapHistory *oldest = nullptr;
        m_maps.forEach([&](MapId, MapHistory &h) {
            const int keep = &h == newest ? 1 : 0;
            if (h.count() > keep && (!oldest || h.oldestSequence() < oldest->oldestSequence()))
                oldest = &h;
        });
        if (!oldest)
            return;
        m_bytes -= oldest->dropOldest();
    }
}

void MapHistories::setClean(int slot)
{
    if (MapHistory *h = of(slot))
        h->setClean();
}

void MapHistories::setUnreachableClean(int slot)
{
    if (MapHistory *h = of(slot))
        h->setUnreachableClean();
}

bool MapHistories::isModified(int slot) const
{
    const MapHistory *h = of(slot);
    // A slot without a history reports no changes.
    return h && !h->isClean();
}

quint64 MapHistories::changes(int slot) const
{
    const MapHistory *history = of(slot);
    return history ? history->changes() : 0;
}

} // namespace tess
