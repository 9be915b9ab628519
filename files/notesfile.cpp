#include "files/notesfile.h"

#include "core/texts.h"
#include "files/notetext.h"
#include "files/textfile.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace tess {

namespace {

// Inside the map the slot's record describes.
bool onMap(const MapData &map, int level, quint16 key)
{
    return level <= map.MaxFloor && noteRow(key) < map.Tate && noteCol(key) < map.Yoko;
}

int levelsOf(const MapData &map) { return qMin(int(map.MaxFloor) + 1, LevelCapacity); }

// Plain decimal digits, 1 to 3 of them and no leading zero; -1 otherwise.
int fieldNumber(QStringView field)
{
    if (field.isEmpty() || field.size() > 3 || field[0] == QLatin1Char('0'))
        return -1;
    int value = 0;
    for (QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

struct NoteLine {
    int level = 0; // from 1, as written
    int col = 0;
    int row = 0;
    CellNote note;
};

std::optional<NoteLine> parseLine(QStringView line)
{
    if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
        return std::nullopt;
    const QList<QStringView> fields = splitNoteFields(line);
    if (fields.size() != 5)
        return std::nullopt;
    NoteLine parsed;
    parsed.level = fieldNumber(fields[0]);
    parsed.col = fieldNumber(fields[1]);
    parsed.row = fieldNumber(fields[2]);
    std::optional<QString> marker = unescapeNoteField(fields[3]);
    std::optional<QString> text = unescapeNoteField(fields[4]);
    if (parsed.level < 1 || parsed.col < 1 || parsed.row < 1 || !marker || !text)
        return std::nullopt;
    parsed.note = CellNote{std::move(*marker), std::move(*text)};
    return parsed;
}

NotesFileRead refusal(QString problem)
{
    NotesFileRead read;
    read.refused = true;
    read.problem = std::move(problem);
    return read;
}

// The lines of the file, each without its CR LF; a file's last line may lack it.
QList<QByteArrayView> splitLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        if (end < 0)
            break;
        lines << bytes.sliced(start, end - start);
        start = end + 2;
    }
    if (start < bytes.size())
        lines << bytes.sliced(start);
    return lines;
}

std::optional<QString> decodedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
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
    const QList<QByteArrayView> lines = splitLines(bytes);
    if (lines.isEmpty() || lines[0] != QByteArrayView(NotesFileHeader))
        return refusal(texts::notesBadHeader());
    NotesFileRead read;
    int dropped = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const std::optional<QString> text = decodedUtf8(lines[i]);
        if (!text)
            return refusal(texts::notesBadUtf8(lineNumber));
        const std::optional<NoteLine> line = parseLine(*text);
        if (!line)
            return refusal(texts::notesBadLine(lineNumber));
        const int level = line->level - 1;
        const quint16 key = noteKey(line->col - 1, line->row - 1);
        if (level > MaxLevelIndex || line->col > ColCapacity || line->row > RowCapacity || !onMap(map, level, key)) {
            ++dropped;
            continue;
        }
        if (read.notes[level].contains(key))
            return refusal(texts::notesTwiceOnCell(lineNumber));
        read.notes[level].insert(key, std::move(line->note));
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
