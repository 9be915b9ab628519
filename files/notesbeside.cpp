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
    m_touched = true;
    if (m_bytes)
        return writeSideFile(m_path, *m_bytes) == WriteError::None;
    return removeSideFile(m_path);
}

void NotesBesideSave::putBack()
{
    if (!m_touched)
        return;
    if (m_old)
        writeSideFile(m_path, *m_old);
    else if (!present())
        removeSideFile(m_path);
}

} // namespace tess
