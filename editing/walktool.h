#pragma once

#include "core/texts.h"
#include "editing/tool.h"

namespace tess {

// 歩いて描く: the cursor that walks the dungeon and draws as it goes; a left click puts it on
// the cell, the keys of its table walk it. Its switch is the trail (掘り進む).
class WalkTool : public Tool {
public:
    static constexpr const char *Name = "ToolWalk";
    WalkTool(const MapTable &table, const AppState &app, const MapIds &ids) : m_cursor(table, app, ids) {}

    ToolInfo info() const override
    {
        return {Name, texts::walkTool(), Qt::Key_W, true, "ToolWalkTrail", texts::walkTrailItem()};
    }
    ToolOutcome pressed(ToolScene &scene, int button, int col, int row) override;
    bool takesKey(int key) const override;
    ToolOutcome key(ToolScene &scene, int key) override;
    ToolMarks marks(const ToolScene &scene) const override;
    bool option() const override { return m_cursor.trail(); }
    void setOption(bool on) override { m_cursor.setTrail(on); }

    const WalkCursor &walk() const { return m_cursor; }
    WalkCursor &walk() { return m_cursor; }

private:
    WalkCursor m_cursor;
};

} // namespace tess
