#include "files/defaultsfile.h"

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
    return [path](MapData &target) { return ReadDefaults(path, target) == ReadError::None; };
}

} // namespace tess
