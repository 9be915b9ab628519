#include "display/tilesheets.h"

#include "display/picturereader.h"

namespace tess {

namespace {

// A sheet's name from a map file is a file inside the sheet directory, never a path that
// leads out of it.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

bool loadTileSheet(const QString &programDir, const QString &folder, const QString &name,
                   QImage &holder)
{
    if (!isPlainFileName(name))
        return false;
    // Read through the guarded reader: a pipe or device under a sheet's name never blocks.
    const QImage picture = readPicture(programDir + QLatin1Char('/') + folder + QLatin1Char('/') + name);
    if (picture.isNull())
        return false;
    holder = picture.convertToFormat(QImage::Format_RGB32);
    return true;
}

bool loadTileSheets(const QString &programDir, const MapData &map, TileSheets &sheets)
{
    return loadTileSheet(programDir, QStringLiteral("wall"), map.WallFileName, sheets.wall)
        && loadTileSheet(programDir, QStringLiteral("floor"), map.FloorFileName, sheets.floor);
}

} // namespace tess
