#pragma once

#include "core/mapstore.h"
#include "files/sidefile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tess {

// The notes file of a map being saved, written before the map file: the map's notes, or, for
// a map without notes, the removal of the file left from before. A save that fails after it
// puts the old notes file back, so that the file on disk and its notes still belong together.
// Only a regular file is read, replaced or removed (sidefile.h).
class NotesBesideSave {
public:
    NotesBesideSave(const MapSlot &slot, const QString &mapPath);

    const QString &path() const { return m_path; }
    // Whether a notes file lies beside the map now, which the save replaces or removes (and
    // the backup of the old file must keep).
    bool present() const { return m_kind != SideFileKind::Absent; }
    // Empty, or the line that refuses the save: what lies there is not a regular file.
    QString refusal() const { return sideFileRefusal(m_path); }
    // What the notes file holds before the save (none when there is none) and after it
    // (none for a removal), for the record of a save under way.
    const std::optional<QByteArray> &oldBytes() const { return m_old; }
    const std::optional<QByteArray> &newBytes() const { return m_bytes; }
    // Whether write() touches the file at all.
    bool changesFile() const { return m_bytes || present(); }
    // False when the notes could not be written or the old file could not be removed: the
    // save must stop before the map file is touched.
    bool write();
    // The map file could not be written: the notes file as it was before write(). False when
    // it could not be put back.
    bool putBack();

private:
    QString m_path;
    std::optional<QByteArray> m_bytes; // what the save writes; none for a map without notes
    SideFileKind m_kind = SideFileKind::Absent;
    std::optional<QByteArray> m_old; // the old file's bytes, when it could be read
    bool m_touched = false;
};

} // namespace tess
