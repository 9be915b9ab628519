#include "files/gridcodes.h"

#include "files/gridcodesx86.h"
#include "files/writtenrows.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tess {

// A full map carries three million grid characters: rows are handled 16 bytes at a time in
// the compiler's generic vectors (SSE2 on x86-64, NEON on arm64), or wider where an x86
// processor has AVX2 or AVX-512.

namespace {

constexpr int BlockSize = 16;

using Bytes = unsigned char __attribute__((vector_size(BlockSize)));

// Scanned bytes carry no alignment promise: memcpy becomes an unaligned vector move.
Bytes load(const void *from)
{
    Bytes v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

void store(void *to, Bytes v) { std::memcpy(to, &v, sizeof v); }

bool anyLane(Bytes v)
{
#if defined(__SSE2__)
    return _mm_movemask_epi8(__m128i(v)) != 0; // one instruction where there is one
#else
    quint64 halves[2];
    std::memcpy(halves, &v, sizeof halves);
    return (halves[0] | halves[1]) != 0;
#endif
}

// Codes of 16 characters; the lanes that are no code are set in notCode.
Bytes blockCodes(Bytes c, Bytes &notCode)
{
    const Bytes digit = c - '0';
    const Bytes letter = c - 'A';
    const Bytes isDigit = Bytes(digit <= 9);
    const Bytes isLetter = Bytes(letter <= 25);
    notCode |= ~(isDigit | isLetter);
    // "A" lies 17 after "0" and means 10: letters lose 7 more.
    return digit - (isLetter & 7);
}

// One written row of width >= 16 in blocks, the last overlapping the one before it. A block
// is stored once it is known to be all codes, so that a refused row keeps a prefix of codes.
bool decodeWideRow(const char *row, int width, quint8 *codes)
{
    const int last = width - BlockSize;
    for (int k = 0;; k += BlockSize) {
        if (k > last)
            k = last;
        Bytes notCode{};
        const Bytes v = blockCodes(load(row + k), notCode);
        if (anyLane(notCode))
            return false;
        store(codes + k, v);
        if (k == last)
            return true;
    }
}

// Rows shorter than a block, a character at a time; a refused row keeps a prefix of codes.
bool decodeNarrowRow(const char *row, int width, quint8 *codes)
{
    for (int k = 0; k < width; ++k) {
        const int code = codeOfChar(static_cast<unsigned char>(row[k]));
        if (code < 0)
            return false;
        codes[k] = quint8(code);
    }
    return true;
}

RowVectors bestVectors()
{
    static const RowVectors best = hasRowVectors(RowVectors::Avx512) ? RowVectors::Avx512
        : hasRowVectors(RowVectors::Avx2)                             ? RowVectors::Avx2
                                                                      : RowVectors::Generic;
    return best;
}

} // namespace

bool encodeCodeRow(const quint8 *codes, qsizetype n, char *out)
{
    Bytes bad{};
    qsizetype k = 0;
    for (; k + BlockSize <= n; k += BlockSize) {
        const Bytes v = load(codes + k);
        bad |= Bytes(v > HighestCode);
        store(out + k, v + '0' + (Bytes(v > 9) & ('A' - '0' - 10)));
    }
    bool ok = !anyLane(bad);
    for (; k < n; ++k) {
        ok = ok && codes[k] <= HighestCode;
        out[k] = charOfCode(codes[k]);
    }
    return ok;
}

bool hasRowVectors(RowVectors vectors)
{
    switch (vectors) {
    case RowVectors::Avx512: return cpuHasAvx512Rows();
    case RowVectors::Avx2: return cpuHasAvx2Rows();
    case RowVectors::Generic: return true;
    }
    return false;
}

int decodeWrittenRows(RowVectors vectors, const char *src, qsizetype available, int width,
                      quint8 *const *rowCodes, int rows)
{
    if (vectors != RowVectors::Generic && !hasRowVectors(vectors))
        vectors = RowVectors::Generic;
    if (vectors == RowVectors::Avx512 && width >= 32 && width < 128)
        return decodeRowsAvx512(src, available, width, rowCodes, rows);
    if (vectors != RowVectors::Generic && width >= 32)
        return decodeRowsAvx2(src, available, width, rowCodes, rows);
    if (width >= BlockSize)
        return decodeRows<decodeWideRow>(src, available, width, rowCodes, rows);
    return decodeRows<decodeNarrowRow>(src, available, width, rowCodes, rows);
}

int decodeWrittenRows(const char *src, qsizetype available, int width, quint8 *const *rowCodes, int rows)
{
    return decodeWrittenRows(bestVectors(), src, available, width, rowCodes, rows);
}

} // namespace tess
