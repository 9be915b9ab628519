#pragma once

#include "core/mapstore.h"
#include "files/fileerror.h"

#include <QByteArray>
#include <QString>

namespace tess {

// Reads a .map file into a slot that is not live (the lowest free one). The version line is
// not looked at. Only what the file covers is written; the caller commits the slot (raises
// mapCount) on success and leaves it invisible on error. Never writes past the capacities.
ReadError readMapFile(QByteArrayView bytes, MapSlot &slot);
ReadError readMapFileAt(const QString &path, MapSlot &slot);

// The whole file for a slot: "Version = " + version, the settings block, MaxFloor and
// NowFloor, the level blocks; CP932, every line ended by CR LF. An error (a memo line equal
// to "</MEMO>", a character CP932 cannot hold) leaves out untouched; for a character CP932
// cannot hold, fault (when given) names it and its place.
WriteError mapFileBytes(const MapSlot &slot, const QString &version, QByteArray &out,
                        TextFault *fault = nullptr);
// Writes through QSaveFile: on any error the previous file stays byte for byte.
WriteError writeMapFile(const QString &path, const MapSlot &slot, const QString &version,
                        TextFault *fault = nullptr);

// The path with ".map" appended unless its last four characters are exactly ".map".
QString withMapExtension(const QString &path);

} // namespace tess
