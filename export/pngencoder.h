#pragma once

#include <QByteArray>
#include <QImage>

namespace tess {

// The image as a PNG file of 8-bit RGB: each row filtered by its left neighbour and the rows
// deflated by zlib at the given level (0..9). Made for the map's pictures, which are large
// and flat: this is several times quicker than the general encoder, which tries every
// filter on every row. Empty for a null image.
QByteArray encodePng(const QImage &image, int compressionLevel);

} // namespace tess
