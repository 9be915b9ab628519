#pragma once

#include "core/texts.h"
#include "editing/tool.h"

namespace tess {

// 注記: a left click opens the note of the cell, a right click asks to remove it. Its key is
// none: N edits a note in the walk tool.
class NoteTool : public Tool {
public:
    static constexpr const char *Name = "ToolNote";
    ToolInfo info() const override { return {Name, texts::noteTool()}; }
    ToolOutcome pressed(ToolScene &, int button, int col, int row) override
    {
        ToolOutcome outcome;
        outcome.note = NoteAsk{button, col, row};
        return outcome;
    }
    Qt::CursorShape cursor() const override { return Qt::IBeamCursor; }
};

} // namespace tess
