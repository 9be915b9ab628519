#include "safety/copyschedule.h"

#include <algorithm>

namespace tess {

void CopySchedule::changed(qint64 now)
{
    if (!m_firstPending)
        m_firstPending = now;
    m_lastChange = std::max(m_lastChange, now);
}

void CopySchedule::ticked(qint64 now, bool started)
{
    if (!m_firstPending)
        return;
    if (!started) {
        m_retryAt = now + m_retryMs;
        return;
    }
    m_firstPending.reset();
    m_lastCopy = now;
}

std::optional<qint64> CopySchedule::wait(qint64 now) const
{
    if (!m_firstPending)
        return std::nullopt;
    // Changes that began while the last copy was recent continue its run: the next copy
    // comes LongestMs after it, not after the first of them.
    const bool continuing = m_lastCopy && *m_firstPending - *m_lastCopy <= m_longestMs;
    const qint64 longest = (continuing ? *m_lastCopy : *m_firstPending) + m_longestMs;
    const qint64 due = std::max(std::min(m_lastChange + m_quietMs, longest), m_retryAt);
    return std::max<qint64>(0, due - now);
}

} // namespace tess
