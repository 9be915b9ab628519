#pragma once

#include "editing/regionnotes.h"
#include "editing/walkcursor.h"

#include <QString>
#include <QtCore/qnamespace.h>
#include <optional>

namespace tess {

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

// What every tool works on: the current map's shown level (read only) and the marks the tools
// share over it, the selection, a paste or move preview and the room's rubber band. They
// outlive a change of tool only where the tool's own rules keep them.
struct ToolScene {
    ToolScene(const MapTable &table, const AppState &app) : table(table), app(app) {}

    // The tools beside the pen act only on a map in the single view.
    bool mapReady() const;
    const MapSlot &slot() const { return table.current(); }
    int level() const { return slot().data.NowFloor; }
    bool onMap(int col, int row) const;
    std::pair<int, int> clamped(int col, int row) const;
    // Kept to the map; none when nothing of it is on the map.
    void setSelection(const CellRect &rect);
    void clearMarks();

    const MapTable &table;
    const AppState &app;
    std::optional<CellRect> selection;
    std::optional<RegionPreview> preview;
    std::optional<CellRect> band;
    int previewSerial = 0;
};

// How a tool is offered: its menu item and the single key over the map that chooses it.
struct ToolInfo {
    ToolInfo(const char *name, QString caption, int key = 0, bool takesFocus = false, const char *optionName = "",
             QString optionCaption = {})
        : name(name), caption(std::move(caption)), key(key), takesFocus(takesFocus), optionName(optionName),
          optionCaption(std::move(optionCaption))
    {
    }

    const char *name = "";  // the menu item's object name, which also names the tool
    QString caption;        // with its access key
    int key = 0;            // Qt key code; 0 for none
    bool takesFocus = false; // chosen from the menu, it takes the map's keys at once
    // A switch of the tool's own, shown as a checkable item just after it (none when empty).
    const char *optionName = "";
    QString optionCaption;
};

// The cell a press asks the note dialog or the note's removal for.
struct NoteAsk {
    int button = 0;
    int col = 0;
    int row = 0;
};

// What a press or a key did: the edit it makes (one undo step), and what the workspace is to
// ask the user.
struct ToolOutcome {
    ToolOutcome() = default;
    ToolOutcome(CellsEdit edit) : edit(std::move(edit)) {} // NOLINT: most outcomes are an edit

    CellsEdit edit;
    std::optional<NoteAsk> note;
    bool used = false; // for a key: the tool took it
};

// What the tools draw over the canvas.
struct ToolMarks {
    std::optional<CellRect> selection; // outlined (none while a preview shows)
    const RegionPreview *preview = nullptr;
    std::optional<CellRect> band;
    std::optional<WalkPlace> walker;
    bool trail = false;
};

// One tool: what it does with the pointer and the keys over the map, what it shows and what it
// can do now. Pointer events come at a cell (negative over the label bands); a tool edits
// nothing itself, its edits are returned as the entries they change.
class Tool {
public:
    virtual ~Tool() = default;

    virtual ToolInfo info() const = 0;
    // Whether it can be chosen now.
    virtual bool available(const ToolScene &scene) const { return scene.mapReady(); }
    // Whether the pointer's buttons go to it rather than to the pen's painting.
    virtual bool takesPointer() const { return true; }
    virtual ToolOutcome pressed(ToolScene &scene, int button, int col, int row);
    virtual void moved(ToolScene &scene, int col, int row);
    // Called only while it drags; the pointer has been moved to the cell already.
    virtual CellsEdit released(ToolScene &scene, int col, int row);
    virtual bool dragging() const { return false; }
    // A drag under way ends without an edit (another map, level or tool).
    virtual void endDrag() {}
    // A plain key over the map that it takes before any shortcut of the window.
    virtual bool takesKey(int key) const;
    virtual ToolOutcome key(ToolScene &scene, int key);
    virtual ToolMarks marks(const ToolScene &scene) const;
    virtual Qt::CursorShape cursor() const { return Qt::ArrowCursor; }
    // Whether the selection a step of a selected region names comes back with its undo or redo.
    virtual bool keepsSelection() const { return false; }
    // The switch of ToolInfo's option.
    virtual bool option() const { return false; }
    virtual void setOption(bool on);
};

} // namespace tess
