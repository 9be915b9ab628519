// The clipboard's region reader on any bytes: a region it accepts has grids of its size,
// written out again it reads back the same and gives the same text, and pasted into a map
// the map can still be saved.
#include "core/gridentry.h"
#include "editing/region.h"
#include "editing/regiontext.h"
#include "files/mapfile.h"

#include <cstdlib>
#include <memory>

using namespace tess;

namespace {

// A 100 by 100 map of one level, empty between inputs.
MapSlot &emptyMap()
{
    static const std::unique_ptr<MapSlot> slot = [] {
        auto s = std::make_unique<MapSlot>();
        s->data.Tate = FixedExtent;
        s->data.Yoko = FixedExtent;
        return s;
    }();
    return *slot;
}

// Pastes the region at the top-left cell as the paste command does; the map must save, and
// is emptied again.
void pastedMapSaves(const Region &region)
{
    MapSlot &slot = emptyMap();
    const std::vector<quint32> entries = pasteEntries(slot, 0, region, 0, 0);
    for (quint32 e : entries)
        entryAt(slot, 0, quint16(e & 0xFFFF)) = quint8(e >> 24);
    QByteArray bytes;
    if (mapFileBytes(slot, QStringLiteral("1"), bytes) != WriteError::None)
        std::abort(); // a pasted region must never make the map unsaveable
    for (quint32 e : entries)
        entryAt(slot, 0, quint16(e & 0xFFFF)) = 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Region> region = readRegionText(bytes);
    if (!region)
        return 0;
    const Region &r = *region;
    if (r.rows < 1 || r.cols < 1 || r.floors.size() != size_t(r.rows * r.cols)
        || r.vWalls.size() != size_t(r.rows * (r.cols + 1)) || r.hWalls.size() != size_t((r.rows + 1) * r.cols))
        std::abort();
    const QByteArray written = regionText(r);
    if (!(readRegionText(written) == region) || written != bytes)
        std::abort(); // the text has one spelling only
    (void)regionSketch(r);
    pastedMapSaves(r);
    return 0;
}
