// The first-version reader on any bytes: it must stay within the converter's bounds, and
// every map it reads that the converter can write is one the editor opens.
#include "converter/v1reader.h"
#include "files/mapfile.h"

#include <cstdlib>

using namespace tess;

namespace {

ConvertedMap map; // one map for the whole run, as in the converter
MapSlot reread;

// The converter's write, then the editor's read and its check of the shown level.
bool editorOpensWhatIsWritten()
{
    QByteArray written;
    if (mapFileBytes(map, QStringLiteral("0.07"), written) != WriteError::None)
        return true; // refused as a failed save: nothing is written
    return readMapFile(written, reread) == ReadError::None && loadsInEditor(reread.data);
}

// Cells just beyond 51 x 51 are never written, so they keep the 0 they started with.
bool outsideUntouched()
{
    constexpr int S = ConvertedSizeLimit;
    for (int level = 0; level < ConvertedLevelLimit; ++level)
        if (map.levels[level].floorGrid[S][0] || map.levels[level].floorGrid[0][S] || map.levels[level].vWallGrid[0][S + 1]
            || map.levels[level].vWallGrid[S][0] || map.levels[level].hWallGrid[S + 1][0] || map.levels[level].hWallGrid[0][S])
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReadError e = readVersion1(bytes, map);
    if (e == ReadError::None && (map.data.Tate > ConvertedSizeLimit || map.data.MaxFloor >= ConvertedLevelLimit))
        std::abort();
    if (!outsideUntouched())
        std::abort();
    if (e == ReadError::None && !editorOpensWhatIsWritten())
        std::abort();
    return 0;
}
