#include "files/notesfile.h"

#include "core/texts.h"
#include "files/notetext.h"
#include "files/textfile.h"

#include <QFileInfo>

namespace tess {

namespace {

// Inside the map the slot's record describes.
bool onMap(const MapData &map, int level, quint16 key)
{
    return level <= map.MaxFloor && noteRow(key) < map.Tate && noteCol(key) < map.Yoko;
}

int levelsOf(const MapData &map) { return qMin(int(map.MaxFloor) + 1, LevelCapacity); }

// Plain decimal digits, 1 to 3 of them and no leading zero; -1 otherwise.
int fieldNumber(QByteArrayView field)
{
    if (field.isEmpty() || field.size() > 3 || field[0] == '0')
        return -1;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

struct NoteLine {
    int level = 0; // from 1, as written
    int col = 0;
    int row = 0;
    CellNote note;
};

QString fromUtf8(QByteArrayView bytes)
{
    // fromUtf8 drops a byte order mark at the start, which a note may hold.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QChar(char16_t(0xFEFF)) + QString::fromUtf8(bytes.sliced(3));
    return QString::fromUtf8(bytes);
}

// A field's characters from its bytes (valid UTF-8). The escapes of line breaks, commas and
// backslashes are resolved in the bytes, so that most fields are decoded once; a field with a
// code unit escape (a lone surrogate half UTF-8 cannot carry) is decoded, then resolved.
std::optional<QString> fieldText(QByteArrayView field, bool escaped, QByteArray &scratch)
{
    if (!escaped)
        return fromUtf8(field);
    if (field.contains("\\u"))
        return unescapeNoteField(fromUtf8(field));
    scratch.resize(field.size());
    char *to = scratch.data();
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            *to++ = field[i];
            continue;
        }
        if (++i >= field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
        case ',':
            *to++ = field[i];
            break;
        case 'n':
            *to++ = '\n';
            break;
        case 'r':
            *to++ = '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return fromUtf8(QByteArrayView(scratch.constData(), to - scratch.constData()));
}

// A line of bytes (valid UTF-8) into a note; false when it is not one. The commas and
// backslashes that shape a line are ASCII, which no byte of a longer UTF-8 sequence can be,
// so the line is cut into fields before any of it is decoded.
bool parseLine(QByteArrayView line, NoteLine &parsed, QByteArray &scratch)
{
    std::array<qsizetype, 4> commas{};
    std::array<bool, 5> escaped{};
    int found = 0;
    qsizetype i = 0;
    for (; i < line.size() && found < 4; ++i) {
        const char c = line[i];
        if (c == '\\') {
            escaped[size_t(found)] = true;
            ++i;
        } else if (c == ',') {
            commas[size_t(found++)] = i;
        } else if (c == '\r' || c == '\n') {
            return false;
        }
    }
    if (found != 4 || escaped[0] || escaped[1] || escaped[2])
        return false;
    // The text, mostly the longest part, is looked through with memchr: a comma in it must
    // be escaped, and no line break may stand in it.
    const QByteArrayView rest = line.sliced(i);
    if (rest.contains('\r') || rest.contains('\n'))
        return false;
    escaped[4] = rest.contains('\\');
    if (rest.contains(',')) {
        for (qsizetype j = 0; j < rest.size(); ++j) {
            if (rest[j] == '\\')
                ++j;
            else if (rest[j] == ',')
                return false;
        }
    }
    parsed.level = fieldNumber(line.first(commas[0]));
    parsed.col = fieldNumber(line.sliced(commas[0] + 1, commas[1] - commas[0] - 1));
    parsed.row = fieldNumber(line.sliced(commas[1] + 1, commas[2] - commas[1] - 1));
    if (parsed.level < 1 || parsed.col < 1 || parsed.row < 1)
        return false;
    std::optional<QString> marker = fieldText(line.sliced(commas[2] + 1, commas[3] - commas[2] - 1), escaped[3], scratch);
    std::optional<QString> text = fieldText(line.sliced(commas[3] + 1), escaped[4], scratch);
    if (!marker || !text)
        return false;
    parsed.note = CellNote{std::move(*marker), std::move(*text)};
    return true;
}

// The number of the first line (from 1) whose bytes are not UTF-8.
int firstBadUtf8Line(QByteArrayView bytes)
{
    int line = 1;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        if (!(end < 0 ? bytes.sliced(start) : bytes.sliced(start, end - start)).isValidUtf8() || end < 0)
            return line;
        start = end + 2;
        ++line;
    }
}

NotesFileRead refusal(QString problem)
{
    NotesFileRead read;
    read.refused = true;
    read.problem = std::move(problem);
    return read;
}

// Each line in turn, without its CR LF; a file's last line may lack it.
class Lines {
public:
    explicit Lines(QByteArrayView bytes) : m_bytes(bytes) {}
    bool next(QByteArrayView &line)
    {
        if (m_at >= m_bytes.size())
            return false;
        qsizetype end = m_bytes.indexOf('\r', m_at);
        while (end >= 0 && (end + 1 >= m_bytes.size() || m_bytes[end + 1] != '\n'))
            end = m_bytes.indexOf('\r', end + 1);
        line = end < 0 ? m_bytes.sliced(m_at) : m_bytes.sliced(m_at, end - m_at);
        m_at = end < 0 ? m_bytes.size() : end + 2;
        return true;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

// The note into its level; false when the cell has one already. (QMap's insert with a hint
// walks from the first entry to the hint, so the plain insert is the quicker one.)
bool insertNote(LevelNotes &notes, quint16 key, CellNote &&note)
{
    const qsizetype before = notes.size();
    notes.insert(key, std::move(note));
    return notes.size() > before;
}

} // namespace

QString notesPathFor(const QString &mapPath) { return mapPath + QStringLiteral(".notes"); }

bool hasNotesToWrite(const MapSlot &slot)
{
    for (int level = 0; level < levelsOf(slot.data); ++level)
        for (auto it = slot.notes[level].keyBegin(); it != slot.notes[level].keyEnd(); ++it)
            if (onMap(slot.data, level, *it))
                return true;
    return false;
}

QByteArray notesFileBytes(const MapSlot &slot)
{
    QString text = QLatin1String(NotesFileHeader) + QLatin1String("\r\n");
    for (int level = 0; level < levelsOf(slot.data); ++level) {
        const LevelNotes &notes = slot.notes[level];
        for (auto it = notes.cbegin(); it != notes.cend(); ++it) {
            if (!onMap(slot.data, level, it.key()))
                continue;
            text += QString::number(level + 1) + QLatin1Char(',') + QString::number(noteCol(it.key()) + 1)
                + QLatin1Char(',') + QString::number(noteRow(it.key()) + 1) + QLatin1Char(',')
                + escapeNoteField(it->marker) + QLatin1Char(',') + escapeNoteField(it->text) + QLatin1String("\r\n");
        }
    }
    return text.toUtf8(); // no lone surrogate is left after the escapes
}

NotesFileRead readNotesFile(QByteArrayView bytes, const MapData &map)
{
    Lines lines(bytes);
    QByteArrayView line;
    if (!lines.next(line) || line != QByteArrayView(NotesFileHeader))
        return refusal(texts::notesBadHeader());
    if (!bytes.isValidUtf8())
        return refusal(texts::notesBadUtf8(firstBadUtf8Line(bytes)));
    NotesFileRead read;
    int dropped = 0;
    NoteLine parsed;
    QByteArray scratch;
    for (int lineNumber = 2; lines.next(line); ++lineNumber) {
        if (!parseLine(line, parsed, scratch))
            return refusal(texts::notesBadLine(lineNumber));
        const int level = parsed.level - 1;
        const quint16 key = noteKey(parsed.col - 1, parsed.row - 1);
        if (level > MaxLevelIndex || parsed.col > ColCapacity || parsed.row > RowCapacity || !onMap(map, level, key)) {
            ++dropped;
            continue;
        }
        if (!insertNote(read.notes[level], key, std::move(parsed.note)))
            return refusal(texts::notesTwiceOnCell(lineNumber));
    }
    if (dropped > 0)
        read.problem = texts::notesOutsideMap(dropped);
    return read;
}

std::optional<NotesFileRead> readNotesFileAt(const QString &path, const MapData &map)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    if (!info.isFile())
        return refusal(texts::notesNotAFile());
    if (info.size() > NotesFileByteLimit)
        return refusal(texts::notesTooLarge());
    const std::optional<QByteArray> bytes = readFileBytes(path, NotesFileByteLimit);
    if (!bytes)
        return refusal(texts::notesCannotRead());
    return readNotesFile(*bytes, map);
}

} // namespace tess
