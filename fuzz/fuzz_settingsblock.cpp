// The settings block reader on any bytes: an error leaves the record as it was.
#include "files/cp932.h"
#include "files/settingsblock.h"

#include <cstdlib>

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static MapData map;
    const MapData before = map;
    TextCursor cursor(bytes);
    if (readSettingsBlock(cursor, map) != ReadError::None && !(map == before))
        std::abort();
    if (cursor.position() > bytes.size())
        std::abort();
    // The one-line rule on the first line, as the counters of a map file use it.
    TextCursor lines(bytes);
    if (const auto line = lines.readLine())
        if (const auto text = decodeCp932(*line))
            (void)byteValueOfLine(*text);
    return 0;
}
