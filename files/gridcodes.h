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

// The vector widths written rows can be decoded with; the best one the processor has is
// used. Generic is the compiler's 16-byte vectors, which every processor has; the x86 ones
// exist only in x86 builds. Tests try every one that the processor has.
enum class RowVectors { Generic, Avx2, Avx512 };
bool hasRowVectors(RowVectors vectors);

// Decodes rows as the editor writes them, each exactly width code characters and CR LF, from
// src (available bytes) into rowCodes[0], rowCodes[1], ... up to rows of them. Stops at the
// first row that is not so, having written at most a prefix of plain code characters of
// it, which any reading of the row gives alike. Returns the rows decoded. Vectors the
// processor lacks fall back to Generic.
int decodeWrittenRows(const char *src, qsizetype available, int width, quint8 *const *rowCodes, int rows);
int decodeWrittenRows(RowVectors vectors, const char *src, qsizetype available, int width,
                      quint8 *const *rowCodes, int rows);

} // namespace tess
