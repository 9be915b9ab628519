/*
 * Writes a region as the clipboard's text, draws it as a sketch for people, and reads the text
 * back under strict rules. The writer puts out header, size, three grids and the notes if there
 * are some, and readRegionText walks through the same order with a LineReader. A failed read
 * sticks in the LineReader, so several reads can run in a row before ok() is tested. The reader
 * accepts one spelling for each number and note field, and refuses lines left over at the end.
 */
#include "editing/regiontext.h"

#include "core/constants.h"
#include "files/gridcodes.h"
#include "files/notetext.h"

#include <QList>
#include <QStringDecoder>

namespace tess {

namespace {

constexpr char Header[] = "tessarel-region 1";

void appendRow(QByteArray &out, const std::vector<quint8> &codes, int start, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        out += QByteArray::number(codes[size_t(start + i)]);
    }
    out += '\n';
}

void appendGrid(QByteArray &out, const char *name, const std::vector<quint8> &codes, int rows, int cols)
{
    out += name;
    out += '\n';
    for (int r = 0; r < rows; ++r)
        appendRow(out, codes, r * cols, cols);
}

// Reads the lines of the text one by one; any fault leaves it failed.
class LineReader {
public:
    explicit LineReader(const QByteArray &bytes) : m_lines(bytes.split('\n'))
    {
        // The text ends with LF, which leaves one empty piece after it.
        if (m_lines.isEmpty() || !m_lines.last().isEmpty())
            m_ok = false;
        else
            m_lines.removeLast();
    }

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_next == m_lines.size(); }

    QByteArray line()
    {
        // Reading past the end counts as a failure, and once failed each further call returns an
        // empty line. Callers can therefore go on reading without a test after each line.
        if (!m_ok || atEnd()) {
            m_ok = false;
            return {};
        }
        return m_lines[m_next++];
    }

    void expect(const char *text)
    {
        if (line() != text)
            m_ok = false;
    }

    // One line of exactly count codes into codes from start.
    void codes(std::vector<quint8> &codes, int start, int count)
    {
        // Doubled, leading or trailing spaces produce empty fields, which fail either the count or
        // number().
        const QList<QByteArray> fields = line().split(' ');
        if (!m_ok || fields.size() != count) {
            m_ok = false;
            return;
        }
        for (int i = 0; i < count; ++i) {
            const int code = number(fields[i], HighestCode);
            if (code < 0) {
                m_ok = false;
                return;
            }
            codes[size_t(start + i)] = quint8(code);
        }
    }

    void grid(const char *name, std::vector<quint8> &codes, int rows, int cols)
    {
        expect(name);
        // Testing m_ok stops the loop at the first bad row. The codes read before it stay in the
        // vector, so the caller must drop the region on failure.
        for (int r = 0; r < rows && m_ok; ++r)
            this->codes(codes, r * cols, cols);
    }

    // Plain decimal digits, at most three and no leading zero (one spelling for each code),
    // not above max; -1 otherwise.
    static int number(const QByteArray &field, int max)
    {
        // The limit of three digits also keeps value at 999 or less, so the sum below can't
        // overflow. "0" is accepted and "07" refused; with a max of 35, "36" gives -1.
        if (field.isEmpty() || field.size() > 3 || (field.size() > 1 && field[0] == '0'))
            return -1;
        int value = 0;
        for (char ch : field) {
            if (ch < '0' || ch > '9')
                return -1;
            value = value * 10 + (ch - '0');
        }
        return value <= max ? value : -1;
    }

private:
    QList<QByteArray> m_lines;
    qsizetype m_next = 0;
    bool m_ok = true;
};

constexpr char NotesLine[] = "notes";

void appendNotes(QByteArray &out, const LevelNotes &notes)
{
    if (notes.isEmpty())
        return;
    out += NotesLine;
    out += '\n';
    // The map is walked in key order, which readNoteLine demands when the text is read back.
    for (auto it = notes.cbegin(); it != notes.cend(); ++it) {
        out += QByteArray::number(noteCol(it.key())) + ' ' + QByteArray::number(noteRow(it.key())) + ' ';
        out += (escapeNoteField(it->marker) + QLatin1Char(',') + escapeNoteField(it->text)).toUtf8();
        out += '\n';
    }
}

// A field as the writer spells it, and only so: each text has one spelling.
std::optional<QString> canonicalField(QStringView field)
{
    std::optional<QString> text = unescapeNoteField(field);
    // Escaping the result again must give the field back exactly. This refuses spellings that can
    // be unescaped but that the writer would not produce.
    if (!text || escapeNoteField(*text) != field)
        return std::nullopt;
    return text;
}

// One note line of a region of rows by cols; its key must come after previous.
bool readNoteLine(const QByteArray &line, const Region &region, int previous, LevelNotes &notes)
{
    // Only the first two spaces separate fields; later ones belong to the marker or the text.
    const qsizetype firstSpace = line.indexOf(' ');
    const qsizetype secondSpace = firstSpace < 0 ? -1 : line.indexOf(' ', firstSpace + 1);
    if (secondSpace < 0)
        return false;
    // The limits cols - 1 and rows - 1 keep the note on a cell of the region. A malformed number
    // comes back as -1 and is refused by the same test as one out of range.
    const int col = LineReader::number(line.left(firstSpace), region.cols - 1);
    const int row = LineReader::number(line.mid(firstSpace + 1, secondSpace - firstSpace - 1), region.rows - 1);
    // Keys must rise strictly, which rules out both a second note for a cell and a different order
    // of lines.
    if (col < 0 || row < 0 || int(noteKey(col, row)) <= previous)
        return false;
    // Stateless makes a sequence cut off at the end of the line an error instead of holding it for
    // a next call. ConvertInitialBom keeps a leading byte order mark as a character of the marker,
    // where it would otherwise vanish silently.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(line).sliced(secondSpace + 1));
    if (decoder.hasError())
        return false;
    const QList<QStringView> fields = splitNoteFields(text);
    if (fields.size() != 2)
        return false;
    std::optional<QString> marker = canonicalField(fields[0]);
    std::optional<QString> body = canonicalField(fields[1]);
    if (!marker || !body)
        return false;
    notes.insert(noteKey(col, row), CellNote{std::move(*marker), std::move(*body)});
    return true;
}

QChar hexCode(quint8 code)
{
    return code == 0 ? QLatin1Char('.') : QLatin1Char("0123456789abcdef"[code & 0xF]);
}

} // namespace

QByteArray regionText(const Region &region)
{
    QByteArray out = Header;
    // Columns come first here, while Region::sized and the grid helpers take rows first.
    out += "\nsize " + QByteArray::number(region.cols) + ' ' + QByteArray::number(region.rows) + '\n';
    appendGrid(out, "floors", region.floors, region.rows, region.cols);
    appendGrid(out, "vwalls", region.vWalls, region.rows, region.cols + 1);
    appendGrid(out, "hwalls", region.hWalls, region.rows + 1, region.cols);
    appendNotes(out, region.notes);
    return out;
}

QString regionSketch(const Region &region)
{
    QString out;
    // There is one more line of edges than of cells, so the last pass stops after its edge line. A
    // single cell with floor 3 and all four walls gives "+-+", "|3|" and "+-+".
    for (int r = 0; r <= region.rows; ++r) {
        for (int c = 0; c < region.cols; ++c)
            {
            out += QLatin1Char('+');
            out += QLatin1Char(region.hWall(r, c) ? '-' : ' ');
        }
        out += QStringLiteral("+\n");
        if (r == region.rows)
            break;
        for (int c = 0; c <= region.cols; ++c) {
            out += QLatin1Char(region.vWall(r, c) ? '|' : ' ');
            if (c < region.cols)
                out += hexCode(region.floor(r, c));
        }
        out += QLatin1Char('\n');
    }
    return out;
}

std::optional<Region> readRegionText(const QByteArray &bytes)
{
    // The largest region's grids are well below a megabyte; the rest is room for its notes,
    // as much as a notes file may hold.
    constexpr qsizetype MaxBytes = 16 * 1024 * 1024;
    // Checked before the text is split, so that oversized input isn't copied into lines.
    if (bytes.size() > MaxBytes)
        return std::nullopt;
    LineReader lines(bytes);
    lines.expect(Header);
    const QList<QByteArray> size = lines.line().split(' ');
    if (!lines.ok() || size.size() != 3 || size[0] != "size")
        return std::nullopt;
    // Zero, a malformed number and a value above FixedExtent all end in the test below, before the
    // grids are allocated from these sizes.
    const int cols = LineReader::number(size[1], FixedExtent);
    const int rows = LineReader::number(size[2], FixedExtent);
    if (cols < 1 || rows < 1)
        return std::nullopt;
    Region region = Region::sized(rows, cols);
    lines.grid("floors", region.floors, rows, cols);
    lines.grid("vwalls", region.vWalls, rows, cols + 1);
    lines.grid("hwalls", region.hWalls, rows + 1, cols);
    // A failure in the header or the grids skips the notes and is caught by the last test.
    if (lines.ok() && !lines.atEnd()) {
        lines.expect(NotesLine);
        int previous = -1;
        // A notes part holds one note at least: an empty one would be a second spelling.
        if (lines.atEnd())
            return std::nullopt;
        while (lines.ok() && !lines.atEnd()) {
            if (!readNoteLine(lines.line(), region, previous, region.notes))
                return std::nullopt;
            // Since keys only rise, the last key is the one just inserted. The start value -1 lets
            // key 0, the cell at (0, 0), pass.
            previous = region.notes.lastKey();
        }
    }
    if (!lines.ok() || !lines.atEnd())
        return std::nullopt;
    return region;
}

} // namespace tess
