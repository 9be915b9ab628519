// The reader of a save's record on any bytes: what it accepts names a map file by a whole
// path and only side files beside it, and comes back the same when written and read again.
#include "files/saverecord.h"
#include "files/sidefiles.h"

#include <QDir>
#include <cstdlib>

using namespace tess;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool same(const SaveRecord &a, const SaveRecord &b)
{
    if (a.mapPath != b.mapPath || a.newMapMark != b.newMapMark || a.sides.size() != b.sides.size())
        return false;
    for (size_t i = 0; i < a.sides.size(); ++i)
        if (a.sides[i].path != b.sides[i].path || a.sides[i].oldBytes.has_value() != b.sides[i].oldBytes.has_value()
            || a.sides[i].newMark != b.sides[i].newMark)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<SaveRecord> record = readSaveRecord(bytes);
    if (!record)
        return 0;
    check(QDir::isAbsolutePath(record->mapPath));
    for (const SideChange &side : record->sides)
        check(isSideFileOf(side.path, record->mapPath));
    const std::optional<SaveRecord> again = readSaveRecord(saveRecordBytes(*record));
    check(again && same(*again, *record));
    return 0;
}
