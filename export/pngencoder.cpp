#include "export/pngencoder.h"

#include <QtEndian>
#include <libdeflate.h>

#include <memory>

namespace tess {

namespace {

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Closes a chunk whose length, type and data are in out from start on: the length is set and
// the CRC of type and data appended.
void closeChunk(QByteArray &out, qsizetype start)
{
    const qsizetype dataSize = out.size() - start - 8;
    qToBigEndian(quint32(dataSize), out.data() + start);
    appendBigEndian(out, libdeflate_crc32(0, out.constData() + start + 4, size_t(dataSize) + 4));
}

qsizetype openChunk(QByteArray &out, const char type[4])
{
    const qsizetype start = out.size();
    out.append(4, '\0'); // the length, set when the chunk closes
    out.append(type, 4);
    return start;
}

// One pixel less its left neighbour, byte by byte without carries between the bytes.
inline quint32 byteDifference(quint32 a, quint32 b)
{
    return ((a | 0x80808080u) - (b & 0x7F7F7F7Fu)) ^ ((a ^ ~b) & 0x80808080u);
}

// Every row as filter type 1 (Sub): each byte less the same byte of the pixel on its left.
QByteArray filteredRows(const QImage &rgb)
{
    const int width = rgb.width();
    const qsizetype rowBytes = 1 + 3 * qsizetype(width);
    QByteArray rows(rowBytes * rgb.height(), Qt::Uninitialized);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *src = reinterpret_cast<const quint32 *>(rgb.constScanLine(y));
        auto *dst = reinterpret_cast<uchar *>(rows.data() + y * rowBytes);
        *dst++ = 1;
        quint32 left = 0;
        for (int x = 0; x < width; ++x) {
            const quint32 d = byteDifference(src[x], left); // 0xAARRGGBB, as QRgb
            dst[0] = uchar(d >> 16);
            dst[1] = uchar(d >> 8);
            dst[2] = uchar(d);
            dst += 3;
            left = src[x];
        }
    }
    return rows;
}

struct CompressorFree {
    void operator()(libdeflate_compressor *c) const { libdeflate_free_compressor(c); }
};

// A compressor per thread and level, kept: making one costs more than packing a small image.
libdeflate_compressor *compressorFor(int level)
{
    thread_local std::unique_ptr<libdeflate_compressor, CompressorFree> kept;
    thread_local int keptLevel = -1;
    if (!kept || keptLevel != level) {
        kept.reset(libdeflate_alloc_compressor(level));
        keptLevel = level;
    }
    return kept.get();
}

// The rows as a zlib stream at the end of out; false when nothing could be made.
bool appendDeflated(QByteArray &out, const QByteArray &rows, int level, Deflater deflater)
{
    if (deflater == Deflater::Zlib) {
        // qCompress gives a zlib stream after four bytes of the uncompressed length.
        const QByteArray packed = qCompress(rows, level);
        out.append(packed.constData() + 4, packed.size() - 4);
        return packed.size() > 4;
    }
    libdeflate_compressor *compressor = compressorFor(level);
    if (!compressor)
        return false;
    const qsizetype at = out.size();
    const size_t bound = libdeflate_zlib_compress_bound(compressor, size_t(rows.size()));
    out.resize(at + qsizetype(bound));
    const size_t made = libdeflate_zlib_compress(compressor, rows.constData(), size_t(rows.size()),
                                                 out.data() + at, bound);
    out.resize(at + qsizetype(made));
    return made > 0;
}

} // namespace

QByteArray encodePng(const QImage &image, int compressionLevel, Deflater deflater)
{
    if (image.isNull() || compressionLevel < 0 || compressionLevel > 9)
        return {};
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image
                                                              : image.convertToFormat(QImage::Format_RGB32);
    const QByteArray rows = filteredRows(rgb);
    QByteArray out;
    out.reserve(rows.size() / 4 + 1024);
    out.append("\x89PNG\r\n\x1a\n", 8);
    qsizetype chunk = openChunk(out, "IHDR");
    appendBigEndian(out, quint32(rgb.width()));
    appendBigEndian(out, quint32(rgb.height()));
    out.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, adaptive filters, no interlace
    closeChunk(out, chunk);
    chunk = openChunk(out, "IDAT");
    if (!appendDeflated(out, rows, compressionLevel, deflater))
        return {};
    closeChunk(out, chunk);
    closeChunk(out, openChunk(out, "IEND"));
    return out;
}

} // namespace tess
