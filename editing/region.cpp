/*
 * Works out what a cut, paste or move of a rectangle of cells would change on one level, and
 * returns it as packed entries without writing to the map. Each edit fills an EntryPlan through
 * planClear, planPaste or both, and the plan then compares its codes with the slot's to keep only
 * real differences. Rectangles are clipped to the map first or tested cell by cell, and the walls
 * on a rectangle's outline count as part of it.
 */
#include "editing/region.h"

#include "core/gridentry.h"
#include "core/strokestep.h"

#include <algorithm>

namespace tess {

namespace {

// The codes an edit writes, later writes to a place replacing earlier ones; the entries are
// those whose code then differs from the slot's.
class EntryPlan {
public:
    // Both tables span the full range of a quint16, so a place can index them without a bounds
    // check.
    EntryPlan(const MapSlot &slot, int level) : m_slot(slot), m_level(level), m_after(Places), m_written(Places) {}

    void write(GridKind grid, int row, int col, quint8 value)
    {
        const quint16 place = entryPlace(grid, row, col);
        // Only the first write of a place puts it in m_order. A later one just replaces the code,
        // so no place is listed twice.
        if (!m_written[place]) {
            m_written[place] = true;
            m_order.push_back(place);
        }
        m_after[place] = value;
    }

    std::vector<quint32> entries() const
    {
        std::vector<quint32> out;
        out.reserve(m_order.size());
        for (quint16 place : m_order) {
            // The old code is read here and not in write(), so the slot must stay alive and
            // unchanged until the entries are taken. A floor 5 that is cleared to 0 and then
            // pasted as 5 again compares equal and gives no entry.
            const quint8 before = entryAt(m_slot, m_level, place);
            if (before != m_after[place])
                out.push_back(StrokeStep::pack(place, before, m_after[place]));
        }
        return out;
    }

private:
    static constexpr size_t Places = 1 << 16; // every place a level's entries can have
    const MapSlot &m_slot;
    int m_level;
    std::vector<quint8> m_after;
    std::vector<bool> m_written;
    std::vector<quint16> m_order;
};

bool onMap(const MapSlot &slot, int row, int col)
{
    return row >= 0 && row < slot.data.Tate && col >= 0 && col < slot.data.Yoko;
}

void planClear(EntryPlan &plan, const MapSlot &slot, const CellRect &rect)
{
    const CellRect r = clipTo(rect, slot.data.Tate, slot.data.Yoko);
    for (int i = 0; i < r.rows; ++i)
        for (int j = 0; j <= r.cols; ++j) {
            // The extra pass j == r.cols is the right outline, which has a wall but no floor. Two
            // columns from col 3 write floors 3 and 4 but vertical walls 3, 4 and 5.
            if (j < r.cols)
                plan.write(GridKind::Floor, r.row + i, r.col + j, 0);
            plan.write(GridKind::VWall, r.row + i, r.col + j, 0);
        }
    for (int i = 0; i <= r.rows; ++i)
        for (int j = 0; j < r.cols; ++j)
            plan.write(GridKind::HWall, r.row + i, r.col + j, 0);
}

void planPaste(EntryPlan &plan, const MapSlot &slot, const Region &region, int col, int row)
{
    for (int i = 0; i < region.rows; ++i)
        for (int j = 0; j <= region.cols; ++j) {
            const int r = row + i;
            const int c = col + j;
            if (j < region.cols && onMap(slot, r, c))
                plan.write(GridKind::Floor, r, c, region.floor(i, j));
            // Wall j lies between region cells j - 1 and j, and one of them on the map is enough.
            // With a map 10 columns wide and three columns pasted at col 8, wall 2 lands at 10 and
            // is written because cell 9 is on the map; wall 3 lands at 11 and is left out.
            const bool touches = (j < region.cols && onMap(slot, r, c)) || (j > 0 && onMap(slot, r, c - 1));
            if (touches)
                plan.write(GridKind::VWall, r, c, region.vWall(i, j));
        }
    for (int i = 0; i <= region.rows; ++i)
        for (int j = 0; j < region.cols; ++j) {
            const int r = row + i;
            const int c = col + j;
            const bool touches = (i < region.rows && onMap(slot, r, c)) || (i > 0 && onMap(slot, r - 1, c));
            if (touches)
                plan.write(GridKind::HWall, r, c, region.hWall(i, j));
        }
}

} // namespace

CellRect spanOf(int col1, int row1, int col2, int row2)
{
    // The + 1 counts both end cells: columns 5 and 3 give col 3 and a width of 3.
    return CellRect{std::min(col1, col2), std::min(row1, row2), std::abs(col2 - col1) + 1, std::abs(row2 - row1) + 1};
}

CellRect clipTo(const CellRect &rect, int rows, int cols)
{
    const int left = std::max(rect.col, 0);
    const int top = std::max(rect.row, 0);
    // Right and bottom are exclusive ends. A rect at col -2 with 5 columns ends at 3, so columns 0
    // to 2 remain.
    const int right = std::min(rect.col + rect.cols, cols);
    const int bottom = std::min(rect.row + rect.rows, rows);
    if (right <= left || bottom <= top)
        return {};
    return CellRect{left, top, right - left, bottom - top};
}

Region Region::sized(int rows, int cols)
{
    Region region;
    region.rows = rows;
    region.cols = cols;
    region.floors.assign(size_t(rows * cols), 0);
    region.vWalls.assign(size_t(rows * (cols + 1)), 0);
    region.hWalls.assign(size_t((rows + 1) * cols), 0);
    return region;
}

Region copyRegion(const MapSlot &slot, int level, const CellRect &rect)
{
    const CellRect r = clipTo(rect, slot.data.Tate, slot.data.Yoko);
    Region region = Region::sized(r.rows, r.cols);
    for (int i = 0; i < r.rows; ++i)
        for (int j = 0; j <= r.cols; ++j) {
            if (j < r.cols)
                region.floor(i, j) = slot.levels[level].floorGrid[r.row + i][r.col + j];
            region.vWall(i, j) = slot.levels[level].vWallGrid[r.row + i][r.col + j];
        }
    for (int i = 0; i <= r.rows; ++i)
        for (int j = 0; j < r.cols; ++j)
            region.hWall(i, j) = slot.levels[level].hWallGrid[r.row + i][r.col + j];
    const LevelNotes &notes = slot.levels[level].notes;
    // Note keys are made relative to the clipped corner, the same origin as the grids above.
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        if (r.contains(noteCol(it.key()), noteRow(it.key())))
            region.notes.insert(noteKey(noteCol(it.key()) - r.col, noteRow(it.key()) - r.row), it.value());
    return region;
}

std::vector<quint32> clearEntries(const MapSlot &slot, int level, const CellRect &rect)
{
    EntryPlan plan(slot, level);
    planClear(plan, slot, rect);
    return plan.entries();
}

std::vector<quint32> pasteEntries(const MapSlot &slot, int level, const Region &region, int col, int row)
{
    EntryPlan plan(slot, level);
    planPaste(plan, slot, region, col, row);
    return plan.entries();
}

std::vector<quint32> moveEntries(const MapSlot &slot, int level, const CellRect &rect, int col, int row)
{
    const Region region = copyRegion(slot, level, rect);
    EntryPlan plan(slot, level);
    // The clear has to come before the paste. Moving columns 2 and 3 one to the right clears floor
    // 3 and then gives it the code from column 2; the other way round that code would be lost.
    planClear(plan, slot, rect);
    planPaste(plan, slot, region, col, row);
    return plan.entries();
}

CellRect pastedRect(const MapSlot &slot, const Region &region, int col, int row)
{
    return clipTo(CellRect{col, row, region.cols, region.rows}, slot.data.Tate, slot.data.Yoko);
}

} // namespace tess
