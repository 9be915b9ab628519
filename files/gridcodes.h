#pragma once

#include <QChar>
#include <QtGlobal>

namespace tess {

// A map file carries one character per grid entry: "0".."9" for 0..9, "A".."Z" for 10..35.
inline constexpr quint8 HighestCode = 35;

// The code of a character, or -1 when the character is not a code.
constexpr int codeOfChar(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return -1;
}

// The character of a code 0..35.
constexpr char charOfCode(quint8 code)
{
    return code < 10 ? char('0' + code) : char('A' + code - 10);
}

// Writes the characters of n codes to out. False when a code is above 35: such a row has no
// faithful text, and out then holds nothing meaningful.
bool encodeCodeRow(const quint8 *codes, qsizetype n, char *out);

// Decodes the first n bytes of a row into codes. A byte that is not a code character leaves
// its entry as it was. Stops before the first 16-byte block (or tail byte) that holds a comma,
// CR, LF or a byte of 0x80 and above and returns false, having written only the blocks
// before it; true when all n bytes were plain.
bool decodePlainCodeRow(const char *row, qsizetype n, quint8 *codes);

} // namespace tess
