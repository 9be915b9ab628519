#pragma once

#include "core/constants.h"
#include "core/historystep.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace tess {

// One press-to-release on the canvas: the grid entries of one level whose codes it changed,
// each with its code before and after. The entries follow the object in the same block, so
// a step is one small allocation; a step of a few entries takes a block of the small-block
// pool (core/smallblocks.h), without the heap's own header. When every entry got the same
// code (one kind painted, or erased), that code is kept once and an entry takes three bytes,
// otherwise four.
class StrokeStep final : public HistoryStep {
public:
    // Entries packed as place | old << 16 | new << 24, each place once (at most the three
    // grids of a level, well below 65536).
    static std::unique_ptr<StrokeStep> create(int level, const std::vector<quint32> &entries);
    // Destroys the step and gives its block back where it came from.
    static void operator delete(StrokeStep *step, std::destroying_delete_t);

    int level() const override { return m_level; }
    void undo(DocumentContext &ctx) override;
    void redo(DocumentContext &ctx) override;
    qsizetype bytes() const override;

    int count() const { return m_count; }
    // Inline: undo, redo and their callers read every entry of a large fill or paste.
    quint32 entry(int i) const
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

    static quint32 pack(quint16 place, quint8 before, quint8 after)
    {
        return quint32(place) | quint32(before) << 16 | quint32(after) << 24;
    }

private:
    StrokeStep(int level, int count, bool sharedAfter, quint8 after)
        : m_count(quint16(count)), m_level(quint8(level)), m_sharedAfter(sharedAfter), m_after(after)
    {
    }
    static std::size_t objectBytes(int count, bool sharedAfter);
    std::size_t objectBytes() const { return objectBytes(m_count, m_sharedAfter); }
    const std::byte *payload() const { return reinterpret_cast<const std::byte *>(this + 1); }
    std::byte *payload() { return reinterpret_cast<std::byte *>(this + 1); }
    void apply(DocumentContext &ctx, bool forward) const;

    quint16 m_count;
    static_assert(LevelCapacity <= 128, "a level is kept in seven bits");
    quint8 m_level : 7;
    quint8 m_sharedAfter : 1; // the entries hold place and old code; m_after is every new one
    quint8 m_after;
};

} // namespace tess
