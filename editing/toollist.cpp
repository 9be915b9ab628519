/*
 * Builds the tools as objects owned by the returned vector, which ToolState keeps and addresses by
 * index.
 */
#include "editing/toollist.h"

#include "editing/filltool.h"
#include "editing/notetool.h"
#include "editing/pentool.h"
#include "editing/roomtool.h"
#include "editing/selecttool.h"
#include "editing/walktool.h"

namespace tess {

std::vector<std::unique_ptr<Tool>> makeTools(const MapTable &table, const AppState &app, const MapIds &ids)
{
    std::vector<std::unique_ptr<Tool>> tools;
    // The pen has to stay at index 0: ToolState starts there and falls back to it when no map is
    // ready.
    tools.push_back(std::make_unique<PenTool>());
    tools.push_back(std::make_unique<SelectTool>());
    tools.push_back(std::make_unique<FillTool>());
    tools.push_back(std::make_unique<RoomTool>());
    tools.push_back(std::make_unique<WalkTool>(table, app, ids));
    tools.push_back(std::make_unique<NoteTool>());
    return tools;
}

} // namespace tess
