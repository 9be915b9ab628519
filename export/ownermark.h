#pragma once

#include <QByteArray>

namespace tess {

// A mark naming this running process: its boot, its process id and the moment it started
// (so that a later process given the same id is not taken for it). Text lines, LF-ended:
// "TessarelOwner = 1", the boot id, the process id, the start time in clock ticks.
QByteArray ownerMark();

enum class MarkOwner {
    NotAMark, // not a mark of ours: what it marks is none of our business
    Running,  // a process that is still running
    Gone,     // a process of an earlier boot, or one that has ended (its id free or reused)
};

// Whom mark names.
MarkOwner markOwner(const QByteArray &mark);

} // namespace tess
