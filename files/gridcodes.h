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

// Decodes a row as the editor writes it: exactly width code characters, then CR LF (the
// caller makes sure that width + 2 bytes are there). False for any other row, having written
// at most a prefix of plain code characters of it, which any reading of the row gives alike.
bool decodeWrittenRow(const char *row, int width, quint8 *codes);

// The vector widths a written row can be decoded with; the best one the processor has is
// used. Tests try every one that it has.
enum class RowVectors { Sse2, Avx2, Avx512 };
bool hasRowVectors(RowVectors vectors);
bool decodeWrittenRowUsing(RowVectors vectors, const char *row, int width, quint8 *codes);

// Decodes the first n bytes of a row into codes. A byte that is not a code character leaves
// its entry as it was. Stops before the first byte that is a comma, CR, LF or of 0x80 and
// above and returns false, having written only entries before it; true when all n were plain.
bool decodePlainCodeRow(const char *row, qsizetype n, quint8 *codes);

} // namespace tess
