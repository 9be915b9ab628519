#pragma once

#include <QtGlobal>
#include <optional>

namespace tess {

// When the next recovery copy is due, on a clock of milliseconds: QuietMs after the user last
// changed a map, and no later than LongestMs after the first change the copies do not hold
// yet, so that work kept up without a pause is still copied.
class CopySchedule {
public:
    static constexpr qint64 QuietMs = 2000;
    static constexpr qint64 LongestMs = 30000;

    explicit CopySchedule(qint64 quietMs = QuietMs, qint64 longestMs = LongestMs)
        : m_quietMs(quietMs), m_longestMs(longestMs)
    {
    }

    void changed(qint64 now);
    // A copy was written at now: the changes before it are held.
    void copied();
    // How long from now until the copy is due; nothing when no change waits.
    std::optional<qint64> wait(qint64 now) const;

private:
    qint64 m_quietMs;
    qint64 m_longestMs;
    std::optional<qint64> m_firstPending;
    qint64 m_lastChange = 0;
};

} // namespace tess
