#include "converter/convertcommand.h"

#include "core/texts.h"
#include "safety/backups.h"
#include "files/defaultsfile.h"
#include "files/dirlisting.h"
#include "files/failuremessages.h"
#include "files/mapfile.h"
#include "files/settingsblock.h"
#include "files/textfile.h"

#include <QFileInfo>

namespace tess {

namespace {

// The defaults give the sheet names, settings and kind names. The size stays the one the
// old file was read at: its cells are the only ones this conversion has read.
bool completeFromDefaults(const QString &programDir, ConvertedMap &map)
{
    MapData staged = map.data;
    if (ReadDefaults(defaultsFilePath(programDir), staged) != ReadError::None)
        return false;
    staged.Tate = map.data.Tate;
    staged.Yoko = map.data.Yoko;
    map.data = staged;
    return true;
}

} // namespace

bool saveConvertedMap(QString path, const ConvertedMap &map, Prompts &prompts, const QString &dataDir)
{
    path = withMapExtension(path);
    const bool replacing = QFileInfo::exists(path);
    if (replacing && !prompts.question(texts::askOverwrite()))
        return false;
    TextFault fault;
    QByteArray bytes;
    // The file replaced is backed up first; a backup that cannot be made stops the write.
    if (mapFileBytes(map, texts::converterVersion(), bytes, &fault) != WriteError::None
        || (replacing && !backupBeforeReplace(dataDir, path, QDateTime::currentDateTime()))
        || writeFileBytes(path, bytes) != WriteError::None) {
        prompts.message(saveFailedMessage(fault));
        return false;
    }
    return true;
}

bool convertMap(const QString &source, const QString &target, const ProgramPlaces &places,
                ConvertedMap &map, Prompts &prompts)
{
    FormatMark found = FormatMark::Neither;
    if (readVersion1At(source, map, &found) != ReadError::None) {
        // A map already in the current format needs no conversion: say so.
        prompts.message(readFailedMessage(found, FormatMark::Version1));
        return false;
    }
    if (!completeFromDefaults(places.programDir, map)) {
        prompts.message(texts::defaultsUnreadable());
        return false;
    }
    if (!saveConvertedMap(target, map, prompts, places.dataDir))
        return false;
    prompts.message(texts::converted());
    return true;
}

ConvertPaths proposedPaths(const QString &dir, const QString &name)
{
    return {joinPath(dir, name), joinPath(dir, texts::convertedMark() + name)};
}

} // namespace tess
