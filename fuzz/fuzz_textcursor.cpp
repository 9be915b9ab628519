// Lines, items and number items over any bytes, mixed as the file formats mix them: every
// read stays inside the data and moves forward until the end.
#include "files/textcursor.h"

#include <cstdlib>

using namespace tess;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool inside(QByteArrayView all, QByteArrayView part)
{
    return part.isEmpty() || (part.data() >= all.data() && part.data() + part.size() <= all.data() + all.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the order of the kinds of read; the rest is the text.
    const unsigned order = data[0];
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    TextCursor cursor(bytes);
    for (unsigned step = 0; !cursor.atEnd(); ++step) {
        const qsizetype before = cursor.position();
        std::optional<QByteArrayView> read;
        switch ((order >> (2 * (step % 4))) & 3) {
        case 0: read = cursor.readLine(); break;
        case 1: read = cursor.readItem(); break;
        default: read = cursor.readNumberItem(); break;
        }
        if (!read) { // only blanks were left: they are skipped to the end
            check(cursor.atEnd());
            break;
        }
        check(inside(bytes, *read));
        check(cursor.position() > before && cursor.position() <= bytes.size());
    }
    check(!cursor.readLine() && !cursor.readItem() && !cursor.readNumberItem());
    return 0;
}
