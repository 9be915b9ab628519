// The notes file's reader on any bytes, for a map of the largest size: whatever it takes,
// written out and read again, gives the same notes, and written a second time the same bytes.
// Its own UTF-8 decoder agrees with Qt's on what is UTF-8: a file it takes is UTF-8 through
// and through, and a file of UTF-8 is never refused for its bytes. Read in two halves, the
// second fitting the notes to a small map, it gives what the one-pass read gives for that map.
// Each field it takes reads the same through the string routines of notetext.h.
#include "core/texts.h"
#include "files/notesfile.h"
#include "files/notetext.h"

#include <cstdlib>

using namespace tess;

namespace {

// Every line of a file read without refusal, split and unescaped by the string routines,
// gives the note the file's reader took for its cell.
bool fieldsAgree(QByteArrayView bytes, const NotesFileRead &read)
{
    const QString text = QString::fromUtf8(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (i + 1 == lines.size() && lines[i].isEmpty())
            break; // after the last CR LF
        const QList<QStringView> fields = splitNoteFields(lines[i]);
        if (fields.size() != 5)
            return false;
        const std::optional<QString> marker = unescapeNoteField(fields[3]);
        const std::optional<QString> body = unescapeNoteField(fields[4]);
        if (!marker || !body)
            return false;
        const int level = fields[0].toInt() - 1;
        const int col = fields[1].toInt() - 1;
        const int row = fields[2].toInt() - 1;
        if (level > MaxLevelIndex || col >= ColCapacity || row >= RowCapacity)
            continue; // dropped, as beyond any map
        const auto note = read.notes[size_t(level)].constFind(noteKey(col, row));
        if (note == read.notes[size_t(level)].cend() || note->marker != *marker || note->text != *body)
            return false;
    }
    return true;
}

} // namespace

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
    if (!fieldsAgree(bytes, read))
        std::abort();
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
