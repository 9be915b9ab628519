/*
 * Splits a byte buffer into lines and items by moving one position forward, and returns views into
 * the buffer, not copies. The item readers skip blanks, take the item and then consume at most one
 * delimiter, so the next read starts just after it. An empty view is an empty line or item;
 * nullopt means that no data was left.
 */
#include "files/textcursor.h"

namespace tess {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

std::optional<QByteArrayView> TextCursor::readLine()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype start = m_pos;
    const qsizetype nl = m_bytes.indexOf('\n', start);
    qsizetype end = nl < 0 ? m_bytes.size() : nl;
    m_pos = nl < 0 ? m_bytes.size() : nl + 1;
    // On an empty line the byte before belongs to the line above, hence the check against start.
    if (end > start && at(end - 1) == '\r')
        --end;
    return m_bytes.sliced(start, end - start);
}

void TextCursor::skipBlanks()
{
    while (!atEnd() && isBlank(at(m_pos)))
        ++m_pos;
}

// After an item: one comma, or one line end (CR LF, LF or a lone CR).
void TextCursor::skipDelimiter()
{
    if (atEnd())
        return;
    // Takes one delimiter only, so "1,,2" gives an empty item between 1 and 2.
    const char c = at(m_pos);
    if (c == ',') {
        ++m_pos;
    } else if (c == '\r') {
        ++m_pos;
        if (!atEnd() && at(m_pos) == '\n')
            ++m_pos;
    } else if (c == '\n') {
        ++m_pos;
    }
}

std::optional<QByteArrayView> TextCursor::readItem()
{
    skipBlanks();
    if (atEnd())
        return std::nullopt;
    if (at(m_pos) == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype close = m_bytes.indexOf('"', start);
        // An unclosed quote takes all the rest of the data, line ends included.
        if (close < 0)
            close = m_bytes.size();
        m_pos = close < m_bytes.size() ? close + 1 : close;
        // Anything between the closing quote and the delimiter is not part of the item.
        while (!atEnd() && at(m_pos) != ',' && !isLineEnd(at(m_pos)))
            ++m_pos;
        skipDelimiter();
        return m_bytes.sliced(start, close - start);
    }
    const qsizetype start = m_pos;
    while (!atEnd() && at(m_pos) != ',' && !isLineEnd(at(m_pos)))
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isBlank(at(end - 1)))
        --end;
    skipDelimiter();
    return m_bytes.sliced(start, end - start);
}

std::optional<QByteArrayView> TextCursor::readNumberItem()
{
    skipBlanks();
    if (atEnd())
        return std::nullopt;
    const qsizetype start = m_pos;
    // A blank ends a number: "12 34,5" gives 12, 34 and 5, where readItem would give "12 34"
    // first.
    while (!atEnd() && !isBlank(at(m_pos)) && at(m_pos) != ',' && !isLineEnd(at(m_pos)))
        ++m_pos;
    const qsizetype end = m_pos;
    skipBlanks();
    skipDelimiter();
    return m_bytes.sliced(start, end - start);
}

} // namespace tess
