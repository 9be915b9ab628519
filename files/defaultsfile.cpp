#include "files/defaultsfile.h"

#include "files/mapfile.h"
#include "files/settingsblock.h"

#include <QDir>

namespace tess {

QString defaultsFilePath(const QString &programDir)
{
    return programDir + QDir::separator() + QStringLiteral("defalut.dat");
}

DefaultsReader defaultsFileReader(const QString &programDir)
{
    const QString path = defaultsFilePath(programDir);
    // A size no map file can hold would give a map that paints but can never be saved.
    return [path](MapData &target) {
        return ReadDefaults(path, target) == ReadError::None && fitsMapFile(target);
    };
}

} // namespace tess
