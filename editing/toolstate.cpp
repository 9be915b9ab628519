#include "editing/toolstate.h"

#include "editing/fill.h"
#include "editing/pointer.h"
#include "editing/regionstep.h"

#include <algorithm>

namespace tess {

bool ToolState::toolsAvailable() const
{
    return m_table.hasCurrent() && m_app.mode != ModeDoubleView && m_app.mode != ModeNoMap
        && m_table.current().data.NowFloor <= MaxLevelIndex;
}

void ToolState::setTool(Tool tool)
{
    if (tool != Tool::Pen && !toolsAvailable())
        return;
    if (tool != m_tool) {
        m_selection.reset();
        m_preview.reset();
        m_band.reset();
        m_drag = Drag::None;
    }
    m_tool = tool;
}

void ToolState::setSelection(const CellRect &rect)
{
    const CellRect clipped = clipTo(rect, slot().data.Tate, slot().data.Yoko);
    if (clipped.empty())
        m_selection.reset();
    else
        m_selection = clipped;
}

void ToolState::startPaste(Region region, int col, int row)
{
    setTool(Tool::Select);
    if (m_tool != Tool::Select || region.empty())
        return;
    m_selection.reset();
    m_drag = Drag::None;
    m_preview = RegionPreview{std::move(region), col, row, std::nullopt, ++m_previewSerial};
}

void ToolState::movePreview(int col, int row)
{
    if (m_preview) {
        m_preview->col = col;
        m_preview->row = row;
    }
}

CellsEdit ToolState::placePreview()
{
    if (!m_preview || !toolsAvailable())
        return {};
    const RegionPreview preview = std::move(*m_preview);
    m_preview.reset();
    setSelection(preview.rect());
    CellsEdit edit{pasteEntries(slot(), level(), preview.region, preview.col, preview.row),
                   pasteNoteChanges(slot(), level(), preview.region, preview.col, preview.row)};
    edit.selection = SelectionChange{std::nullopt, m_selection}; // a paste waiting had no selection
    return edit;
}

void ToolState::stepApplied(const HistoryStep &step, bool undone)
{
    const auto *region = dynamic_cast<const RegionStep *>(&step);
    if (!region || m_drag != Drag::None || m_preview)
        return;
    follow(); // a step of another level has shown it, which ends what was selected there
    const std::optional<CellRect> &rect = region->selection(undone);
    if (m_tool == Tool::Select && rect && toolsAvailable())
        setSelection(*rect);
    else
        m_selection.reset();
}

bool ToolState::onMap(int col, int row) const
{
    return col >= 0 && row >= 0 && col < slot().data.Yoko && row < slot().data.Tate;
}

std::pair<int, int> ToolState::clamped(int col, int row) const
{
    return {std::clamp(col, 0, std::max(0, slot().data.Yoko - 1)), std::clamp(row, 0, std::max(0, slot().data.Tate - 1))};
}

CellsEdit ToolState::pressed(int button, int col, int row)
{
    if (!toolsAvailable() || m_drag != Drag::None)
        return {};
    if (m_preview && !m_preview->from) {
        if (button == PointerLeft) {
            movePreview(col, row);
            return placePreview();
        }
        if (button == PointerRight)
            cancelPreview();
        return {};
    }
    switch (m_tool) {
    case Tool::Select:
        pressSelect(button, col, row);
        return {};
    case Tool::Fill:
        return fill(button, col, row);
    case Tool::Room:
        if (!onMap(col, row) || (button != PointerLeft && button != PointerRight))
            return {};
        m_drag = button == PointerLeft ? Drag::Room : Drag::RoomClear;
        m_dragCol = col;
        m_dragRow = row;
        m_band = CellRect{col, row, 1, 1};
        return {};
    case Tool::Walk:
        if (button == PointerLeft)
            m_walk.putAt(col, row);
        return {};
    case Tool::Note: // the workspace opens the note of the cell
    case Tool::Pen:
        break;
    }
    return {};
}

void ToolState::pressSelect(int button, int col, int row)
{
    if (button == PointerRight) {
        m_selection.reset();
        return;
    }
    if (button != PointerLeft)
        return;
    if (m_selection && m_selection->contains(col, row)) {
        m_drag = Drag::Moving;
        m_dragCol = col;
        m_dragRow = row;
        m_preview = RegionPreview{copyRegion(slot(), level(), *m_selection), m_selection->col, m_selection->row,
                                  m_selection, ++m_previewSerial};
        return;
    }
    if (!onMap(col, row)) {
        m_selection.reset(); // a click outside it
        return;
    }
    m_drag = Drag::Selecting;
    m_dragCol = col;
    m_dragRow = row;
    m_selection = CellRect{col, row, 1, 1};
}

void ToolState::moved(int col, int row)
{
    if (!toolsAvailable())
        return;
    if (m_preview && !m_preview->from) {
        movePreview(col, row);
        return;
    }
    const auto [c, r] = clamped(col, row);
    switch (m_drag) {
    case Drag::Selecting:
        m_selection = spanOf(m_dragCol, m_dragRow, c, r);
        break;
    case Drag::Moving:
        // The region follows the pointer cell by cell, by as many cells as the pointer went.
        m_preview->col = m_preview->from->col + col - m_dragCol;
        m_preview->row = m_preview->from->row + row - m_dragRow;
        break;
    case Drag::Room:
    case Drag::RoomClear:
        m_band = spanOf(m_dragCol, m_dragRow, c, r);
        break;
    case Drag::None:
        break;
    }
}

CellsEdit ToolState::released(int button, int col, int row)
{
    Q_UNUSED(button);
    if (m_drag == Drag::None || !toolsAvailable()) {
        m_drag = Drag::None;
        return {};
    }
    moved(col, row);
    const Drag drag = std::exchange(m_drag, Drag::None);
    CellsEdit entries;
    if (drag == Drag::Moving) {
        const RegionPreview preview = std::move(*m_preview);
        m_preview.reset();
        if (preview.rect() == *preview.from)
            return {};
        entries = CellsEdit{moveEntries(slot(), level(), *preview.from, preview.col, preview.row),
                            moveNoteChanges(slot(), level(), *preview.from, preview.col, preview.row)};
        setSelection(preview.rect());
        entries.selection = SelectionChange{preview.from, m_selection};
    } else if (drag == Drag::Room || drag == Drag::RoomClear) {
        const CellRect rect = *m_band;
        m_band.reset();
        entries = drag == Drag::Room ? room(PointerLeft, rect) : clearEntries(slot(), level(), rect);
    }
    return entries;
}

std::vector<quint32> ToolState::fill(int button, int col, int row) const
{
    if (!onMap(col, row))
        return {};
    const int item = m_app.selectedItem;
    if (button == PointerRight)
        return floorFillEntries(slot(), level(), col, row, 0);
    if (button != PointerLeft)
        return {};
    if (item <= WallItemOffset)
        return floorFillEntries(slot(), level(), col, row, quint8(item));
    return wallFillEntries(slot(), level(), col, row, quint8(item - WallItemOffset));
}

std::vector<quint32> ToolState::room(int button, const CellRect &rect) const
{
    Q_UNUSED(button);
    const int item = m_app.selectedItem;
    if (item <= WallItemOffset)
        return roomFloorEntries(slot(), level(), rect, quint8(item));
    return roomWallEntries(slot(), level(), rect, quint8(item - WallItemOffset));
}

void ToolState::follow()
{
    if (!toolsAvailable()) {
        setTool(Tool::Pen);
        m_followedSlot = -1;
        return;
    }
    const int slotNow = m_table.currentSlot();
    const int levelNow = level();
    if (slotNow != m_followedSlot || levelNow != m_followedLevel) {
        m_selection.reset();
        m_preview.reset();
        m_band.reset();
        m_drag = Drag::None;
        m_followedSlot = slotNow;
        m_followedLevel = levelNow;
    }
    if (m_selection)
        setSelection(*m_selection);
}

} // namespace tess
