/*
 * Works out which cell notes a cut, paste or move changes, as a list and without touching the
 * level. A NotePlan collects the note each covered cell should end up with, and changes() compares
 * that with the notes the level has now. A move clears and then pastes in one plan, so cells in
 * the overlap keep the pasted result.
 */
#include "editing/regionnotes.h"

#include <map>

namespace tess {

namespace {

// The notes an edit leaves on the cells it writes, later writes replacing earlier ones.
class NotePlan {
public:
    NotePlan(const MapSlot &slot, int level) : m_slot(slot), m_notes(slot.levels[level].notes) {}

    void clear(const CellRect &rect)
    {
        const CellRect r = clipTo(rect, m_slot.data.Tate, m_slot.data.Yoko);
        // A nullopt stored under a key means the cell ends without a note; a cell with no key is
        // not part of the edit.
        for (int i = 0; i < r.rows; ++i)
            for (int j = 0; j < r.cols; ++j)
                m_after[noteKey(r.col + j, r.row + i)] = std::nullopt;
    }

    void paste(const Region &region, int col, int row)
    {
        const CellRect r = clipTo(CellRect{col, row, region.cols, region.rows}, m_slot.data.Tate, m_slot.data.Yoko);
        for (int i = 0; i < r.rows; ++i)
            for (int j = 0; j < r.cols; ++j) {
                // The lookup is in region coordinates. For a paste at col -1, map column 0 takes
                // its note from region column 1.
                const CellNote *note = noteAt(region.notes, r.col + j - col, r.row + i - row);
                m_after[noteKey(r.col + j, r.row + i)] = note ? std::optional<CellNote>(*note) : std::nullopt;
            }
    }

    std::vector<NoteChange> changes() const
    {
        std::vector<NoteChange> out;
        for (const auto &[key, after] : m_after) {
            const auto it = m_notes.constFind(key);
            std::optional<CellNote> before;
            if (it != m_notes.cend())
                before = it.value();
            // Cells without a note before and after compare equal and drop out here.
            if (before != after)
                out.push_back(NoteChange{key, std::move(before), after});
        }
        return out;
    }

private:
    const MapSlot &m_slot;
    const LevelNotes &m_notes;
    std::map<quint16, std::optional<CellNote>> m_after;
};

// Most levels have no notes: their edits plan nothing.
bool anyNotes(const MapSlot &slot, int level, const Region *region)
{
    // Only a paste passes a region, since its notes may come from elsewhere while this level has
    // none.
    return !slot.levels[level].notes.isEmpty() || (region && !region->notes.isEmpty());
}

} // namespace

std::vector<NoteChange> clearNoteChanges(const MapSlot &slot, int level, const CellRect &rect)
{
    if (!anyNotes(slot, level, nullptr))
        return {};
    NotePlan plan(slot, level);
    plan.clear(rect);
    return plan.changes();
}

std::vector<NoteChange> pasteNoteChanges(const MapSlot &slot, int level, const Region &region, int col, int row)
{
    if (!anyNotes(slot, level, &region))
        return {};
    NotePlan plan(slot, level);
    plan.paste(region, col, row);
    return plan.changes();
}

std::vector<NoteChange> moveNoteChanges(const MapSlot &slot, int level, const CellRect &rect, int col, int row)
{
    if (!anyNotes(slot, level, nullptr))
        return {};
    const Region region = copyRegion(slot, level, rect);
    NotePlan plan(slot, level);
    plan.clear(rect);
    plan.paste(region, col, row);
    return plan.changes();
}

} // namespace tess
