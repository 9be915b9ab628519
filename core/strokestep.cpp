#include "core/strokestep.h"

#include "core/gridentry.h"
#include "core/smallblocks.h"
#include "core/steprepaint.h"

#include <algorithm>
#include <cstring>

namespace tess {

// The payload: with a shared new code, the places (two bytes each) and then the old codes
// (one byte each); otherwise the packed entries, four bytes each.
std::size_t StrokeStep::objectBytes(int count, bool sharedAfter)
{
    return sizeof(StrokeStep) + std::size_t(count) * (sharedAfter ? 3 : sizeof(quint32));
}

std::unique_ptr<StrokeStep> StrokeStep::create(int level, const std::vector<quint32> &entries)
{
    static_assert(sizeof(StrokeStep) % alignof(quint32) == 0);
    const int count = int(entries.size());
    const quint8 after = entries.empty() ? 0 : quint8(entries.front() >> 24);
    const bool shared = std::all_of(entries.begin(), entries.end(), [after](quint32 e) { return quint8(e >> 24) == after; });
    const std::size_t size = objectBytes(count, shared);
    void *block = smallblocks::blockSize(size) ? smallblocks::take(size) : ::operator new(size);
    auto *step = new (block) StrokeStep(level, count, shared, after);
    std::byte *out = step->payload();
    if (shared) {
        for (int i = 0; i < count; ++i) {
            const quint16 place = quint16(entries[size_t(i)] & 0xFFFF);
            std::memcpy(out + 2 * i, &place, sizeof place);
            out[2 * count + i] = std::byte((entries[size_t(i)] >> 16) & 0xFF);
        }
    } else {
        std::memcpy(out, entries.data(), entries.size() * sizeof(quint32));
    }
    return std::unique_ptr<StrokeStep>(step);
}

void StrokeStep::operator delete(StrokeStep *step, std::destroying_delete_t)
{
    const std::size_t size = step->objectBytes();
    step->~StrokeStep();
    if (smallblocks::blockSize(size))
        smallblocks::give(step, size);
    else
        ::operator delete(step);
}

qsizetype StrokeStep::bytes() const
{
    const std::size_t size = objectBytes();
    const std::size_t block = smallblocks::blockSize(size);
    return block ? qsizetype(block) : qsizetype(size) + BlockBytes;
}

quint32 StrokeStep::entry(int i) const
{
    const std::byte *in = payload();
    if (!m_sharedAfter) {
        quint32 e;
        std::memcpy(&e, in + sizeof(quint32) * size_t(i), sizeof e);
        return e;
    }
    quint16 place;
    std::memcpy(&place, in + 2 * i, sizeof place);
    return pack(place, quint8(in[2 * m_count + i]), m_after);
}

void StrokeStep::undo(DocumentContext &ctx) { apply(ctx, false); }
void StrokeStep::redo(DocumentContext &ctx) { apply(ctx, true); }

void StrokeStep::apply(DocumentContext &ctx, bool forward) const
{
    if (!ctx.table.hasCurrent())
        return;
    MapSlot &slot = ctx.table.current();
    const int rows = slot.data.Tate;
    const int cols = slot.data.Yoko;
    std::vector<quint16> cells;
    cells.reserve(m_count);
    for (int i = 0; i < m_count; ++i) {
        const quint32 e = entry(i);
        const quint16 place = quint16(e & 0xFFFF);
        entryAt(slot, m_level, place) = quint8(forward ? e >> 24 : (e >> 16) & 0xFF);
        if (placeGrid(place) == GridKind::Floor)
            cells.push_back(repaintCell(place, rows, cols));
    }
    std::sort(cells.begin(), cells.end());
    // The local redraw of a cell draws its four edges too: a wall beside a cell whose floor
    // changed needs no redraw of its own (a cell drawn with its walls is redrawn once).
    const size_t floors = cells.size();
    for (int i = 0; i < m_count; ++i) {
        const quint16 place = quint16(entry(i) & 0xFFFF);
        if (placeGrid(place) == GridKind::Floor)
            continue;
        const auto redrawn = [&](int r, int c) {
            return r >= 0 && c >= 0 && r < rows && c < cols
                && std::binary_search(cells.begin(), cells.begin() + qsizetype(floors), quint16((r << 7) | c));
        };
        const int r = placeRow(place);
        const int c = placeCol(place);
        const bool vertical = placeGrid(place) == GridKind::VWall;
        if (!redrawn(r, c) && !(vertical ? redrawn(r, c - 1) : redrawn(r - 1, c)))
            cells.push_back(repaintCell(place, rows, cols));
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    repaintCells(ctx, cells);
}

} // namespace tess
