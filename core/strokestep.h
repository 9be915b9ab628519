#pragma once

#include "core/historystep.h"

#include <memory>
#include <vector>

namespace tess {

// One press-to-release on the canvas: the grid entries of one level whose codes it changed,
// each with its code before and after, four bytes an entry. The entries follow the object in
// the same block, so a step is one small allocation.
class StrokeStep final : public HistoryStep {
public:
    // Entries packed as place | old << 16 | new << 24, each place once (at most the three
    // grids of a level, well below 65536).
    static std::unique_ptr<StrokeStep> create(int level, const std::vector<quint32> &entries);
    static void operator delete(void *block) { ::operator delete(block); }

    int level() const override { return m_level; }
    void undo(DocumentContext &ctx) override;
    void redo(DocumentContext &ctx) override;
    qsizetype bytes() const override;

    int count() const { return m_count; }
    quint32 entry(int i) const { return entries()[i]; }

    static quint32 pack(quint16 place, quint8 before, quint8 after)
    {
        return quint32(place) | quint32(before) << 16 | quint32(after) << 24;
    }

private:
    StrokeStep(int level, int count) : m_count(quint16(count)), m_level(quint8(level)) {}
    const quint32 *entries() const { return reinterpret_cast<const quint32 *>(this + 1); }
    quint32 *entries() { return reinterpret_cast<quint32 *>(this + 1); }
    void apply(DocumentContext &ctx, bool forward) const;

    quint16 m_count;
    quint8 m_level;
};

} // namespace tess
