#pragma once

#include "core/gridentry.h"
#include "core/strokestep.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tess {

// Collects what one press-to-release writes: every entry it writes, with the code it had
// before its first write. A drag passing an entry many times keeps one record of it.
class StrokeRecorder {
public:
    // Writes value into the entry of the slot's level and remembers the code it replaced.
    void write(MapSlot &slot, int level, GridKind grid, int row, int col, quint8 value);

    bool empty() const { return m_places.empty(); }
    // The step of the entries whose code now differs from before; null when the stroke
    // changed nothing. The record starts afresh either way.
    std::unique_ptr<StrokeStep> finish(const MapSlot &slot);

private:
    int m_level = 0;
    std::vector<quint16> m_places; // in the order first written
    std::unordered_map<quint16, quint8> m_before;
};

} // namespace tess
