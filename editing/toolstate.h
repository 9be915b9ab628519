#pragma once

#include "editing/tool.h"
#include "editing/walktool.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tess {

// The tools and the one that is the tool now, with the marks they share over the map (the
// selection, the paste or move preview and the room's rubber band): pointer events and keys go
// to the current tool, and its edits come back as the entries they change. One state for all
// maps; it reads the current map's shown level and writes nothing: the caller turns the
// entries into one undo step.
class ToolState {
public:
    // ids: which map each slot holds, so that the walk cursor's places follow their maps.
    ToolState(const MapTable &table, const AppState &app, const MapIds &ids = slotsAsIds());

    // The other tools act only on a map in the single view.
    bool toolsAvailable() const { return m_scene.mapReady(); }
    // Every tool, in the menu's order.
    const std::vector<std::unique_ptr<Tool>> &all() const { return m_tools; }
    const Tool &tool() const { return *m_tools[m_current]; }
    bool isTool(std::string_view name) const { return name == m_names[m_current]; }
    bool available(const Tool &tool) const { return tool.available(m_scene); }
    // Another tool clears the selection and the preview; a tool that is not available now, or
    // a name no tool has, is not taken (the pen always is).
    void setTool(std::string_view name);

    // The walk tool's cursor (a left click with the tool puts it on the cell).
    const WalkCursor &walk() const { return m_walk->walk(); }
    WalkCursor &walk() { return m_walk->walk(); }

    const std::optional<CellRect> &selection() const { return m_scene.selection; }
    void setSelection(const CellRect &rect) { m_scene.setSelection(rect); }
    void clearSelection() { m_scene.selection.reset(); }
    const std::optional<RegionPreview> &preview() const { return m_scene.preview; }
    // The room's rectangle while it is dragged.
    const std::optional<CellRect> &band() const { return m_scene.band; }
    bool dragging() const { return tool().dragging(); }
    // What the current tool shows over the canvas (nothing while the tools are not available).
    ToolMarks marks() const;

    // Starts a paste of region with its top-left cell at (col, row); the tool becomes 範囲選択.
    void startPaste(Region region, int col, int row);
    void movePreview(int col, int row);
    // What the preview's paste changes, the region's notes included; the pasted rectangle
    // (clipped) is the selection after it.
    CellsEdit placePreview();
    void cancelPreview() { m_scene.preview.reset(); }

    // Pointer events over the canvas, at a cell (negative over the label bands); what an
    // edit changed (empty when none or when it only selects). A moved selection takes the
    // notes of its cells along.
    ToolOutcome pressed(int button, int col, int row);
    void moved(int col, int row);
    CellsEdit released(int button, int col, int row);
    // A plain key the current tool takes over the map (Tool::takesKey).
    ToolOutcome toolKey(int key);
    void setOption(const Tool &tool, bool on);

    // After the undo (undone) or redo of a step: a step of a selected region leaves the
    // selection on the cells it names while 範囲選択 is the tool, and none under another tool;
    // other steps leave it as it is, and so does any step while a drag or a paste is under way.
    void stepApplied(const HistoryStep &step, bool undone);

    // Whatever the map or level now is: a selection is kept to the map, and a switch of map
    // or level ends the selection, the preview and any drag.
    void follow();

private:
    void choose(size_t index);

    ToolScene m_scene;
    std::vector<std::unique_ptr<Tool>> m_tools;
    std::vector<std::string_view> m_names; // each tool's ToolInfo::name, asked often
    size_t m_current = 0;
    WalkTool *m_walk = nullptr;
    int m_followedSlot = -1;
    int m_followedLevel = -1;
};

} // namespace tess
