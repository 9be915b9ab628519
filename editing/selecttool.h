#pragma once

#include "core/texts.h"
#include "editing/tool.h"

namespace tess {

// 範囲選択: a drag selects a rectangle of cells, a drag inside the selection moves it with its
// notes, a right click drops it. The paste waiting to be placed is shown under this tool.
class SelectTool : public Tool {
public:
    static constexpr const char *Name = "ToolSelect";
    ToolInfo info() const override { return {Name, texts::selectTool(), Qt::Key_S}; }
    ToolOutcome pressed(ToolScene &scene, int button, int col, int row) override;
    void moved(ToolScene &scene, int col, int row) override;
    CellsEdit released(ToolScene &scene, int col, int row) override;
    bool dragging() const override { return m_drag != Drag::None; }
    void endDrag() override { m_drag = Drag::None; }
    Qt::CursorShape cursor() const override { return Qt::CrossCursor; }
    bool keepsSelection() const override { return true; }

private:
    enum class Drag : quint8 { None, Selecting, Moving };
    Drag m_drag = Drag::None;
    int m_dragCol = 0;
    int m_dragRow = 0;
};

} // namespace tess
