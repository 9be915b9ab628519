#pragma once

#include "core/mapstore.h"
#include "files/fileerror.h"
#include "files/textcursor.h"

#include <QStringList>

namespace tess {

inline constexpr int SettingsBlockLines = 54;

// Reads the 54 positional lines into Tate, Yoko, the sheet names, Setting(0..9),
// FloorName(0..19) and WallName(0..19) of target. Keys are not looked at: position decides.
// Numbers must round to 0..255. On error target is left as it was.
ReadError readSettingsBlock(TextCursor &cursor, MapData &target);

// One number line's value by the block's rules: the text after the first "=", trimmed,
// through the number rule, rounded to a byte.
std::optional<quint8> byteValueOfLine(QStringView line);

// The defaults file: the block read from path into target; target is unchanged on error.
ReadError ReadDefaults(const QString &path, MapData &target);

// The 54 lines as files carry them: key text directly followed by the value.
QStringList settingsBlockLines(const MapData &map);

// Where the text of block line `line` (0..53) comes from, in the user's words ("床の名前 5");
// empty for the number lines.
QString placeOfSettingsLine(int line);

} // namespace tess
