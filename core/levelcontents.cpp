/*
 * Copies one level out of a slot and writes it back later, choosing the shorter of two forms while
 * copying. Both forms, and the clearing before a sparse restore, walk the same extent through one
 * visitor, whatever the map's own size is. Entries beyond that extent are neither kept nor
 * touched.
 */
#include "core/levelcontents.h"

#include "core/gridentry.h"
#include "core/historystep.h"

namespace tess {

namespace {

// Every place of the extent in one fixed order: floors, vertical edges, horizontal edges.
template <typename Visit>
void forEachPlace(Visit visit)
{
    // The dense form stores codes without their places, so taking and restoring must visit in this
    // same order.
    for (int r = 0; r < FixedExtent; ++r)
        for (int c = 0; c < FixedExtent; ++c)
            visit(entryPlace(GridKind::Floor, r, c));
    for (int r = 0; r < FixedExtent; ++r)
        for (int c = 0; c <= FixedExtent; ++c)
            visit(entryPlace(GridKind::VWall, r, c));
    for (int r = 0; r <= FixedExtent; ++r)
        for (int c = 0; c < FixedExtent; ++c)
            visit(entryPlace(GridKind::HWall, r, c));
}

} // namespace

LevelContents LevelContents::take(const MapSlot &slot, int level)
{
    LevelContents contents;
    contents.m_memo = slot.levels[level].memo;
    contents.m_notes = slot.levels[level].notes;
    // The place fills the low 16 bits and the code the bits above: vertical edge, row 2, column 3
    // is place 16643, and with code 5 the entry is 344323.
    forEachPlace([&](quint16 place) {
        if (const quint8 code = entryAt(slot, level, place))
            contents.m_sparse.push_back(quint32(place) | quint32(code) << 16);
    });
    // At four bytes an entry against 30200 bytes for the full copy, up to 7550 set entries stay
    // sparse and 7551 go dense.
    if (contents.m_sparse.size() * sizeof(quint32) > std::size_t(ExtentEntries)) {
        contents.m_sparse = {};
        contents.m_dense.reserve(ExtentEntries);
        forEachPlace([&](quint16 place) { contents.m_dense.push_back(entryAt(slot, level, place)); });
    } else {
        contents.m_sparse.shrink_to_fit();
    }
    return contents;
}

void LevelContents::restore(MapSlot &slot, int level) const
{
    if (!m_dense.empty()) {
        std::size_t i = 0;
        forEachPlace([&](quint16 place) { entryAt(slot, level, place) = m_dense[i++]; });
    } else {
        // The sparse list names no empty entries, so whatever was set since must be zeroed first.
        // Default-made contents therefore empty the level.
        forEachPlace([&](quint16 place) { entryAt(slot, level, place) = 0; });
        for (quint32 e : m_sparse)
            entryAt(slot, level, quint16(e & 0xFFFF)) = quint8(e >> 16);
    }
    slot.levels[level].memo = m_memo;
    slot.levels[level].notes = m_notes;
}

qsizetype LevelContents::bytes() const
{
    qsizetype total = 0;
    if (!m_sparse.empty())
        total += qsizetype(m_sparse.capacity() * sizeof(quint32)) + HistoryStep::BlockBytes;
    if (!m_dense.empty())
        total += qsizetype(m_dense.capacity()) + HistoryStep::BlockBytes;
    if (!m_memo.isEmpty())
        total += qsizetype(m_memo.capacity() * sizeof(QChar)) + HistoryStep::BlockBytes;
    // The notes are shared with the level they were taken from until one of them changes;
    // counted as the texts they hold.
    for (const CellNote &note : m_notes)
        total += qsizetype((note.marker.size() + note.text.size()) * sizeof(QChar)) + 2 * HistoryStep::BlockBytes;
    return total;
}

} // namespace tess
