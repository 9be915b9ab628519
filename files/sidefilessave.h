#pragma once

#include "core/mapstore.h"
#include "files/saverecord.h"
#include "files/sidefile.h"
#include "files/sidefiles.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tess {

// The side files of a map being saved (sidefiles.h), written before the map file in the
// table's order: each kind the map holds, or, for a kind it holds nothing of, the removal of
// the file left from before. A save that fails after them puts the old side files back, so
// that the files on disk still belong together. Only a regular file is read, replaced or
// removed (sidefile.h).
class SideFilesSave {
public:
    SideFilesSave(const MapSlot &slot, const QString &mapPath, SideFormats formats = sideFormats());

    // Whether a side file lies beside the map now, which the save replaces or removes (and
    // the backup of the old files must keep).
    bool present() const;
    // Empty, or the line that refuses the save: what lies at a side file's name is not a
    // regular file.
    QString refusal() const;
    // Whether write() touches any file at all.
    bool changesFiles() const;
    // What the save changes, for the record of a save under way (saverecord.h): whole paths,
    // since the next start may run in another folder.
    std::vector<SideChange> changes() const;
    // False when a side file could not be written or an old one removed: the save must stop
    // before the map file is touched. oldFilesStay then tells whether the side files on disk
    // are the old ones (those written before the failure were put back).
    bool write(bool &oldFilesStay);
    // The map file could not be written: the side files as they were before write(). False
    // when one could not be put back.
    bool putBack();

private:
    struct Side {
        QString path;
        std::optional<QByteArray> bytes; // what the save writes; none for a removal
        SideFileKind kind = SideFileKind::Absent;
        std::optional<QByteArray> old; // the old file's bytes, when it could be read
        bool touched = false;

        bool present() const { return kind != SideFileKind::Absent; }
        bool changesFile() const { return bytes || present(); }
        bool write();
        bool putBack() const;
    };
    std::vector<Side> m_sides;
};

} // namespace tess
