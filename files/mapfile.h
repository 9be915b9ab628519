#pragma once

#include "core/mapstore.h"
#include "files/fileerror.h"
#include "files/formatmark.h"

#include <QByteArray>
#include <QString>

namespace tess {

// The sizes and level count a map file can carry: larger ones would run past a slot's grids,
// so the reader refuses them and the writer writes nothing for them.
inline constexpr bool fitsMapFile(const MapData &map)
{
    return map.Tate <= RowCapacity && map.Yoko <= ColCapacity && map.MaxFloor <= MaxLevelIndex;
}

// What the editor's load takes: a file that fits, shown at a level the slot has (a file may
// carry NowFloor above MaxFloor, but not beyond the slot, where it could be neither drawn
// nor edited).
inline constexpr bool loadsInEditor(const MapData &map)
{
    return fitsMapFile(map) && map.NowFloor <= MaxLevelIndex;
}

// Reads a .map file into a slot that is not live (the lowest free one). The version line is
// not looked at. Only what the file covers is written; the caller commits the slot (raises
// mapCount) on success and leaves it invisible on error. Never writes past the capacities.
// On error, mark (when given) receives the format the file's bytes look like.
ReadError readMapFile(QByteArrayView bytes, MapSlot &slot);
// read, when given, receives the file's bytes; a buffer it holds that no one else holds is
// read into rather than a new one taken.
ReadError readMapFileAt(const QString &path, MapSlot &slot, FormatMark *mark = nullptr, QByteArray *read = nullptr);

// The whole file for a slot: "Version = " + version, the settings block, MaxFloor and
// NowFloor, the level blocks; CP932, every line ended by CR LF. An error (a memo line equal
// to "</MEMO>", a character CP932 cannot hold) leaves out untouched; for a character CP932
// cannot hold, fault (when given) names it and its place.
WriteError mapFileBytes(const MapSlot &slot, const QString &version, QByteArray &out,
                        TextFault *fault = nullptr);
// The same with one level's memo taken from elsewhere (the memo box's text, for a copy that
// must hold what was typed without storing it into the map).
struct LevelMemo {
    int level;
    QString memo; // CR LF between lines, as the store keeps it
};
WriteError mapFileBytes(const MapSlot &slot, const QString &version, QByteArray &out, const LevelMemo &shown,
                        TextFault *fault = nullptr);
// Writes through QSaveFile: on any error the previous file stays byte for byte.
WriteError writeMapFile(const QString &path, const MapSlot &slot, const QString &version,
                        TextFault *fault = nullptr);

// The path with ".map" appended unless its last four characters are exactly ".map".
QString withMapExtension(const QString &path);

} // namespace tess
