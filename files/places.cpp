/*
 * Pairs a program's folder with its writable data folder and compares the two by canonical path,
 * links resolved.
 */
#include "files/places.h"

#include <QDir>

#include "files/datafolder.h"

namespace tess {

bool dataApart(const ProgramPlaces &places)
{
    return QDir(places.dataDir).canonicalPath() != QDir(places.programDir).canonicalPath();
}


ProgramPlaces placesOf(const QString &programDir) { return ProgramPlaces{programDir, writableDataDir(programDir)}; }

} // namespace tess
