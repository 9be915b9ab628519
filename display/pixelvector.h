#pragma once

#include <QtGlobal>
#include <cstring>

namespace tess {

// Four 32-bit pixels in one 16-byte vector. GCC does not vectorise the OR/AND loops of the
// block transfers by itself, so they spell the vectors out.
using PixelVector = quint32 __attribute__((vector_size(16)));

// Scanlines carry no alignment promise: loads and stores go through memcpy, which the
// compiler turns into unaligned vector moves.
inline PixelVector loadPixels(const quint32 *p)
{
    PixelVector v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void storePixels(quint32 *p, PixelVector v) { std::memcpy(p, &v, sizeof v); }

inline PixelVector splatPixel(quint32 pixel) { return PixelVector{pixel, pixel, pixel, pixel}; }

} // namespace tess
