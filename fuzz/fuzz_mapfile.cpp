// The map file reader on any bytes. What it reads must write out and read back the same.
#include "files/mapfile.h"

#include <cstdlib>

using namespace tess;

namespace {

// Two slots for the whole run: memory stays the same whatever the input.
MapSlot first;
MapSlot second;

bool sameInExtent(const MapSlot &a, const MapSlot &b)
{
    if (!(a.data == b.data))
        return false;
    const int rows = a.data.Tate, cols = a.data.Yoko;
    for (int level = 0; level <= a.data.MaxFloor; ++level) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c <= cols; ++c)
                if (a.levels[level].vWallGrid[r][c] != b.levels[level].vWallGrid[r][c]
                    || (c < cols && a.levels[level].floorGrid[r][c] != b.levels[level].floorGrid[r][c]))
                    return false;
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (a.levels[level].hWallGrid[r][c] != b.levels[level].hWallGrid[r][c])
                    return false;
        if (a.levels[level].memo != b.levels[level].memo)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (readMapFile(bytes, first) != ReadError::None)
        return 0;
    if (first.data.Tate > RowCapacity || first.data.Yoko > ColCapacity || first.data.MaxFloor > MaxLevelIndex)
        std::abort();
    QByteArray written;
    if (mapFileBytes(first, QStringLiteral("0.11"), written) != WriteError::None)
        std::abort(); // everything the reader accepts can be written faithfully
    if (readMapFile(written, second) != ReadError::None || !sameInExtent(first, second))
        std::abort();
    return 0;
}
