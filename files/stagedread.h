#pragma once

#include "core/mapstore.h"
#include "files/fileerror.h"
#include "files/formatmark.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tess {

// What reading one map file and the side files beside it into a slot gave.
struct StagedRead {
    ReadError error = ReadError::None;
    FormatMark refusedAs = FormatMark::Neither; // what the bytes of a refused file look like
    QByteArray fileBytes;                       // the map file's bytes, as read
    size_t fileMark = 0;                        // bytesMark of them, taken as they were parsed
    // What the user is told of what the side files' readers refused or left out, one message
    // for each side file; empty when nothing.
    QStringList sideProblems;
};

// Reads the map file at path into a slot that is not live, and the side files beside it,
// side by side on several threads (sidefiles.h). The slot keeps nothing of a side file of a
// map it held before; a refused side file leaves it without that datum. Touches nothing but
// the slot and the files, so that several maps can be read side by side.
// spare: the buffer of an earlier read, read into when no one else holds it.
StagedRead readMapAndSides(const QString &path, MapSlot &slot, QByteArray spare = {});

} // namespace tess
