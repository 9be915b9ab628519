// The settings.dat reader on any bytes: whatever it reads, written back and read again, gives
// the same values, whatever defaults the second read starts from.
#include "shell/windowsettings.h"

#include <cstdlib>

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const WindowSettings defaults{4605, 2400, 6000, 7500, DesignedPaneHeightTw, QString()};
    const WindowSettings read = readWindowSettings(bytes, defaults);
    const auto written = windowSettingsBytes(read);
    if (!written)
        std::abort(); // a text decoded from CP932 can always be written in CP932
    const WindowSettings other{-1, -2, -3, -4, -5, QStringLiteral("other")};
    if (!(readWindowSettings(*written, other) == read))
        std::abort();
    return 0;
}
