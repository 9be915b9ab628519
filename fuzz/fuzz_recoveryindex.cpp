// The recovery index reader on any bytes: what it accepts names only plain copy files at
// levels a map has, comes back the same when written and read again, and what start-up takes
// from it has only file names' captions and map files' paths, unchanged by a second trip.
#include "core/constants.h"
#include "safety/recoveryindex.h"

#include <cstdlib>

using namespace tess;

namespace {

bool wellFormed(const RecoveryEntry &e)
{
    return isRecoveryCopyName(e.copyFile) && e.shownLevel >= 0 && e.shownLevel <= MaxLevelIndex;
}

bool offerable(const RecoveryEntry &e)
{
    return wellFormed(e) && isFileCaption(e.caption) && (e.mapPath.isEmpty() || isMapFilePath(e.mapPath));
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto entries = readRecoveryIndex(bytes);
    if (!entries)
        return 0;
    for (const RecoveryEntry &e : *entries)
        check(wellFormed(e));
    check(readRecoveryIndex(recoveryIndexBytes(*entries)) == entries);

    const ScreenedEntries screened = screenRecoveryEntries(*entries);
    check(screened.offered.size() + screened.refused.size() == entries->size());
    for (const RecoveryEntry &e : screened.offered)
        check(offerable(e));
    for (const QString &name : screened.refused)
        check(isRecoveryCopyName(name));
    const auto again = readRecoveryIndex(recoveryIndexBytes(screened.offered));
    check(again.has_value());
    const ScreenedEntries second = screenRecoveryEntries(*again);
    check(second.offered == screened.offered && second.refused.isEmpty());
    return 0;
}
