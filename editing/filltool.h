#pragma once

#include "core/texts.h"
#include "editing/tool.h"

namespace tess {

// 塗りつぶし: a left click fills the connected cells of the clicked kind with the palette's
// kind (floors or walls), a right click with floor 0.
class FillTool : public Tool {
public:
    static constexpr const char *Name = "ToolFill";
    ToolInfo info() const override { return {Name, texts::fillTool(), Qt::Key_F}; }
    ToolOutcome pressed(ToolScene &scene, int button, int col, int row) override;
    Qt::CursorShape cursor() const override { return Qt::PointingHandCursor; }
};

} // namespace tess
