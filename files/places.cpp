#include "files/places.h"

#include "files/datafolder.h"

namespace tess {

ProgramPlaces placesOf(const QString &programDir) { return ProgramPlaces{programDir, writableDataDir(programDir)}; }

} // namespace tess
