#include "display/tilesheets.h"

#include "display/picturereader.h"
#include "files/textfile.h"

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

namespace {

// loadTileSheet, keeping the picture when the file's bytes are those it was decoded from.
bool loadKeptSheet(const QString &programDir, const QString &folder, const QString &name, QImage &holder,
                   SheetSources::Source &source)
{
    if (!isPlainFileName(name))
        return false;
    const QString path = programDir + QLatin1Char('/') + folder + QLatin1Char('/') + name;
    const auto bytes = readFileBytes(path, PictureByteLimit);
    if (!bytes)
        return false;
    if (!holder.isNull() && holder.cacheKey() == source.key && *bytes == source.bytes)
        return true;
    const QImage picture = pictureFromBytes(*bytes, path);
    if (picture.isNull())
        return false;
    holder = picture.convertToFormat(QImage::Format_RGB32);
    source = SheetSources::Source{*bytes, holder.cacheKey()};
    return true;
}

} // namespace

bool loadTileSheets(const QString &programDir, const MapData &map, TileSheets &sheets)
{
    return loadTileSheet(programDir, QStringLiteral("wall"), map.WallFileName, sheets.wall)
        && loadTileSheet(programDir, QStringLiteral("floor"), map.FloorFileName, sheets.floor);
}

bool loadTileSheets(const QString &programDir, const MapData &map, TileSheets &sheets, SheetSources &sources)
{
    return loadKeptSheet(programDir, QStringLiteral("wall"), map.WallFileName, sheets.wall, sources.wall)
        && loadKeptSheet(programDir, QStringLiteral("floor"), map.FloorFileName, sheets.floor, sources.floor);
}

} // namespace tess
