#include "files/stagedread.h"

#include "core/readfrom.h"
#include "core/sidebyside.h"
#include "files/formatmark.h"
#include "files/mapfile.h"
#include "files/notesfile.h"
#include "files/sidefile.h"
#include "files/textfile.h"

namespace tess {

StagedRead readMapAndNotes(const QString &path, MapSlot &slot, QByteArray spare)
{
    StagedRead read;
    read.fileBytes = std::move(spare);
    // The bytes' mark is taken beside their parse, which reads them too.
    const auto parse = [&](QByteArrayView bytes) {
        ReadError parsed = ReadError::None;
        runSideBySide({[&] { parsed = readMapFile(bytes, slot); }, [&] { read.fileMark = bytesMark(bytes); }});
        return parsed;
    };
    const auto readMap = [&] { read.error = parseFileAt(path, parse, &read.refusedAs, &read.fileBytes); };
    std::optional<NotesFileParse> parsed;
    // Without a notes file there is nothing to read beside the map. A large notes file takes
    // longer than its map: it is parsed on the calling thread, which starts at once, and the
    // map read on the pool, whose thread takes a moment to wake.
    if (const QString notesPath = notesPathFor(path); sideFileKind(notesPath) != SideFileKind::Absent)
        runSideBySide({[&] { parsed = parseNotesFileAt(notesPath); }, readMap});
    else
        readMap();
    for (Level &level : slot.levels)
        level.notes.clear();
    if (read.error != ReadError::None || !parsed)
        return read;
    NotesFileRead fitted = fitNotesToMap(std::move(*parsed), slot.data);
    if (!fitted.refused)
        for (size_t level = 0; level < slot.levels.size(); ++level)
            slot.levels[level].notes = std::move(fitted.notes[level]);
    read.notesProblem = std::move(fitted.problem);
    return read;
}

} // namespace tess
