#pragma once

#include <QtGlobal>
#include <optional>

namespace tess {

// When the next recovery copy is due, on a clock of milliseconds. QuietMs after the user last
// changed a map; and while the changes go on without such a pause, no later than LongestMs
// after the copy before (or after the first change, when there was no copy that recently),
// so that a kill at any moment loses at most about LongestMs of work.
class CopySchedule {
public:
    static constexpr qint64 QuietMs = 2000;
    static constexpr qint64 LongestMs = 3000;
    // How soon a tick is tried again when a map's copy could not start because its previous
    // copy is still being written: only one copy of a map is ever on its way.
    static constexpr qint64 RetryMs = 200;

    explicit CopySchedule(qint64 quietMs = QuietMs, qint64 longestMs = LongestMs, qint64 retryMs = RetryMs)
        : m_quietMs(quietMs), m_longestMs(longestMs), m_retryMs(retryMs)
    {
    }

    void changed(qint64 now);
    // A tick ran at now. started: every change before it is on its way to disk; otherwise
    // the tick is tried again a moment later.
    void ticked(qint64 now, bool started);
    // How long from now until the copy is due; nothing when no change waits.
    std::optional<qint64> wait(qint64 now) const;

private:
    qint64 m_quietMs;
    qint64 m_longestMs;
    qint64 m_retryMs;
    std::optional<qint64> m_firstPending;
    std::optional<qint64> m_lastCopy;
    qint64 m_lastChange = 0;
    qint64 m_retryAt = 0;
};

} // namespace tess
