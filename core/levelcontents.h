#pragma once

#include "core/mapstore.h"

#include <QString>
#include <vector>

namespace tess {

// A level's contents over the extent that clearing empties, its memo and notes, kept compactly:
// the entries that are not 0 (place and code, four bytes each), or, when most of them are
// set, one copy of the extent byte by byte.
class LevelContents {
public:
    static LevelContents take(const MapSlot &slot, int level);
    // Clears the level over that extent, then puts the contents, the memo and the notes back.
    void restore(MapSlot &slot, int level) const;

    const QString &memo() const { return m_memo; }
    const LevelNotes &notes() const { return m_notes; }
    qsizetype bytes() const;

    // Entries that clearing empties on one level: 100 x 100 floors, 100 x 101 vertical and
    // 101 x 100 horizontal edges.
    static constexpr int ExtentEntries = 3 * FixedExtent * FixedExtent + 2 * FixedExtent;

private:
    std::vector<quint32> m_sparse; // place | code << 16
    std::vector<quint8> m_dense;   // the whole extent in clearing order, when shorter
    QString m_memo;
    LevelNotes m_notes;
};

} // namespace tess
