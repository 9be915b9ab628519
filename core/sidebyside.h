#pragma once

#include <functional>
#include <vector>

namespace tess {

// Runs every task and returns when all of them have ended: the first on the calling thread,
// the others on the program's thread pool, whose threads stay between calls (a thread started
// for each would cost more than a small task). A task not yet started when the caller comes
// to wait for it runs on the caller instead, so that a task may run tasks of its own side by
// side, and a busy pool only makes the tasks run one after the other.
void runSideBySide(const std::vector<std::function<void()>> &tasks);

} // namespace tess
