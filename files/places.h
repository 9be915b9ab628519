#pragma once

#include <QString>

namespace tess {

// Where a program finds what is installed beside it and where it keeps what it writes for
// the user between runs. Decided once by each program's main and handed down, so that the
// disk is probed once per run and every part of the program agrees.
struct ProgramPlaces {
    QString programDir; // the tile sheets, the indicator sheet, defalut.dat, Readme.htm
    QString dataDir;    // settings.dat, memo.html, exports, recovery/ and backup/
};

// Whether what the user writes lies apart from the program, where they would not find it
// without being told.
bool dataApart(const ProgramPlaces &places);

// The places of a program installed in programDir (see writableDataDir).
ProgramPlaces placesOf(const QString &programDir);

} // namespace tess
