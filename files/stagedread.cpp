#include "files/stagedread.h"

#include "core/sidebyside.h"
#include "files/mapfile.h"
#include "files/notesfile.h"
#include "files/textfile.h"


namespace tess {

StagedRead readMapAndNotes(const QString &path, MapSlot &slot, QByteArray spare)
{
    StagedRead read;
    read.fileBytes = std::move(spare);
    const auto readMap = [&] { read.error = readMapFileAt(path, slot, &read.refusedAs, &read.fileBytes); };
    std::optional<NotesFileParse> parsed;
    // Without a notes file there is nothing to read beside the map.
    if (const QString notesPath = notesPathFor(path); anythingAt(notesPath))
        runSideBySide({readMap, [&] { parsed = parseNotesFileAt(notesPath); }});
    else
        readMap();
    for (LevelNotes &onLevel : slot.notes)
        onLevel.clear();
    if (read.error != ReadError::None || !parsed)
        return read;
    NotesFileRead fitted = fitNotesToMap(std::move(*parsed), slot.data);
    if (!fitted.refused)
        slot.notes = std::move(fitted.notes);
    read.notesProblem = std::move(fitted.problem);
    return read;
}

} // namespace tess
