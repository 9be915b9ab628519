#pragma once

#include "core/texts.h"
#include "editing/tool.h"

namespace tess {

// 部屋: a left drag draws a room of the palette's kind over the rectangle, a right drag
// clears it; the rubber band shows the rectangle while it is dragged.
class RoomTool : public Tool {
public:
    static constexpr const char *Name = "ToolRoom";
    ToolInfo info() const override { return {Name, texts::roomTool(), Qt::Key_R}; }
    ToolOutcome pressed(ToolScene &scene, int button, int col, int row) override;
    void moved(ToolScene &scene, int col, int row) override;
    CellsEdit released(ToolScene &scene, int col, int row) override;
    bool dragging() const override { return m_drag != Drag::None; }
    void endDrag() override { m_drag = Drag::None; }
    Qt::CursorShape cursor() const override { return Qt::SizeFDiagCursor; }

private:
    enum class Drag : quint8 { None, Room, Clear };
    Drag m_drag = Drag::None;
    int m_dragCol = 0;
    int m_dragRow = 0;
};

} // namespace tess
