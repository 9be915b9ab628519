#pragma once

#include "editing/region.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tess {

// The clipboard's own type for a region, and what it holds: a small versioned text.
//   tessarel-region 1
//   size <cols> <rows>
//   floors, then <rows> lines of <cols> codes
//   vwalls, then <rows> lines of <cols + 1> codes
//   hwalls, then <rows + 1> lines of <cols> codes
//   only when a cell of it has a note: notes, then one line per note in key order,
//     <col> <row> <marker>,<text>   (col and row from 0 within the region, marker and text
//     in UTF-8 written as a notes file writes a field, files/notetext.h)
// Codes are decimal 0..35, the codes a map file can hold (files/gridcodes.h), separated by
// one space; lines end in LF. A region without notes has no notes part at all.
inline constexpr char RegionMimeType[] = "application/x-tessarel-region";

QByteArray regionText(const Region &region);
// The region a person can read beside it: one line per row of cells and one per row of
// edges, walls drawn as | and -, floors as their code in hexadecimal (. for 0).
QString regionSketch(const Region &region);
// Any bytes from any program: the region they hold, or nothing when they are not one
// (a size of 1 to 100 each way, every line and code as above): a region it gives can always
// be saved in a map.
std::optional<Region> readRegionText(const QByteArray &bytes);

} // namespace tess
