#include "converter/v1reader.h"

#include "converter/codetables.h"
#include "core/rounding.h"
#include "files/cp932.h"
#include "files/gridcodes.h"
#include "files/mapfile.h"
#include "files/numberrule.h"
#include "files/textcursor.h"

namespace tess {

namespace {

using Convert = quint8 (*)(quint8);

class Version1Parser {
public:
    Version1Parser(QByteArrayView bytes, ConvertedMap &map) : m_cursor(bytes), m_map(map) {}

    ReadError read()
    {
        if (const ReadError e = readHeader(); e != ReadError::None)
            return e;
        for (int level = 0; level <= m_map.data.MaxFloor; ++level) {
            if (level >= ConvertedLevelLimit)
                return ReadError::TooLarge;
            if (const ReadError e = readLevel(level); e != ReadError::None)
                return e;
        }
        // What the editor would refuse to open is refused here, so nothing is written for it.
        return loadsInEditor(m_map.data) ? ReadError::None : ReadError::TooLarge;
    }

private:
    ReadError next()
    {
        const auto bytes = m_cursor.readItem();
        if (!bytes)
            return ReadError::EndOfFile;
        m_item = decodeCp932(*bytes);
        return m_item ? ReadError::None : ReadError::BadText;
    }

    ReadError skip(int count)
    {
        for (int i = 0; i < count; ++i)
            if (const ReadError e = next(); e != ReadError::None)
                return e;
        return ReadError::None;
    }

    double number() const { return numericValue(valueText(*m_item)); }

    // The next item's number less offset, rounded to a byte.
    ReadError byteItem(double offset, quint8 &field)
    {
        if (const ReadError e = next(); e != ReadError::None)
            return e;
        const auto value = toByte(number() - offset);
        if (!value)
            return ReadError::BadNumber;
        field = *value;
        return ReadError::None;
    }

    ReadError readHeader()
    {
        if (const ReadError e = skip(2); e != ReadError::None)
            return e;
        if (number() != 1.0)
            return ReadError::BadVersion;
        quint8 size = 0;
        if (const ReadError e = byteItem(0, size); e != ReadError::None)
            return e;
        m_map.data.Tate = size; // one size for both ways: these maps are square
        m_map.data.Yoko = size;
        if (const ReadError e = skip(7); e != ReadError::None)
            return e;
        if (const ReadError e = byteItem(1, m_map.data.MaxFloor); e != ReadError::None)
            return e;
        if (const ReadError e = byteItem(1, m_map.data.NowFloor); e != ReadError::None)
            return e;
        return skip(1);
    }

    // One row: character k + 1 of the item gives the cell k. A character that is not a code
    // gives old code 0, so a cell never depends on what an earlier conversion left there.
    template <typename Row>
    ReadError readRow(Row &row, int width, Convert convert)
    {
        if (const ReadError e = next(); e != ReadError::None)
            return e;
        if (m_item->size() < width)
            return ReadError::ShortLine;
        for (int k = 0; k < width; ++k) {
            const int code = codeOfChar(m_item->at(k).unicode());
            row[k] = convert(quint8(code < 0 ? 0 : code));
        }
        return ReadError::None;
    }

    template <typename Level>
    ReadError readRows(Level &level, int rows, int width, Convert convert)
    {
        for (int r = 0; r < rows; ++r)
            if (const ReadError e = readRow(level[r], width, convert); e != ReadError::None)
                return e;
        return ReadError::None;
    }

    ReadError readLevel(int level)
    {
        const int size = m_map.data.Tate;
        // A size beyond the bounds fails on its first row, before anything is stored there.
        if (size > ConvertedSizeLimit) {
            const ReadError e = next();
            return e != ReadError::None ? e : ReadError::TooLarge;
        }
        if (const ReadError e = readRows(m_map.levels[level].hWallGrid, size + 1, size, ConverthWall); e != ReadError::None)
            return e;
        if (const ReadError e = readRows(m_map.levels[level].vWallGrid, size, size + 1, ConvertvWall); e != ReadError::None)
            return e;
        if (const ReadError e = readRows(m_map.levels[level].floorGrid, size, size, ConvertFloor); e != ReadError::None)
            return e;
        if (const ReadError e = next(); e != ReadError::None)
            return e;
        m_map.levels[level].memo = *m_item;
        return ReadError::None;
    }

    TextCursor m_cursor;
    ConvertedMap &m_map;
    std::optional<QString> m_item; // the last item read, decoded
};

} // namespace

ReadError readVersion1(QByteArrayView bytes, ConvertedMap &map)
{
    return Version1Parser(bytes, map).read();
}

ReadError readVersion1At(const QString &path, ConvertedMap &map, FormatMark *mark)
{
    return parseFileAt(path, [&map](QByteArrayView bytes) { return readVersion1(bytes, map); }, mark);
}

} // namespace tess
