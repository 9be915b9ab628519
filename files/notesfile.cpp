#include "files/notesfile.h"

#include "core/sidebyside.h"
#include "core/texts.h"
#include "files/noteescape.h"
#include "files/notetext.h"
#include "files/sidefile.h"
#include "files/textfile.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <functional>
#include <map>
#include <thread>
#include <vector>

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

enum class LineFault { None, BadUtf8, BadLine };

// One UTF-8 sequence of more than one byte at p into UTF-16; the bytes it took, or 0 when
// it is not a well-formed one (an overlong form, a surrogate, beyond U+10FFFF, cut short).
int sequenceAt(const uchar *p, const uchar *end, char16_t *&to)
{
    const uchar lead = *p;
    int more = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (end - p <= more)
        return 0;
    for (int k = 1; k <= more; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (p[k] & 0x3F);
    }
    if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    if (cp >= 0x10000) {
        *to++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
        *to++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
        *to++ = char16_t(cp);
    }
    return more + 1;
}

// A field's characters from its bytes in one pass: UTF-8 checked and decoded, escapes
// resolved. A bare comma or line break is no part of a field. A field never has more UTF-16
// units than bytes, so the text is written into a string of the field's length.
LineFault decodeField(QByteArrayView field, QString &out)
{
    // Sized exactly: a resize would round the block up for growth that never comes.
    if (field.isEmpty())
        out.resize(0);
    else
        out = QString(field.size(), Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    const uchar *p = reinterpret_cast<const uchar *>(field.data());
    const uchar *end = p + field.size();
    while (p < end) {
        const uchar b = *p;
        if (noteescape::plainAscii(b)) {
            *to++ = b; // the plain characters first, the commonest in any field
            ++p;
        } else if ((b & 0xF0) == 0xE0 && end - p > 2 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            // Three bytes, the length of most Japanese characters, decoded in place.
            const char16_t unit = char16_t((b & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
            if (unit < 0x800 || (unit >= 0xD800 && unit <= 0xDFFF))
                return LineFault::BadUtf8;
            *to++ = unit;
            p += 3;
        } else if (b >= 0x80) {
            const int taken = sequenceAt(p, end, to);
            if (taken == 0)
                return LineFault::BadUtf8;
            p += taken;
        } else if (b == '\\') {
            char16_t unit = 0;
            const int taken = noteescape::escapeAt(++p, end, unit);
            if (taken == 0)
                return LineFault::BadLine;
            *to++ = unit;
            p += taken;
        } else if (!noteescape::standsForItself(b)) {
            return LineFault::BadLine; // a bare comma or line break
        } else {
            *to++ = b;
            ++p;
        }
    }
    out.truncate(to - reinterpret_cast<const char16_t *>(out.constData()));
    return LineFault::None;
}

// The markers of a file repeat (a few symbols over many cells): a marker of the same bytes
// as one decoded before shares that one's string instead of taking one more.
class MarkerStrings {
public:
    LineFault decode(QByteArrayView field, QString &out)
    {
        if (field.size() > LongestKept)
            return decodeField(field, out);
        if (const auto it = m_seen.constFind(field); it != m_seen.cend()) {
            out = it.value();
            return LineFault::None;
        }
        const LineFault fault = decodeField(field, out);
        if (fault == LineFault::None && m_seen.size() < MostKept)
            m_seen.insert(field, out);
        return fault;
    }

private:
    static constexpr qsizetype LongestKept = 16;
    static constexpr qsizetype MostKept = 256;
    QHash<QByteArrayView, QString> m_seen; // views into the file's bytes, which outlive it
};

// A line of bytes into a note. The commas that end the first four fields are found first
// (no byte of a longer UTF-8 sequence is a comma or a backslash); the marker and the text are
// decoded after.
LineFault parseLine(QByteArrayView line, NoteLine &parsed, MarkerStrings &markers)
{
    std::array<qsizetype, 4> commas{};
    int found = 0;
    for (qsizetype i = 0; i < line.size() && found < 4; ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == ',')
            commas[size_t(found++)] = i;
    }
    if (found != 4)
        return LineFault::BadLine;
    parsed.level = fieldNumber(line.first(commas[0]));
    parsed.col = fieldNumber(line.sliced(commas[0] + 1, commas[1] - commas[0] - 1));
    parsed.row = fieldNumber(line.sliced(commas[1] + 1, commas[2] - commas[1] - 1));
    if (parsed.level < 1 || parsed.col < 1 || parsed.row < 1)
        return LineFault::BadLine;
    if (const LineFault f = markers.decode(line.sliced(commas[2] + 1, commas[3] - commas[2] - 1), parsed.note.marker);
        f != LineFault::None)
        return f;
    return decodeField(line.sliced(commas[3] + 1), parsed.note.text);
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

// A level's notes while the file is read: a std::map takes the note by move, and the file's
// own order (row by row) puts each one at the end, where a hint costs no search; QMap's insert
// copies the note and its hint walks from the first entry. Moved into the QMap at the end.
using StagedNotes = std::map<quint16, CellNote>;

// The note into its level; false when the cell has one already.
bool insertNote(StagedNotes &notes, quint16 key, CellNote &&note)
{
    if (notes.empty() || notes.rbegin()->first < key) {
        notes.emplace_hint(notes.end(), key, std::move(note));
        return true;
    }
    return notes.try_emplace(key, std::move(note)).second;
}

// Lines placed into their levels, up to the first one refused.
struct Staging {
    std::array<StagedNotes, LevelCapacity> levels;
    std::array<NotesReach, LevelCapacity> reach{};
    int dropped = 0;
    QString refusal; // why the lines were refused; empty while they are taken
    std::optional<std::pair<int, quint16>> twiceOn;
};

// The lines that follow into staging, the first of them numbered lineNumber. With a map, a
// note outside it is dropped as it comes (so a cell outside it named twice is no fault);
// without one, only a note beyond the capacities is. False at the first line refused.
bool stageLines(Lines &lines, int lineNumber, const MapData *map, Staging &staging)
{
    QByteArrayView line;
    NoteLine note;
    MarkerStrings markers;
    for (; lines.next(line); ++lineNumber) {
        if (const LineFault fault = parseLine(line, note, markers); fault != LineFault::None) {
            staging.refusal = fault == LineFault::BadUtf8 ? texts::notesBadUtf8(lineNumber)
                                                          : texts::notesBadLine(lineNumber);
            return false;
        }
        const int level = note.level - 1;
        const quint16 key = noteKey(note.col - 1, note.row - 1);
        if (level > MaxLevelIndex || note.col > ColCapacity || note.row > RowCapacity
            || (map && !onMap(*map, level, key))) {
            ++staging.dropped;
            continue;
        }
        NotesReach &reach = staging.reach[size_t(level)];
        reach.cols = std::max(reach.cols, note.col);
        reach.rows = std::max(reach.rows, note.row);
        if (!insertNote(staging.levels[size_t(level)], key, std::move(note.note))) {
            staging.refusal = texts::notesTwiceOnCell(lineNumber);
            staging.twiceOn = {level, key};
            return false;
        }
    }
    return true;
}

NotesFileParse parseOf(Staging &&staging)
{
    NotesFileParse parsed;
    if (!staging.refusal.isEmpty()) {
        parsed.read = refusal(std::move(staging.refusal));
        parsed.twiceOn = staging.twiceOn;
        return parsed;
    }
    for (size_t level = 0; level < staging.levels.size(); ++level)
        if (!staging.levels[level].empty())
            parsed.read.notes[level] = LevelNotes(std::move(staging.levels[level]));
    parsed.dropped = staging.dropped;
    parsed.reach = staging.reach;
    return parsed;
}

// The header, then every line in turn.
NotesFileParse placeLines(QByteArrayView bytes, const MapData *map)
{
    Lines lines(bytes);
    QByteArrayView line;
    Staging staging;
    if (!lines.next(line) || line != QByteArrayView(NotesFileHeader))
        staging.refusal = texts::notesBadHeader();
    else
        stageLines(lines, 2, map, staging);
    return parseOf(std::move(staging));
}

// A piece of the lines after the header ends after a CR LF, or at the end of the file.
qsizetype pieceEnd(QByteArrayView bytes, qsizetype from)
{
    if (from >= bytes.size())
        return bytes.size();
    const qsizetype crlf = bytes.indexOf(QByteArrayView("\r\n"), from);
    return crlf < 0 ? bytes.size() : crlf + 2;
}

// The pieces' notes level by level into the first piece's; false when two pieces hold a
// note on the same cell.
bool mergePieces(std::vector<Staging> &pieces)
{
    Staging &into = pieces.front();
    for (size_t p = 1; p < pieces.size(); ++p) {
        into.dropped += pieces[p].dropped;
        for (size_t level = 0; level < into.levels.size(); ++level) {
            into.reach[level].cols = std::max(into.reach[level].cols, pieces[p].reach[level].cols);
            into.reach[level].rows = std::max(into.reach[level].rows, pieces[p].reach[level].rows);
            StagedNotes &from = pieces[p].levels[level];
            if (into.levels[level].empty())
                into.levels[level].swap(from);
            else
                into.levels[level].merge(from);
            if (!from.empty())
                return false;
        }
    }
    return true;
}

// A large file's lines are parsed in pieces side by side, each on a thread of its own, and
// put together after. Whenever a piece refuses a line (or two hold the same cell), the file
// is read again in one pass, which tells the line the user must be shown.
NotesFileParse placeInPieces(QByteArrayView bytes)
{
    constexpr qsizetype SmallestPiece = 128 * 1024;
    const qsizetype body = pieceEnd(bytes, 0);
    const qsizetype count = std::clamp<qsizetype>((bytes.size() - body) / SmallestPiece, 1,
                                                  qsizetype(std::max(1u, std::thread::hardware_concurrency())));
    if (count < 2 || bytes.first(body) != QByteArrayView(QByteArray(NotesFileHeader) + "\r\n"))
        return placeLines(bytes, nullptr);
    std::vector<Staging> pieces(static_cast<size_t>(count));
    std::vector<char> taken(pieces.size(), 0);
    std::vector<std::function<void()>> tasks;
    qsizetype from = body;
    for (size_t p = 0; p < pieces.size(); ++p) {
        const qsizetype to = p + 1 == pieces.size() ? bytes.size() : pieceEnd(bytes, from + (bytes.size() - body) / count);
        tasks.push_back([piece = bytes.sliced(from, to - from), &staging = pieces[p], &ok = taken[p]] {
            Lines lines(piece);
            ok = stageLines(lines, 0, nullptr, staging);
        });
        from = to;
    }
    runSideBySide(tasks);
    if (std::find(taken.begin(), taken.end(), 0) != taken.end() || !mergePieces(pieces))
        return placeLines(bytes, nullptr);
    return parseOf(std::move(pieces.front()));
}

// Takes out the notes outside the map; how many they were. A level whose notes all lie
// within the map's size is not walked through: its notes were spread over the memory of
// several threads, where each is a slow step away from the one before.
int dropOutside(MapNotes &notes, const std::array<NotesReach, LevelCapacity> &reach, const MapData &map)
{
    int dropped = 0;
    for (int level = 0; level < LevelCapacity; ++level) {
        LevelNotes &onLevel = notes[size_t(level)];
        const NotesReach &within = reach[size_t(level)];
        if (onLevel.isEmpty() || (level <= map.MaxFloor && within.cols <= map.Yoko && within.rows <= map.Tate))
            continue;
        for (auto it = onLevel.begin(); it != onLevel.end();) {
            if (onMap(map, level, it.key())) {
                ++it;
            } else {
                it = onLevel.erase(it);
                ++dropped;
            }
        }
    }
    return dropped;
}

// The read with its message for the notes that were dropped.
NotesFileRead finished(NotesFileParse parsed)
{
    if (!parsed.read.refused && parsed.dropped > 0)
        parsed.read.problem = texts::notesOutsideMap(parsed.dropped);
    return std::move(parsed.read);
}

} // namespace

QString notesPathFor(const QString &mapPath) { return mapPath + notesSuffix(); }

bool hasNotesToWrite(const MapSlot &slot)
{
    for (int level = 0; level < levelsOf(slot.data); ++level)
        for (auto it = slot.levels[level].notes.keyBegin(); it != slot.levels[level].notes.keyEnd(); ++it)
            if (onMap(slot.data, level, *it))
                return true;
    return false;
}

QByteArray notesFileBytes(const MapSlot &slot)
{
    QString text = QLatin1String(NotesFileHeader) + QLatin1String("\r\n");
    for (int level = 0; level < levelsOf(slot.data); ++level) {
        const LevelNotes &notes = slot.levels[level].notes;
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

NotesFileParse parseNotesFile(QByteArray bytes)
{
    NotesFileParse parsed = placeInPieces(bytes);
    parsed.bytes = std::move(bytes); // the same block: the view the lines were read through stays good
    return parsed;
}

NotesFileRead fitNotesToMap(NotesFileParse parsed, const MapData &map)
{
    if (parsed.read.refused) {
        // Two notes on one cell outside the map are both dropped, no fault: the file is read
        // again with the map at hand, the one way that tells what follows them.
        if (parsed.twiceOn && !onMap(map, parsed.twiceOn->first, parsed.twiceOn->second))
            return finished(placeLines(parsed.bytes, &map));
        return std::move(parsed.read);
    }
    parsed.dropped += dropOutside(parsed.read.notes, parsed.reach, map);
    return finished(std::move(parsed));
}

NotesFileRead readNotesFile(QByteArrayView bytes, const MapData &map) { return finished(placeLines(bytes, &map)); }

std::optional<NotesFileParse> parseNotesFileAt(const QString &path)
{
    const SideFileKind kind = sideFileKind(path);
    if (kind == SideFileKind::Absent)
        return std::nullopt;
    NotesFileParse refused;
    if (kind != SideFileKind::Regular)
        refused.read = refusal(texts::notesNotAFile());
    else if (QFileInfo(path).size() > NotesFileByteLimit)
        refused.read = refusal(texts::notesTooLarge());
    else if (std::optional<QByteArray> bytes = readSideFile(path, NotesFileByteLimit))
        return parseNotesFile(std::move(*bytes));
    else
        refused.read = refusal(texts::notesCannotRead());
    return refused;
}

std::optional<NotesFileRead> readNotesFileAt(const QString &path, const MapData &map)
{
    std::optional<NotesFileParse> parsed = parseNotesFileAt(path);
    if (!parsed)
        return std::nullopt;
    return fitNotesToMap(std::move(*parsed), map);
}

} // namespace tess
