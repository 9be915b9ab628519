#pragma once

#include "files/sideformat.h"

namespace tess {

// The notes of a map as a side file: NAME.map.notes (notesfile.h).
class NotesFormat final : public SideFormat {
public:
    QString suffix() const override;
    std::optional<QByteArray> bytesOf(const MapSlot &slot) const override;
    void clear(MapSlot &slot) const override;
    std::unique_ptr<SideParse> parseAt(const QString &path) const override;
};

} // namespace tess
