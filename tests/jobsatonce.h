#pragma once

#include "safety/writejobs.h"

namespace tess::testing {

// The program's writer thread as a logic test needs it: each job runs at once, on the
// caller's thread.
struct JobsAtOnce : WriteJobs {
    void post(std::function<void()> job) override { job(); }
    void waitForAll() override {}
};

} // namespace tess::testing
