#pragma once

#include "core/mapstore.h"
#include "files/fileerror.h"
#include "files/formatmark.h"

#include <QByteArray>
#include <QString>

namespace tess {

// What reading one map file and the notes beside it into a slot gave.
struct StagedRead {
    ReadError error = ReadError::None;
    FormatMark refusedAs = FormatMark::Neither; // what the bytes of a refused file look like
    QByteArray fileBytes;                       // the map file's bytes, as read
    size_t fileMark = 0;                        // bytesMark of them, taken as they were parsed
    QString notesProblem; // what the notes reader refused or left out; empty when nothing
};

// Reads the map file at path into a slot that is not live, and the notes file beside it,
// the two side by side on two threads. The slot keeps no notes
// of a map it held before; a refused notes file leaves it without notes. Touches nothing but
// the slot and the two files, so that several maps can be read side by side.
// spare: the buffer of an earlier read, read into when no one else holds it.
StagedRead readMapAndNotes(const QString &path, MapSlot &slot, QByteArray spare = {});

} // namespace tess
