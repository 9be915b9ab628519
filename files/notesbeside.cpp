/*
 * Takes everything it needs when constructed, the new notes as bytes and the old file's bytes, so
 * that write() only changes the disk and putBack() can undo it from memory.
 */
#include "files/notesbeside.h"

#include "files/notesfile.h"
#include "files/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace tess {

NotesBesideSave::NotesBesideSave(const MapSlot &slot, const QString &mapPath)
    : m_path(notesPathFor(mapPath)), m_present(anythingAt(m_path))
{
    if (hasNotesToWrite(slot))
        m_bytes = notesFileBytes(slot);
    if (m_present)
        m_old = readFileBytes(m_path);
}

bool NotesBesideSave::write()
{
    if (m_bytes) {
        // Set before the write, so that putBack() also undoes one that failed partway.
        m_touched = true;
        return writeFileBytes(m_path, *m_bytes) == WriteError::None;
    }
    if (!m_present)
        return true;
    m_touched = true;
    QFile::remove(m_path);
    return !anythingAt(m_path);
}

void NotesBesideSave::putBack()
{
    if (!m_touched)
        return;
    if (m_old)
        writeFileBytes(m_path, *m_old);
    else if (!m_present)
        QFile::remove(m_path);
}

} // namespace tess
