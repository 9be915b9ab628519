// The notes file's reader on any bytes, for a map of the largest size: whatever it takes,
// written out and read again, gives the same notes, and written a second time the same bytes.
// Its own UTF-8 decoder agrees with Qt's on what is UTF-8: a file it takes is UTF-8 through
// and through, and a file of UTF-8 is never refused for its bytes. Read in two halves, the
// second fitting the notes to a small map, it gives what the one-pass read gives for that map.
#include "core/texts.h"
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
    MapData small;
    small.Tate = 7;
    small.Yoko = 12;
    small.MaxFloor = 2;
    const NotesFileRead once = readNotesFile(bytes, small);
    const NotesFileRead halves = fitNotesToMap(parseNotesFile(bytes.toByteArray()), small);
    if (halves.refused != once.refused || halves.problem != once.problem || halves.notes != once.notes)
        std::abort();
    NotesFileRead read = readNotesFile(bytes, slot->data);
    const bool utf8 = bytes.isValidUtf8();
    if ((!read.refused && !utf8) || (utf8 && read.problem.contains(QStringLiteral("UTF-8"))))
        std::abort();
    if (read.refused) {
        for (const LevelNotes &notes : read.notes)
            if (!notes.isEmpty())
                std::abort(); // a refused file gives nothing
        return 0;
    }
    for (size_t level = 0; level < slot->levels.size(); ++level)
        slot->levels[level].notes = read.notes[level];
    const QByteArray written = notesFileBytes(*slot);
    const NotesFileRead again = readNotesFile(written, slot->data);
    if (again.refused || !again.problem.isEmpty() || again.notes != read.notes)
        std::abort();
    if (notesFileBytes(*slot) != written)
        std::abort();
    return 0;
}
