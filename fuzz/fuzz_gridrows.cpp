// The grid row decoder at every vector width the processor has, against the plain rule: a row
// is exactly width code characters and CR LF. Each width must decode the same rows to the
// same codes, and of the first row it stops at write nothing but a prefix of its codes.
#include "files/gridcodes.h"

#include <array>
#include <cstdlib>
#include <cstring>

using namespace tess;

namespace {

constexpr int MaxWidth = 102;
constexpr int MaxRows = 8;
constexpr quint8 Untouched = 0xEE;

using Rows = std::array<std::array<quint8, MaxWidth>, MaxRows>;

int plainRows(const char *src, qsizetype available, int width, int rows)
{
    const qsizetype lineBytes = qsizetype(width) + 2;
    int r = 0;
    for (; r < rows && available >= lineBytes; ++r, src += lineBytes, available -= lineBytes) {
        bool written = src[width] == '\r' && src[width + 1] == '\n';
        for (int k = 0; written && k < width; ++k)
            written = codeOfChar(static_cast<unsigned char>(src[k])) >= 0;
        if (!written)
            break;
    }
    return r;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Rows before done hold the codes; row done holds codes or nothing per entry (a prefix of
// plain code characters); rows after it are untouched.
void checkDecoded(const Rows &out, int done, int expected, const char *src, qsizetype available, int width, int rows)
{
    check(done == expected);
    const qsizetype lineBytes = qsizetype(width) + 2;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < width; ++k) {
            const quint8 got = out[r][k];
            const qsizetype at = r * lineBytes + k;
            const int code = at < available ? codeOfChar(static_cast<unsigned char>(src[at])) : -1;
            if (r < done)
                check(got == code);
            else if (r == done)
                check(got == Untouched || got == code);
            else
                check(got == Untouched);
        }
        for (int k = width; k < MaxWidth; ++k)
            check(out[r][k] == Untouched);
    }
}

template <typename Decode>
void tryDecoder(Decode decode, const char *src, qsizetype available, int width, int rows, int expected)
{
    Rows out;
    for (auto &row : out)
        row.fill(Untouched);
    std::array<quint8 *, MaxRows> pointers;
    for (int r = 0; r < MaxRows; ++r)
        pointers[r] = out[r].data();
    const int done = decode(src, available, width, pointers.data(), rows);
    checkDecoded(out, done, expected, src, available, width, rows);
}

} // namespace

// The first byte gives the width (0..101), the second the row count (0..8); the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int width = data[0] % MaxWidth;
    const int rows = data[1] % (MaxRows + 1);
    const char *src = reinterpret_cast<const char *>(data + 2);
    const qsizetype available = qsizetype(size - 2);
    const int expected = plainRows(src, available, width, rows);
    tryDecoder([](const char *s, qsizetype a, int w, quint8 *const *p, int n) { return decodeWrittenRows(s, a, w, p, n); },
               src, available, width, rows, expected);
    for (const RowVectors vectors : {RowVectors::Generic, RowVectors::Avx2, RowVectors::Avx512}) {
        if (!hasRowVectors(vectors))
            continue;
        tryDecoder([vectors](const char *s, qsizetype a, int w, quint8 *const *p, int n) {
            return decodeWrittenRows(vectors, s, a, w, p, n);
        }, src, available, width, rows, expected);
    }
    return 0;
}
