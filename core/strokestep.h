#pragma once

#include "core/historystep.h"

#include <memory>
#include <vector>

namespace tess {

// One press-to-release on the canvas: the grid entries of one level whose codes it changed,
// each with its code before and after, four bytes an entry.
class StrokeStep : public HistoryStep {
public:
    // Entries packed as place | old << 16 | new << 24, each place once.
    StrokeStep(int level, const std::vector<quint32> &entries);

    int level() const override { return m_level; }
    void undo(DocumentContext &ctx) override;
    void redo(DocumentContext &ctx) override;
    qsizetype bytes() const override;

    int count() const { return m_count; }
    quint32 entry(int i) const { return i == 0 ? m_first : m_rest[i - 1]; }

    static quint32 pack(quint16 place, quint8 before, quint8 after)
    {
        return quint32(place) | quint32(before) << 16 | quint32(after) << 24;
    }

private:
    void apply(DocumentContext &ctx, bool forward) const;

    // The first entry lies in the object itself, so a click costs one small block.
    std::unique_ptr<quint32[]> m_rest;
    quint32 m_first = 0;
    quint16 m_count = 0;
    quint8 m_level = 0;
};

} // namespace tess
