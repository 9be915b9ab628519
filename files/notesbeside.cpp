/*
 * Replaces or removes a map's notes file and can undo that: the constructor captures the new and
 * old bytes, write() applies the change, and putBack() reverts it from the old bytes.
 */
#include "files/notesbeside.h"

#include "files/notesfile.h"
#include "files/textfile.h"

namespace tess {

NotesBesideSave::NotesBesideSave(const MapSlot &slot, const QString &mapPath)
    : m_path(notesPathFor(mapPath)), m_kind(sideFileKind(m_path))
{
    if (hasNotesToWrite(slot))
        m_bytes = notesFileBytes(slot);
    if (m_kind == SideFileKind::Regular)
        m_old = readSideFile(m_path, MapFileByteLimit);
}

bool NotesBesideSave::write()
{
    if (!changesFile())
        return true;
    // Set before the attempt, so that putBack() also restores the file after a write that failed.
    m_touched = true;
    if (m_bytes)
        return writeSideFile(m_path, *m_bytes) == WriteError::None;
    return removeSideFile(m_path);
}

bool NotesBesideSave::putBack()
{
    if (!m_touched)
        return true;
    if (m_old)
        return writeSideFile(m_path, *m_old) == WriteError::None;
    if (!present())
        return removeSideFile(m_path);
    return false; // there was a file, and its bytes could not be read
}

} // namespace tess
