#pragma once

#include "core/mapstore.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tess {

// The notes file of a map being saved, written before the map file: the map's notes, or, for
// a map without notes, the removal of the file left from before. A save that fails after it
// puts the old notes file back, so that the file on disk and its notes still belong together.
class NotesBesideSave {
public:
    NotesBesideSave(const MapSlot &slot, const QString &mapPath);

    // Whether a notes file lies beside the map now, which the save replaces or removes (and
    // the backup of the old file must keep).
    bool present() const { return m_present; }
    // False when the notes could not be written or the old file could not be removed: the
    // save must stop before the map file is touched.
    bool write();
    // The map file could not be written: the notes file as it was before write().
    void putBack();

private:
    QString m_path;
    std::optional<QByteArray> m_bytes; // what the save writes; none for a map without notes
    bool m_present = false;
    std::optional<QByteArray> m_old; // the old file's bytes, when it could be read
    bool m_touched = false;
};

} // namespace tess
