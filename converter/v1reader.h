#pragma once

#include "core/mapstore.h"
#include "files/fileerror.h"
#include "files/formatmark.h"

#include <QByteArrayView>
#include <QString>

namespace tess {

// The converter's one map is an ordinary slot used within smaller bounds: square maps of at
// most 51 by 51 cells and at most 101 levels, as the first file version allowed.
using ConvertedMap = MapSlot;
inline constexpr int ConvertedSizeLimit = 51;
inline constexpr int ConvertedLevelLimit = 101;

// Reads a first-version map file item by item into map, translating every code through the
// code tables. Writes only NowFloor, MaxFloor, Tate, Yoko, the cells of levels 0..MaxFloor
// within the size and memo[0..MaxFloor]; names, settings and sheet names stay. On error
// what was stored before it stays, and nothing is ever stored outside the bounds above. A
// shown level the editor could not open (NowFloor beyond 100) fails as too large. On error,
// mark (when given) receives the format the file's bytes look like.
ReadError readVersion1(QByteArrayView bytes, ConvertedMap &map);
ReadError readVersion1At(const QString &path, ConvertedMap &map, FormatMark *mark = nullptr);

} // namespace tess
