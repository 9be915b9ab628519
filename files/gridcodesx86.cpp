/*
 * Decodes rows of map text into codes with x86 vector instructions, checking a whole row before
 * storing any of it, so a refused row leaves its destination as it was. The AVX2 entry picks a row
 * decoder by width and hands it to the shared row loop, while the AVX-512 entry runs its own loop
 * with masks. A caller asks the matching processor check first, since the decoders use those
 * instructions unconditionally. Builds for other processors get checks that answer no and decoders
 * that decode nothing.
 */
#include "files/gridcodesx86.h"

#include "files/writtenrows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tess {

#if defined(__x86_64__) || defined(__i386__)

namespace {

constexpr int BlockSize = 32;

// Codes of 32 characters, and all ones in the lanes that are codes.
__attribute__((target("avx2"))) inline __m256i blockCodes(const char *at, __m256i &isCode)
{
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
    const __m256i digit = _mm256_sub_epi8(c, _mm256_set1_epi8('0'));
    // AVX2 has no unsigned byte compare, so min(x, 9) == x stands for x <= 9; characters below '0'
    // wrap to large values and fail.
    const __m256i isDigit = _mm256_cmpeq_epi8(_mm256_min_epu8(digit, _mm256_set1_epi8(9)), digit);
    const __m256i letter = _mm256_sub_epi8(c, _mm256_set1_epi8('A'));
    const __m256i isLetter = _mm256_cmpeq_epi8(_mm256_min_epu8(letter, _mm256_set1_epi8(25)), letter);
    isCode = _mm256_and_si256(isCode, _mm256_or_si256(isDigit, isLetter));
    // 'A' - '0' is 17 but its code is 10, so letters lose 7 more: 'C' gives 19, then 12.
    return _mm256_sub_epi8(digit, _mm256_and_si256(isLetter, _mm256_set1_epi8(7)));
}

// One row in blocks, the last overlapping the one before it; all are checked before any is
// stored.
__attribute__((target("avx2"))) inline bool decodeLongRow(const char *row, int width, quint8 *codes)
{
    // Below 32 this would be negative and read before the row. Width 140 gives 108: blocks at 0,
    // 32, 64 and 96, then one at 108.
    const int last = width - BlockSize;
    __m256i isCode = _mm256_set1_epi8(-1);
    for (int k = 0; k < last; k += BlockSize)
        blockCodes(row + k, isCode);
    blockCodes(row + last, isCode);
    if (_mm256_movemask_epi8(isCode) != -1)
        return false;
    for (int k = 0; k < last; k += BlockSize)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(codes + k), blockCodes(row + k, isCode));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(codes + last), blockCodes(row + last, isCode));
    return true;
}

constexpr int ShortRowBlocks = 4;

// A row of at most four blocks, always read as four (blocks past the end fall back onto the
// last one and write it twice alike), so that the only branch is the row's verdict.
__attribute__((target("avx2"))) inline bool decodeShortRow(const char *row, int width, quint8 *codes)
{
    const int last = width - BlockSize;
    int at[ShortRowBlocks];
    // Width 40 gives the offsets 0, 8, 8, 8, so no block passes the row's end.
    for (int b = 0; b < ShortRowBlocks; ++b)
        at[b] = b * BlockSize < last ? b * BlockSize : last;
    __m256i isCode = _mm256_set1_epi8(-1);
    __m256i v[ShortRowBlocks];
    for (int b = 0; b < ShortRowBlocks; ++b)
        v[b] = blockCodes(row + at[b], isCode);
    if (_mm256_movemask_epi8(isCode) != -1)
        return false;
    for (int b = 0; b < ShortRowBlocks; ++b)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(codes + at[b]), v[b]);
    return true;
}

} // namespace

bool cpuHasAvx2Rows() { return __builtin_cpu_supports("avx2"); }
bool cpuHasAvx512Rows() { return __builtin_cpu_supports("avx512bw"); }

__attribute__((target("avx2"))) int decodeRowsAvx2(const char *src, qsizetype available, int width,
                                                   quint8 *const *rowCodes, int rows)
{
    if (width <= ShortRowBlocks * BlockSize)
        return decodeRows<decodeShortRow>(src, available, width, rowCodes, rows);
    return decodeRows<decodeLongRow>(src, available, width, rowCodes, rows);
}

// Whole rows of up to 128 characters in two masked blocks of 64, checked before anything
// of the row is stored.
__attribute__((target("avx512f,avx512bw"))) int decodeRowsAvx512(const char *src, qsizetype available,
                                                                  int width, quint8 *const *rowCodes, int rows)
{
    const qsizetype lineBytes = qsizetype(width) + 2;
    const int rest = width > 64 ? width - 64 : 0;
    // Shifting by 64 is undefined, so full width gets its own case; likewise rest must stay below
    // 64. Width 100 sets all of first and the low 36 bits of second.
    const __mmask64 first = width >= 64 ? ~__mmask64(0) : (__mmask64(1) << width) - 1;
    const __mmask64 second = (__mmask64(1) << rest) - 1;
    const __m512i zeroChar = _mm512_set1_epi8('0'), letterA = _mm512_set1_epi8('A');
    const __m512i ten = _mm512_set1_epi8(10), twentySix = _mm512_set1_epi8(26), seven = _mm512_set1_epi8(7);
    int r = 0;
    for (; r < rows && available >= lineBytes; ++r, src += lineBytes, available -= lineBytes) {
        if (!endsAsWritten(src, width))
            break;
        // Bytes outside the mask are not read and count as zero, so a row of 64 or fewer touches
        // nothing at src + 64.
        const __m512i d0 = _mm512_sub_epi8(_mm512_maskz_loadu_epi8(first, src), zeroChar);
        const __m512i d1 = _mm512_sub_epi8(_mm512_maskz_loadu_epi8(second, src + 64), zeroChar);
        const __mmask64 letter0 = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(d0, _mm512_sub_epi8(letterA, zeroChar)), twentySix);
        const __mmask64 letter1 = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(d1, _mm512_sub_epi8(letterA, zeroChar)), twentySix);
        const __mmask64 code0 = _mm512_cmplt_epu8_mask(d0, ten) | letter0;
        const __mmask64 code1 = _mm512_cmplt_epu8_mask(d1, ten) | letter1;
        // Lanes past the row never hold codes, so only those inside the masks are judged.
        if (((code0 & first) != first) | ((code1 & second) != second))
            break;
        // The masked store leaves the destination beyond width untouched.
        _mm512_mask_storeu_epi8(rowCodes[r], first, _mm512_mask_sub_epi8(d0, letter0, d0, seven));
        _mm512_mask_storeu_epi8(rowCodes[r] + 64, second, _mm512_mask_sub_epi8(d1, letter1, d1, seven));
    }
    // A refused row is not counted, so r is also the index of the row to read another way.
    return r;
}

#else

bool cpuHasAvx2Rows() { return false; }
bool cpuHasAvx512Rows() { return false; }

int decodeRowsAvx2(const char *, qsizetype, int, quint8 *const *, int) { return 0; }
int decodeRowsAvx512(const char *, qsizetype, int, quint8 *const *, int) { return 0; }

#endif

} // namespace tess
