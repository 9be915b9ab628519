#pragma once

#include "core/mapstore.h"

#include <QImage>
#include <QString>

namespace tess {

// The hidden holders FloorPalet and WallPalet: the current map's sheets as RGB32 pictures.
struct TileSheets {
    QImage floor;
    QImage wall;
};

// What the holders of a TileSheets were last loaded from: a load that reads the same bytes
// keeps the picture instead of decoding it again (maps opened one after another mostly share
// their sheets). A picture's cache key tells whether its holder was changed since.
struct SheetSources {
    struct Source {
        QByteArray bytes;
        qint64 key = 0;
    };
    Source floor;
    Source wall;
};

// InitSetting's two loads: programDir/wall/WallFileName, then programDir/floor/FloorFileName.
// False when one fails; a holder whose load fails keeps its picture, and the floor sheet is
// not tried after the wall sheet fails. A name is a file inside its folder: one holding a path
// separator or naming "." or ".." fails, so a map file cannot point the editor elsewhere.
bool loadTileSheets(const QString &programDir, const MapData &map, TileSheets &sheets);
// The same, keeping a picture whose file holds the bytes it was decoded from.
bool loadTileSheets(const QString &programDir, const MapData &map, TileSheets &sheets, SheetSources &sources);

// One sheet, programDir/folder/name, into holder as RGB32. False (holder untouched) when the
// file is missing, not a picture, or the name is not a plain file name inside the folder: a
// name from a map file never leads out of the sheet directories.
bool loadTileSheet(const QString &programDir, const QString &folder, const QString &name,
                   QImage &holder);

} // namespace tess
