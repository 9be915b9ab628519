#pragma once

#include "editing/toolstate.h"

#include <vector>

namespace tess {

// One item of the ツール menu as it shows now: a tool (checked while it is the tool) or the
// switch of the tool before it (checked while it is on).
struct ToolMenuItem {
    const char *name = "";
    bool enabled = false;
    bool checked = false;
    bool option = false; // the switch of the tool before it
    bool operator==(const ToolMenuItem &) const = default;
};

// What the ツール menu and the region items of 編集 can do now.
struct ToolMenuState {
    std::vector<ToolMenuItem> items; // in the menu's order
    bool cut = false;
    bool copy = false;
    bool deleteRegion = false;
    bool selectAll = false;
    bool paste = false;
};

// The ツール menu's tools, in its order.
std::vector<ToolInfo> toolInfos(const ToolState &tools);

// clipboardHasRegion: the clipboard holds a region's text.
ToolMenuState toolMenuState(const ToolState &tools, bool clipboardHasRegion);

} // namespace tess
