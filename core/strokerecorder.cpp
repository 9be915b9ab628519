/*
 * Records the codes a stroke overwrites and turns the real differences into one step. The slot
 * given to finish must be the one written to.
 */
#include "core/strokerecorder.h"

namespace tess {

void StrokeRecorder::write(MapSlot &slot, int level, GridKind grid, int row, int col, quint8 value)
{
    if (m_places.empty())
        m_level = level;
    const quint16 place = entryPlace(grid, row, col);
    quint8 &entry = entryAt(slot, level, place);
    // emplace leaves an existing record alone, so the code before the first write survives later
    // ones.
    if (m_before.emplace(place, entry).second)
        m_places.push_back(place);
    entry = value;
}

std::unique_ptr<StrokeStep> StrokeRecorder::finish(const MapSlot &slot)
{
    std::vector<quint32> changed;
    changed.reserve(m_places.size());
    for (quint16 place : m_places) {
        const quint8 before = m_before[place];
        const quint8 after = entryAt(slot, m_level, place);
        // An entry written 3 to 5 and back to 3 drops out here.
        if (before != after)
            changed.push_back(StrokeStep::pack(place, before, after));
    }
    const int level = m_level;
    m_places.clear();
    m_before.clear();
    if (changed.empty())
        return nullptr;
    return StrokeStep::create(level, changed);
}

} // namespace tess
