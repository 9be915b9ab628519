#include "core/strokestep.h"

#include "core/gridentry.h"
#include "core/steprepaint.h"

#include <algorithm>
#include <new>

namespace tess {

std::unique_ptr<StrokeStep> StrokeStep::create(int level, const std::vector<quint32> &entries)
{
    static_assert(sizeof(StrokeStep) % alignof(quint32) == 0);
    void *block = ::operator new(sizeof(StrokeStep) + entries.size() * sizeof(quint32));
    auto *step = new (block) StrokeStep(level, int(entries.size()));
    std::copy(entries.begin(), entries.end(), step->entries());
    return std::unique_ptr<StrokeStep>(step);
}

qsizetype StrokeStep::bytes() const
{
    return qsizetype(sizeof(*this) + m_count * sizeof(quint32)) + BlockBytes;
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
