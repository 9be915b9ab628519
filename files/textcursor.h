#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace tess {

// Reads a text file's bytes line by line or item by item, with one position shared by both,
// as the file formats mix whole-line reads and item reads. Works on the CP932 bytes: no
// CP932 trail byte is a CR, LF, comma, quote, blank or "=", so splitting before decoding
// is safe. Views stay valid while the buffer lives.
class TextCursor {
public:
    explicit TextCursor(QByteArrayView bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    qsizetype position() const { return m_pos; }

    // A whole line without its line end (CR LF or LF). Nothing at the end of the data.
    std::optional<QByteArrayView> readLine();

    // A text item: leading blanks skipped; a quoted item runs to the closing quote; any
    // other runs to the next comma or line end with blanks removed from both ends. The
    // comma or line end that ends it is consumed. Nothing at the end of the data.
    std::optional<QByteArrayView> readItem();

    // A number item: leading blanks skipped, ends at a blank, comma or line end; the blanks
    // after it and one comma or line end are consumed.
    std::optional<QByteArrayView> readNumberItem();

private:
    void skipBlanks();
    void skipDelimiter();
    char at(qsizetype i) const { return m_bytes[i]; }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

} // namespace tess
