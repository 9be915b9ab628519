#pragma once

#include <QtGlobal>
#include <cstddef>

namespace tess {

// Memory for the many small steps of a history (a click, a short drag: a few entries each),
// in blocks of a multiple of 8 bytes up to LargestBlock carved from pages, without the
// general heap's header and its rounding to 16, which would cost as much as the entries.
// A block given back is kept for the next block of its size; the pages stay with the
// process. Safe from any thread.
namespace smallblocks {

inline constexpr std::size_t Granule = 8;
inline constexpr std::size_t LargestBlock = 64;

// The size of the block that holds `bytes`; 0 when they are too many for one.
constexpr std::size_t blockSize(std::size_t bytes)
{
    return bytes == 0 || bytes > LargestBlock ? 0 : (bytes + Granule - 1) / Granule * Granule;
}

// A block of blockSize(bytes) bytes (bytes at most LargestBlock), aligned for any object of
// that size.
void *take(std::size_t bytes);
// Gives back a block taken for the same number of bytes.
void give(void *block, std::size_t bytes) noexcept;
// The bytes of the pages not in any block now: blocks given back, and what is left of the
// page being carved. A measure of the memory steps hold counts their change with the heap's.
std::size_t idleBytes();

} // namespace smallblocks

} // namespace tess
