#include "files/gridcodes.h"

#include <cstring>

namespace tess {

namespace {

// 16 bytes at a time: a full-capacity map holds three million grid characters.
using Block = unsigned char __attribute__((vector_size(16)));
constexpr qsizetype BlockSize = 16;

Block loadBlock(const void *from)
{
    Block b;
    std::memcpy(&b, from, sizeof b);
    return b;
}

void storeBlock(void *to, Block b) { std::memcpy(to, &b, sizeof b); }

bool anySet(Block b)
{
    quint64 halves[2];
    std::memcpy(halves, &b, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

Block splat(unsigned char c)
{
    Block b;
    for (int i = 0; i < BlockSize; ++i)
        b[i] = c;
    return b;
}

bool isSpecial(unsigned char c) { return c == ',' || c == '\r' || c == '\n' || c >= 0x80; }

} // namespace

bool encodeCodeRow(const quint8 *codes, qsizetype n, char *out)
{
    const Block nine = splat(9), highest = splat(HighestCode);
    const Block zeroChar = splat('0'), letterGap = splat('A' - '0' - 10);
    Block bad = splat(0);
    qsizetype k = 0;
    for (; k + BlockSize <= n; k += BlockSize) {
        const Block v = loadBlock(codes + k);
        bad |= reinterpret_cast<Block>(v > highest);
        const Block letter = reinterpret_cast<Block>(v > nine);
        storeBlock(out + k, v + zeroChar + (letter & letterGap));
    }
    bool ok = !anySet(bad);
    for (; k < n; ++k) {
        ok = ok && codes[k] <= HighestCode;
        out[k] = charOfCode(codes[k]);
    }
    return ok;
}

bool decodePlainCodeRow(const char *row, qsizetype n, quint8 *codes)
{
    const Block zeroChar = splat('0'), letterA = splat('A');
    const Block ten = splat(10), twentySix = splat(26);
    const Block comma = splat(','), cr = splat('\r'), lf = splat('\n'), high = splat(0x7f);
    qsizetype k = 0;
    for (; k + BlockSize <= n; k += BlockSize) {
        const Block c = loadBlock(row + k);
        const Block special = reinterpret_cast<Block>((c == comma) | (c == cr) | (c == lf) | (c > high));
        if (anySet(special))
            return false;
        const Block digit = c - zeroChar;
        const Block letter = c - letterA;
        const Block isDigit = reinterpret_cast<Block>(digit < ten);
        const Block isLetter = reinterpret_cast<Block>(letter < twentySix);
        const Block value = (digit & isDigit) | ((letter + ten) & isLetter);
        const Block valid = isDigit | isLetter;
        const Block old = loadBlock(codes + k);
        storeBlock(codes + k, (value & valid) | (old & ~valid));
    }
    for (; k < n; ++k) {
        const auto c = static_cast<unsigned char>(row[k]);
        if (isSpecial(c))
            return false;
        if (const int code = codeOfChar(c); code >= 0)
            codes[k] = quint8(code);
    }
    return true;
}

} // namespace tess
