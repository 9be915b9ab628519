#pragma once

#include "core/texts.h"
#include "editing/tool.h"

namespace tess {

// The pen: the painting of the palette's kinds the map has always had, done by the pointer
// painter; as a tool it only gives the pointer back to it. It is the tool at every start and
// can always be chosen.
class PenTool : public Tool {
public:
    static constexpr const char *Name = "ToolPen";
    ToolInfo info() const override { return {Name, texts::penTool(), Qt::Key_P}; }
    bool available(const ToolScene &) const override { return true; }
    bool takesPointer() const override { return false; }
};

} // namespace tess
