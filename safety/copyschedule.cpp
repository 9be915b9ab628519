/*
 * Sets the earlier of two deadlines for a copy and gives the time left.
 */
#include "safety/copyschedule.h"

#include <algorithm>

namespace tess {

void CopySchedule::changed(qint64 now)
{
    if (!m_firstPending)
        m_firstPending = now;
    m_lastChange = std::max(m_lastChange, now);
}

void CopySchedule::copied() { m_firstPending.reset(); }

std::optional<qint64> CopySchedule::wait(qint64 now) const
{
    if (!m_firstPending)
        return std::nullopt;
    // With the defaults, changes at 0 and 29000 make it due at 30000, not 31000.
    const qint64 due = std::min(m_lastChange + m_quietMs, *m_firstPending + m_longestMs);
    return std::max<qint64>(0, due - now);
}

} // namespace tess
