#include "core/strokestep.h"

#include "core/gridentry.h"
#include "core/steprepaint.h"

#include <algorithm>

namespace tess {

StrokeStep::StrokeStep(int level, const std::vector<quint32> &entries)
    : m_count(quint16(entries.size())), m_level(quint8(level))
{
    if (entries.empty())
        return;
    m_first = entries.front();
    if (entries.size() > 1) {
        m_rest = std::make_unique<quint32[]>(entries.size() - 1);
        std::copy(entries.begin() + 1, entries.end(), m_rest.get());
    }
}

qsizetype StrokeStep::bytes() const
{
    qsizetype total = qsizetype(sizeof(*this)) + BlockBytes;
    if (m_count > 1)
        total += qsizetype(m_count - 1) * qsizetype(sizeof(quint32)) + BlockBytes;
    return total;
}

void StrokeStep::undo(DocumentContext &ctx) { apply(ctx, false); }
void StrokeStep::redo(DocumentContext &ctx) { apply(ctx, true); }

void StrokeStep::apply(DocumentContext &ctx, bool forward) const
{
    if (!ctx.table.hasCurrent())
        return;
    MapSlot &slot = ctx.table.current();
    std::vector<quint16> cells;
    cells.reserve(m_count);
    for (int i = 0; i < m_count; ++i) {
        const quint32 e = entry(i);
        const quint16 place = quint16(e & 0xFFFF);
        entryAt(slot, m_level, place) = quint8(forward ? e >> 24 : (e >> 16) & 0xFF);
        cells.push_back(repaintCell(place, slot.data.Tate, slot.data.Yoko));
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    repaintCells(ctx, cells);
}

} // namespace tess
