// The notes file's reader on any bytes, for a map of the largest size: whatever it takes
// stays inside the map and, written out and read again, gives the same notes; written a
// second time, the same bytes.
#include "files/notesfile.h"

#include <cstdlib>

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MapSlot *slot = [] {
        auto *s = new MapSlot();
        s->data.Tate = RowCapacity;
        s->data.Yoko = ColCapacity;
        s->data.MaxFloor = MaxLevelIndex;
        return s;
    }();
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    NotesFileRead read = readNotesFile(bytes, slot->data);
    if (read.refused) {
        for (const LevelNotes &notes : read.notes)
            if (!notes.isEmpty())
                std::abort(); // a refused file gives nothing
        return 0;
    }
    slot->notes = std::move(read.notes);
    const QByteArray written = notesFileBytes(*slot);
    const NotesFileRead again = readNotesFile(written, slot->data);
    if (again.refused || !again.problem.isEmpty() || again.notes != slot->notes)
        std::abort();
    if (notesFileBytes(*slot) != written)
        std::abort();
    return 0;
}
