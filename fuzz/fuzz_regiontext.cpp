// The clipboard's region reader on any bytes: a region it accepts has grids of its size,
// and written out again it reads back the same and gives the same text.
#include "editing/regiontext.h"

#include <cstdlib>

using namespace tess;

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
    return 0;
}
