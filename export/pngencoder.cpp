#include "export/pngencoder.h"

#include <QtEndian>
#include <array>

namespace tess {

namespace {

const std::array<quint32, 256> &crcTable()
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

quint32 crc32(const char *data, qsizetype size, quint32 crc = 0xFFFFFFFFu)
{
    const auto &table = crcTable();
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return crc;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// A chunk: length, type, data and the CRC of type and data.
void appendChunk(QByteArray &out, const char type[4], const char *data, qsizetype size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    appendBigEndian(out, crc32(out.constData() + start, size + 4) ^ 0xFFFFFFFFu);
}

// Every row as filter type 1 (Sub): each byte less the same byte of the pixel on its left.
QByteArray filteredRows(const QImage &rgb)
{
    const int width = rgb.width();
    const qsizetype rowBytes = 1 + 3 * qsizetype(width);
    QByteArray rows(rowBytes * rgb.height(), Qt::Uninitialized);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        auto *dst = reinterpret_cast<uchar *>(rows.data() + y * rowBytes);
        *dst++ = 1;
        QRgb left = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb p = src[x];
            *dst++ = uchar(qRed(p) - qRed(left));
            *dst++ = uchar(qGreen(p) - qGreen(left));
            *dst++ = uchar(qBlue(p) - qBlue(left));
            left = p;
        }
    }
    return rows;
}

} // namespace

QByteArray encodePng(const QImage &image, int compressionLevel)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image
                                                              : image.convertToFormat(QImage::Format_RGB32);
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(rgb.width()));
    appendBigEndian(header, quint32(rgb.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, adaptive filters, no interlace
    appendChunk(out, "IHDR", header.constData(), header.size());
    // qCompress gives a zlib stream after four bytes of the uncompressed length.
    const QByteArray packed = qCompress(filteredRows(rgb), compressionLevel);
    appendChunk(out, "IDAT", packed.constData() + 4, packed.size() - 4);
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace tess
