#pragma once

#include <QByteArray>
#include <QImage>

namespace tess {

// Which library deflates the rows. libdeflate packs a map's flat pictures several times
// quicker than zlib at the same level, to a file no larger; zlib stays for measuring it.
enum class Deflater { Libdeflate, Zlib };

// The image as a PNG file of 8-bit RGB: each row filtered by its left neighbour and the rows
// deflated at the given level (0..9; 0 stores them). Made for the map's pictures, which are
// large and flat: this is several times quicker than the general encoder, which tries every
// filter on every row. Empty for a null image.
QByteArray encodePng(const QImage &image, int compressionLevel, Deflater deflater = Deflater::Libdeflate);

} // namespace tess
