/*
 * Reads the tools' present state into plain values for the menus, changing nothing. A tool's
 * switch follows it directly and shares its availability.
 */
#include "editing/toolmenustate.h"

namespace tess {

std::vector<ToolInfo> toolInfos(const ToolState &tools)
{
    std::vector<ToolInfo> infos;
    for (const auto &tool : tools.all())
        infos.push_back(tool->info());
    return infos;
}

ToolMenuState toolMenuState(const ToolState &tools, bool clipboardHasRegion)
{
    ToolMenuState s;
    for (const auto &tool : tools.all()) {
        const ToolInfo info = tool->info();
        const bool available = tools.available(*tool);
        s.items.push_back({info.name, available, tool.get() == &tools.tool()});
        // An empty option name means no switch, so the test is on the first character, not the
        // pointer.
        if (*info.optionName)
            s.items.push_back({info.optionName, available, tool->option(), true});
    }
    const bool available = tools.toolsAvailable();
    // Without a ready map even a remaining selection enables nothing.
    const bool selected = available && tools.selection().has_value();
    s.cut = s.copy = s.deleteRegion = selected;
    s.selectAll = available;
    s.paste = available && clipboardHasRegion;
    return s;
}

} // namespace tess
