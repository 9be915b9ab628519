#include "files/gridcodes.h"

#include <algorithm>
#include <immintrin.h>

namespace tess {

// A full map carries three million grid characters: rows are handled 16 bytes at a time with
// SSE2, which every x86-64 processor has, or 32 at a time where the processor has AVX2.

namespace {

constexpr int BlockSize = 16;

__m128i load(const void *from) { return _mm_loadu_si128(static_cast<const __m128i *>(from)); }
void store(void *to, __m128i v) { _mm_storeu_si128(static_cast<__m128i *>(to), v); }

// Codes of 16 characters, and a bit per character that is a code.
__m128i blockCodes(__m128i c, int &codeBits)
{
    const __m128i digit = _mm_sub_epi8(c, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit);
    const __m128i letter = _mm_sub_epi8(c, _mm_set1_epi8('A'));
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(25)), letter);
    codeBits = _mm_movemask_epi8(_mm_or_si128(isDigit, isLetter));
    // "A" lies 17 after "0" and means 10: letters lose 7 more.
    return _mm_sub_epi8(digit, _mm_and_si128(isLetter, _mm_set1_epi8(7)));
}

// One written row of width >= 16; the last block overlaps the one before it.
bool decodeWideRow(const char *row, int width, quint8 *codes)
{
    for (int k = 0;; k += BlockSize) {
        if (k > width - BlockSize)
            k = width - BlockSize;
        int bits = 0;
        const __m128i v = blockCodes(load(row + k), bits);
        if (bits != 0xffff)
            return false;
        store(codes + k, v);
        if (k == width - BlockSize)
            return true;
    }
}

__attribute__((target("avx2"))) __m256i blockCodes32(__m256i c, unsigned &codeBits)
{
    const __m256i digit = _mm256_sub_epi8(c, _mm256_set1_epi8('0'));
    const __m256i isDigit = _mm256_cmpeq_epi8(_mm256_min_epu8(digit, _mm256_set1_epi8(9)), digit);
    const __m256i letter = _mm256_sub_epi8(c, _mm256_set1_epi8('A'));
    const __m256i isLetter = _mm256_cmpeq_epi8(_mm256_min_epu8(letter, _mm256_set1_epi8(25)), letter);
    codeBits = unsigned(_mm256_movemask_epi8(_mm256_or_si256(isDigit, isLetter)));
    return _mm256_sub_epi8(digit, _mm256_and_si256(isLetter, _mm256_set1_epi8(7)));
}

constexpr int WideBlockSize = 32;

__attribute__((target("avx2"))) bool decodeWideRow32(const char *row, int width, quint8 *codes)
{
    for (int k = 0;; k += WideBlockSize) {
        if (k > width - WideBlockSize)
            k = width - WideBlockSize;
        unsigned bits = 0;
        const __m256i v = blockCodes32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + k)), bits);
        if (bits != 0xffffffffu)
            return false;
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(codes + k), v);
        if (k == width - WideBlockSize)
            return true;
    }
}

// Whole rows of up to 128 characters in two masked blocks of 64, checked before anything
// of the row is stored.
__attribute__((target("avx512f,avx512bw"))) int decodeRows64(const char *src, qsizetype available,
                                                              int width, quint8 *const *rowCodes, int rows)
{
    const qsizetype lineBytes = qsizetype(width) + 2;
    const int rest = width > 64 ? width - 64 : 0;
    const __mmask64 first = width >= 64 ? ~__mmask64(0) : (__mmask64(1) << width) - 1;
    const __mmask64 second = (__mmask64(1) << rest) - 1;
    const __m512i zeroChar = _mm512_set1_epi8('0'), letterA = _mm512_set1_epi8('A');
    const __m512i ten = _mm512_set1_epi8(10), twentySix = _mm512_set1_epi8(26), seven = _mm512_set1_epi8(7);
    int r = 0;
    for (; r < rows && available >= lineBytes; ++r, src += lineBytes, available -= lineBytes) {
        if (src[width] != '\r' || src[width + 1] != '\n')
            break;
        const __m512i d0 = _mm512_sub_epi8(_mm512_maskz_loadu_epi8(first, src), zeroChar);
        const __m512i d1 = _mm512_sub_epi8(_mm512_maskz_loadu_epi8(second, src + 64), zeroChar);
        const __mmask64 letter0 = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(d0, _mm512_sub_epi8(letterA, zeroChar)), twentySix);
        const __mmask64 letter1 = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(d1, _mm512_sub_epi8(letterA, zeroChar)), twentySix);
        const __mmask64 code0 = _mm512_cmplt_epu8_mask(d0, ten) | letter0;
        const __mmask64 code1 = _mm512_cmplt_epu8_mask(d1, ten) | letter1;
        if (((code0 & first) != first) | ((code1 & second) != second))
            break;
        _mm512_mask_storeu_epi8(rowCodes[r], first, _mm512_mask_sub_epi8(d0, letter0, d0, seven));
        _mm512_mask_storeu_epi8(rowCodes[r] + 64, second, _mm512_mask_sub_epi8(d1, letter1, d1, seven));
    }
    return r;
}

using RowDecoder = bool (*)(const char *row, int width, quint8 *codes);

int decodeRowsOneByOne(RowDecoder decode, const char *src, qsizetype available, int width,
                       quint8 *const *rowCodes, int rows)
{
    const qsizetype lineBytes = qsizetype(width) + 2;
    int r = 0;
    for (; r < rows && available >= lineBytes; ++r, src += lineBytes, available -= lineBytes)
        if (src[width] != '\r' || src[width + 1] != '\n' || !decode(src, width, rowCodes[r]))
            break;
    return r;
}

RowVectors bestVectors()
{
    static const RowVectors best = hasRowVectors(RowVectors::Avx512) ? RowVectors::Avx512
        : hasRowVectors(RowVectors::Avx2)                             ? RowVectors::Avx2
                                                                      : RowVectors::Sse2;
    return best;
}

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


} // namespace

bool encodeCodeRow(const quint8 *codes, qsizetype n, char *out)
{
    const __m128i nine = _mm_set1_epi8(9), highest = _mm_set1_epi8(char(HighestCode));
    __m128i bad = _mm_setzero_si128();
    qsizetype k = 0;
    for (; k + BlockSize <= n; k += BlockSize) {
        const __m128i v = load(codes + k);
        // Unsigned v > 35 exactly when max(v, 35) differs from 35.
        bad = _mm_or_si128(bad, _mm_xor_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, highest), highest),
                                              _mm_set1_epi8(-1)));
        const __m128i letter = _mm_xor_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, nine), nine), _mm_set1_epi8(-1));
        const __m128i text = _mm_add_epi8(_mm_add_epi8(v, _mm_set1_epi8('0')),
                                          _mm_and_si128(letter, _mm_set1_epi8('A' - '0' - 10)));
        store(out + k, text);
    }
    bool ok = _mm_movemask_epi8(bad) == 0;
    for (; k < n; ++k) {
        ok = ok && codes[k] <= HighestCode;
        out[k] = charOfCode(codes[k]);
    }
    return ok;
}

bool hasRowVectors(RowVectors vectors)
{
    switch (vectors) {
    case RowVectors::Avx512: return __builtin_cpu_supports("avx512bw");
    case RowVectors::Avx2: return __builtin_cpu_supports("avx2");
    case RowVectors::Sse2: return true;
    }
    return false;
}

int decodeWrittenRows(RowVectors vectors, const char *src, qsizetype available, int width,
                      quint8 *const *rowCodes, int rows)
{
    if (vectors == RowVectors::Avx512 && width >= WideBlockSize && width < 128)
        return decodeRows64(src, available, width, rowCodes, rows);
    const RowDecoder decode = vectors != RowVectors::Sse2 && width >= WideBlockSize ? decodeWideRow32
        : width >= BlockSize                                                      ? decodeWideRow
                                                                                  : decodeNarrowRow;
    return decodeRowsOneByOne(decode, src, available, width, rowCodes, rows);
}

int decodeWrittenRows(const char *src, qsizetype available, int width, quint8 *const *rowCodes, int rows)
{
    return decodeWrittenRows(bestVectors(), src, available, width, rowCodes, rows);
}

} // namespace tess
