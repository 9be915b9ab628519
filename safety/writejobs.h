#pragma once

#include <functional>

namespace tess {

// Where the recovery copies are written: the program runs the jobs on a thread of its own,
// one after the other in the order given, so that the window never waits for the disk.
class WriteJobs {
public:
    virtual ~WriteJobs() = default;
    // Runs job after every job given before it.
    virtual void post(std::function<void()> job) = 0;
    // Returns once every job given so far has run.
    virtual void waitForAll() = 0;
};

} // namespace tess
