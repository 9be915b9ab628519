#include "export/stopsignals.h"

namespace tess {

namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

// A handler can reach nothing but a variable of this kind: the one signal noted.
volatile std::sig_atomic_t noted = 0;

extern "C" void noteSignal(int signal) { noted = signal; }

} // namespace

StopSignals::StopSignals()
{
    noted = 0;
    struct sigaction note {};
    note.sa_handler = noteSignal;
    sigemptyset(&note.sa_mask);
    note.sa_flags = SA_RESTART; // reads and writes under way go on undisturbed
    for (int i = 0; i < Count; ++i) {
        if (sigaction(Signals[i], nullptr, &m_before[i]) != 0 || m_before[i].sa_handler == SIG_IGN)
            continue;
        m_installed[i] = sigaction(Signals[i], &note, nullptr) == 0;
    }
}

StopSignals::~StopSignals() { restore(); }

int StopSignals::received() const { return noted; }

void StopSignals::restore()
{
    for (int i = 0; i < Count; ++i) {
        if (m_installed[i])
            sigaction(Signals[i], &m_before[i], nullptr);
        m_installed[i] = false;
    }
}

void StopSignals::raiseAgain()
{
    restore();
    if (noted != 0)
        std::raise(noted);
}

} // namespace tess
