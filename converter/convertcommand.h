#pragma once

#include "files/places.h"

#include "converter/v1reader.h"
#include "core/prompts.h"

#include <QString>

namespace tess {

// The convert button: reads the first-version file at source into map, completes it from
// the defaults file beside the converter, and writes it in the current format at target
// (".map" appended unless it ends so) with the version text "0.07". Every failure is told
// through prompts and writes nothing; a declined overwrite returns quietly. True when the
// converted file was written (and the success message shown).
bool convertMap(const QString &source, const QString &target, const ProgramPlaces &places,
                ConvertedMap &map, Prompts &prompts);

// A click on a file in directory dir proposes it as the source and the same name with the
// "converted" mark in front, in the same directory, as the target.
struct ConvertPaths {
    QString source;
    QString target;
};
ConvertPaths proposedPaths(const QString &dir, const QString &name);

// The converter's save step: false after a declined overwrite or a failed write. A file it
// replaces is first backed up into backup/ of dataDir; when that fails nothing is written.
bool saveConvertedMap(QString path, const ConvertedMap &map, Prompts &prompts, const QString &dataDir);

} // namespace tess
