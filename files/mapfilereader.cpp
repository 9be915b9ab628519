#include "files/mapfile.h"

#include "files/cp932.h"
#include "files/gridcodes.h"
#include "files/settingsblock.h"
#include "files/textcursor.h"

#include <algorithm>
#include <array>

namespace tess {

namespace {

// Walks the file's bytes: header, memo and marker lines as whole lines, grid rows as items.
// Each read goes through a TextCursor over the rest of the bytes, so that lines and items
// follow the one item reader; runs of rows as the editor writes them take a shorter way.
class MapFileParser {
public:
    MapFileParser(QByteArrayView bytes, MapSlot &slot) : m_bytes(bytes), m_slot(slot) {}

    ReadError read()
    {
        if (const ReadError e = readHeader(); e != ReadError::None)
            return e;
        for (int level = 0; level <= m_slot.data.MaxFloor; ++level)
            if (const ReadError e = readLevel(level); e != ReadError::None)
                return e;
        return ReadError::None;
    }

private:
    TextCursor rest() const { return TextCursor(m_bytes.sliced(m_pos)); }

    std::optional<QByteArrayView> readLine()
    {
        TextCursor cursor = rest();
        const auto line = cursor.readLine();
        m_pos += cursor.position();
        return line;
    }

    ReadError readHeader()
    {
        TextCursor cursor = rest();
        if (!cursor.readLine()) // the version line: any text will do
            return ReadError::EndOfFile;
        MapData staged = m_slot.data;
        if (const ReadError e = readSettingsBlock(cursor, staged); e != ReadError::None)
            return e;
        quint8 counters[2] = {};
        for (quint8 &counter : counters) {
            const auto line = cursor.readLine();
            if (!line)
                return ReadError::EndOfFile;
            const auto text = decodeCp932(*line);
            if (!text)
                return ReadError::BadText;
            const auto value = byteValueOfLine(*text);
            if (!value)
                return ReadError::BadNumber;
            counter = *value;
        }
        staged.MaxFloor = counters[0];
        staged.NowFloor = counters[1]; // taken as read, even above MaxFloor
        if (!fitsMapFile(staged))
            return ReadError::TooLarge;
        m_slot.data = std::move(staged);
        m_pos = cursor.position();
        return ReadError::None;
    }

    // Any other row, by the item reader; positions count characters, not bytes.
    ReadError readRow(qsizetype n, quint8 *codes)
    {
        TextCursor cursor = rest();
        const auto item = cursor.readItem();
        if (!item)
            return ReadError::EndOfFile;
        m_pos += cursor.position();
        const bool plain = std::all_of(item->begin(), item->end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (plain) {
            if (item->size() < n)
                return ReadError::ShortLine;
            for (qsizetype k = 0; k < n; ++k)
                if (const int code = codeOfChar(char16_t((*item)[k])); code >= 0)
                    codes[k] = quint8(code);
            return ReadError::None;
        }
        const auto text = decodeCp932(*item);
        if (!text)
            return ReadError::BadText;
        if (text->size() < n)
            return ReadError::ShortLine;
        for (qsizetype k = 0; k < n; ++k)
            if (const int code = codeOfChar(text->at(k).unicode()); code >= 0)
                codes[k] = quint8(code);
        return ReadError::None;
    }

    // Rows as the editor writes them go many at a time; any other row goes by itself.
    template <typename Level>
    ReadError readRows(Level &level, int rows, int width)
    {
        std::array<quint8 *, RowCapacity + 1> rowCodes;
        for (int r = 0; r < rows; ++r)
            rowCodes[r] = level[r].data();
        const qsizetype lineBytes = qsizetype(width) + 2;
        for (int r = 0;;) {
            const int done = decodeWrittenRows(m_bytes.data() + m_pos, m_bytes.size() - m_pos, width,
                                               rowCodes.data() + r, rows - r);
            m_pos += done * lineBytes;
            r += done;
            if (r == rows)
                return ReadError::None;
            if (const ReadError e = readRow(width, rowCodes[r]); e != ReadError::None)
                return e;
            ++r;
        }
    }

    // Each memo line is decoded by itself, as the writer encodes it: the converter and the
    // plain ASCII way differ on a few control characters, so both ends must take the same.
    ReadError readMemo(int level)
    {
        if (!readLine()) // "<MEMO>", whatever it says
            return ReadError::EndOfFile;
        QString memo;
        bool any = false;
        for (;;) {
            const auto line = readLine();
            if (!line)
                return ReadError::EndOfFile;
            if (*line == QByteArrayView("</MEMO>"))
                break;
            const auto text = m_decoder.decode(*line);
            if (!text)
                return ReadError::BadText;
            if (any)
                memo += QStringLiteral("\r\n");
            memo += *text;
            any = true;
        }
        if (!any)
            return ReadError::MissingMemo;
        m_slot.levels[level].memo = std::move(memo);
        return ReadError::None;
    }

    ReadError readLevel(int level)
    {
        const int rows = m_slot.data.Tate;
        const int cols = m_slot.data.Yoko;
        if (const ReadError e = readRows(m_slot.levels[level].vWallGrid, rows, cols + 1); e != ReadError::None)
            return e;
        if (const ReadError e = readRows(m_slot.levels[level].hWallGrid, rows + 1, cols); e != ReadError::None)
            return e;
        if (const ReadError e = readRows(m_slot.levels[level].floorGrid, rows, cols); e != ReadError::None)
            return e;
        return readMemo(level);
    }

    QByteArrayView m_bytes;
    MapSlot &m_slot;
    qsizetype m_pos = 0;
    Cp932Decoder m_decoder; // one for every memo of the file
};

} // namespace

ReadError readMapFile(QByteArrayView bytes, MapSlot &slot)
{
    return MapFileParser(bytes, slot).read();
}

ReadError readMapFileAt(const QString &path, MapSlot &slot, FormatMark *mark, QByteArray *read)
{
    return parseFileAt(path, [&slot](QByteArrayView bytes) { return readMapFile(bytes, slot); }, mark, read);
}

} // namespace tess
