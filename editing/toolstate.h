#pragma once

#include "editing/region.h"
#include "editing/regionnotes.h"
#include "editing/walkcursor.h"

#include <optional>

namespace tess {

// The tools beside the pen.
enum class Tool : quint8 { Pen, Select, Fill, Room, Walk, Note };

// A region shown where it would be written: a paste waiting to be placed, or a selection
// being moved (then from is the rectangle it leaves).
struct RegionPreview {
    Region region;
    int col = 0;
    int row = 0;
    std::optional<CellRect> from;
    int serial = 0; // a new one for each preview started, so that pictures of it can be kept

    CellRect rect() const { return CellRect{col, row, region.cols, region.rows}; }
};

// What the tools do on the canvas, apart from the pen: the current tool, the selection, the
// paste or move preview and the room's rubber band, and the edits they make, as the entries
// they change. One state for all maps; it reads the current map's shown level and writes
// nothing: the caller turns the entries into one undo step.
class ToolState {
public:
    ToolState(const MapTable &table, const AppState &app, const MapIds &ids = slotsAsIds())
        : m_table(table), m_app(app), m_walk(table, app, ids)
    {
    }

    // The other tools act only on a map in the single view.
    bool toolsAvailable() const;
    Tool tool() const { return m_tool; }
    // Another tool clears the selection and the preview; a tool that is not available is
    // not taken (the pen always is).
    void setTool(Tool tool);

    // The walk tool's cursor (a left click with the tool puts it on the cell).
    const WalkCursor &walk() const { return m_walk; }
    WalkCursor &walk() { return m_walk; }

    const std::optional<CellRect> &selection() const { return m_selection; }
    void setSelection(const CellRect &rect);
    void clearSelection() { m_selection.reset(); }
    const std::optional<RegionPreview> &preview() const { return m_preview; }
    // The room's rectangle while it is dragged.
    const std::optional<CellRect> &band() const { return m_band; }
    bool dragging() const { return m_drag != Drag::None; }

    // Starts a paste of region with its top-left cell at (col, row); the tool becomes 範囲選択.
    void startPaste(Region region, int col, int row);
    void movePreview(int col, int row);
    // What the preview's paste changes, the region's notes included; the pasted rectangle
    // (clipped) is the selection after it.
    CellsEdit placePreview();
    void cancelPreview() { m_preview.reset(); }

    // Pointer events over the canvas, at a cell (negative over the label bands); what an
    // edit changed (empty when none or when it only selects). A moved selection takes the
    // notes of its cells along.
    CellsEdit pressed(int button, int col, int row);
    void moved(int col, int row);
    CellsEdit released(int button, int col, int row);

    // After the undo (undone) or redo of a step: a step of a selected region leaves the
    // selection on the cells it names while 範囲選択 is the tool, and none under another tool;
    // other steps leave it as it is, and so does any step while a drag or a paste is under way.
    void stepApplied(const HistoryStep &step, bool undone);

    // Whatever the map or level now is: a selection is kept to the map, and a switch of map
    // or level ends the selection, the preview and any drag.
    void follow();

private:
    enum class Drag : quint8 { None, Selecting, Moving, Room, RoomClear };

    const MapSlot &slot() const { return m_table.current(); }
    int level() const { return slot().data.NowFloor; }
    bool onMap(int col, int row) const;
    std::pair<int, int> clamped(int col, int row) const;
    std::vector<quint32> fill(int button, int col, int row) const;
    std::vector<quint32> room(int button, const CellRect &rect) const;
    void pressSelect(int button, int col, int row);

    const MapTable &m_table;
    const AppState &m_app;
    Tool m_tool = Tool::Pen;
    std::optional<CellRect> m_selection;
    std::optional<RegionPreview> m_preview;
    std::optional<CellRect> m_band;
    Drag m_drag = Drag::None;
    int m_dragCol = 0;
    int m_dragRow = 0;
    int m_followedSlot = -1;
    int m_followedLevel = -1;
    int m_previewSerial = 0;
    WalkCursor m_walk;
};

} // namespace tess
