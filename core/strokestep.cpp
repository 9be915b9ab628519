#include "core/strokestep.h"

#include "core/gridentry.h"
#include "core/smallblocks.h"
#include "core/steprepaint.h"

#include <algorithm>
#include <array>
#include <bit>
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
        // Local pointers: the byte stores could alias the vector's own members.
        const quint32 *in = entries.data();
        std::byte *places = out;
        std::byte *olds = out + 2 * count;
        for (int i = 0; i < count; ++i) {
            const quint16 place = quint16(in[i] & 0xFFFF);
            std::memcpy(places + 2 * i, &place, sizeof place);
            olds[i] = std::byte((in[i] >> 16) & 0xFF);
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

void StrokeStep::undo(DocumentContext &ctx) { apply(ctx, false); }
void StrokeStep::redo(DocumentContext &ctx) { apply(ctx, true); }

namespace {

// Cells as keys row * 128 + col, one bit each: a fill or paste marks thousands of cells, and
// the bits come out in ascending order without sorting them.
class CellSet {
public:
    // A key beyond 127 rows and columns (a border wall of a map without cells) names no cell
    // a redraw could draw.
    void add(quint16 key)
    {
        if (key >= Keys)
            return;
        const size_t word = key >> 6;
        m_words[word] |= quint64(1) << (key & 63);
        m_first = std::min(m_first, word);
        m_end = std::max(m_end, word + 1);
    }
    bool has(quint16 key) const { return (m_words[key >> 6] >> (key & 63)) & 1; }

    // Only the words cells were added to are looked at: a pen click marks one or two cells.
    std::vector<quint16> list() const
    {
        std::vector<quint16> keys;
        size_t count = 0;
        for (size_t w = m_first; w < m_end; ++w)
            count += size_t(std::popcount(m_words[w]));
        keys.reserve(count);
        for (size_t w = m_first; w < m_end; ++w)
            for (quint64 bits = m_words[w]; bits != 0; bits &= bits - 1)
                keys.push_back(quint16(w * 64 + size_t(std::countr_zero(bits))));
        return keys;
    }

private:
    static constexpr quint16 Keys = 128 * 128;
    std::array<quint64, Keys / 64> m_words{};
    size_t m_first = Keys / 64; // the words [m_first, m_end) hold every cell added
    size_t m_end = 0;
};

} // namespace

void StrokeStep::apply(DocumentContext &ctx, bool forward) const
{
    if (!ctx.table.hasCurrent())
        return;
    MapSlot &slot = ctx.table.current();
    const int rows = slot.data.Tate;
    const int cols = slot.data.Yoko;
    CellSet floors;
    const auto write = [&](quint16 place, quint8 code) {
        entryAt(slot, m_level, place) = code;
        if (placeGrid(place) == GridKind::Floor)
            floors.add(repaintCell(place, rows, cols));
    };
    // Each layout read in its own loop: a fill or paste writes thousands of entries.
    const std::byte *in = payload();
    if (m_sharedAfter) {
        for (int i = 0; i < m_count; ++i) {
            quint16 place;
            std::memcpy(&place, in + 2 * i, sizeof place);
            write(place, forward ? m_after : quint8(in[2 * m_count + i]));
        }
    } else {
        for (int i = 0; i < m_count; ++i) {
            const quint32 e = entry(i);
            write(quint16(e & 0xFFFF), quint8(forward ? e >> 24 : (e >> 16) & 0xFF));
        }
    }
    // The local redraw of a cell draws its four edges too: a wall beside a cell whose floor
    // changed needs no redraw of its own (a cell drawn with its walls is redrawn once).
    CellSet cells = floors;
    for (int i = 0; i < m_count; ++i) {
        const quint16 place = quint16(entry(i) & 0xFFFF);
        if (placeGrid(place) == GridKind::Floor)
            continue;
        const auto redrawn = [&](int r, int c) {
            return r >= 0 && c >= 0 && r < rows && c < cols && floors.has(quint16((r << 7) | c));
        };
        const int r = placeRow(place);
        const int c = placeCol(place);
        const bool vertical = placeGrid(place) == GridKind::VWall;
        if (!redrawn(r, c) && !(vertical ? redrawn(r, c - 1) : redrawn(r - 1, c)))
            cells.add(repaintCell(place, rows, cols));
    }
    repaintCells(ctx, cells.list());
}

} // namespace tess
