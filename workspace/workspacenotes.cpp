// The workspace's commands of notes on cells.

#include "workspace/workspace.h"

#include "core/notestep.h"
#include "core/texts.h"
#include "editing/pointer.h"

namespace tess {

namespace {

// The upper bounds are exclusive: with Yoko 10 and Tate 8, cell (9, 7) passes and (10, 7) does
// not. The NowFloor test keeps the callers' index into the slot's levels in range.
bool onShownLevel(const MapTable &table, int col, int row)
{
    if (!table.hasCurrent())
        return false;
    const MapData &d = table.current().data;
    return col >= 0 && row >= 0 && col < d.Yoko && row < d.Tate && d.NowFloor <= MaxLevelIndex;
}

} // namespace

const CellNote *Workspace::shownNote(int col, int row) const
{
    if (!onShownLevel(m_table, col, row))
        return nullptr;
    const MapSlot &slot = m_table.current();
    return noteAt(slot.levels[slot.data.NowFloor].notes, col, row);
}

void Workspace::setNote(int col, int row, const std::optional<CellNote> &note)
{
    if (!onShownLevel(m_table, col, row))
        return;
    // Held as a copy, because the step needs the old note after its redo has changed the level's
    // notes.
    std::optional<CellNote> before;
    if (const CellNote *now = shownNote(col, row))
        before = *now;
    // Removing a note that is not there also ends here, both sides being nullopt, so a drag under
    // way is not cut into a step for nothing.
    if (before == note)
        return;
    commitStroke();
    const int level = m_table.current().data.NowFloor;
    auto step = std::make_unique<NoteStep>(level, std::vector<NoteChange>{{noteKey(col, row), before, note}});
    DocumentContext ctx = context();
    // The step makes the edit itself, and must do so before the move below empties the pointer.
    step->redo(ctx);
    m_histories.push(m_table.currentSlot(), std::move(step));
    tell();
}

void Workspace::askRemoveNote(int col, int row)
{
    if (!shownNote(col, row) || !m_routines->prompts().question(texts::askRemoveNote()))
        return;
    setNote(col, row, std::nullopt);
}

std::vector<FoundItem> Workspace::findInMap(const QString &text)
{
    if (!m_table.hasCurrent())
        return {};
    const QString shownMemo = m_routines->memoPane().memoText();
    return m_finder.find(m_table.current(), text, &shownMemo);
}

void Workspace::showFound(const FoundItem &item)
{
    if (!m_table.hasCurrent() || item.level > m_table.current().data.MaxFloor)
        return;
    // Found levels count from 0 and goToLevel from 1, so a note on level index 2 calls
    // goToLevel(3).
    if (item.level != m_table.current().data.NowFloor)
        goToLevel(item.level + 1);
    // A memo row, or a drag under way, leaves the selection and the walk cursor as they are.
    if (item.kind == FoundItem::Kind::Note && m_tools.toolsAvailable() && !m_tools.dragging()) {
        // Walking, the cursor goes to the cell (its facing kept); otherwise the cell is selected.
        if (m_tools.isTool(WalkTool::Name)) {
            m_tools.walk().putAt(item.col, item.row);
        } else {
            m_tools.cancelPreview();
            m_tools.setSelection(CellRect{item.col, item.row, 1, 1});
        }
    }
    tell();
}

void Workspace::notePressed(int button, int col, int row)
{
    if (!onShownLevel(m_table, col, row))
        return;
    if (button == PointerLeft)
        emit noteEditAsked(col, row);
    else if (button == PointerRight)
        askRemoveNote(col, row);
}

} // namespace tess
