#pragma once

#include <csignal>

namespace tess {

// A run without a window asked to end (Ctrl+C, kill, its terminal closed): while an object
// lives, SIGINT, SIGTERM and SIGHUP are only noted, so that the run stops at its next step
// and takes away what it made half; raiseAgain() then ends the process as the signal asked.
// A signal the process was started ignoring (nohup) stays ignored.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // The signal noted since the object was made, or 0.
    int received() const;
    // Puts the earlier handlers back and, when a signal was noted, delivers it again.
    void raiseAgain();

private:
    void restore();

    static constexpr int Count = 3;
    struct sigaction m_before[Count] {};
    bool m_installed[Count] {};
};

} // namespace tess
