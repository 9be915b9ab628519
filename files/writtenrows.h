#pragma once

#include <QtGlobal>

namespace tess {

// Whether the width characters at row are followed by CR LF, as every written row is.
inline bool endsAsWritten(const char *row, int width)
{
    return row[width] == '\r' && row[width + 1] == '\n';
}

// The walk over written rows that every row decoder shares, as decodeWrittenRows describes
// it; decodeRow decodes one row's width characters, false when one is no code. The decoder
// is a template argument and the walk is always inlined, so that in a caller built for wider
// vectors the decoder is inlined into the loop with them.
template <bool (*decodeRow)(const char *, int, quint8 *)>
[[gnu::always_inline]] inline int decodeRows(const char *src, qsizetype available, int width,
                                             quint8 *const *rowCodes, int rows)
{
    const qsizetype lineBytes = qsizetype(width) + 2;
    int r = 0;
    for (; r < rows && available >= lineBytes; ++r, src += lineBytes, available -= lineBytes)
        if (!endsAsWritten(src, width) || !decodeRow(src, width, rowCodes[r]))
            break;
    return r;
}

} // namespace tess
