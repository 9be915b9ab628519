#pragma once

#include "editing/tool.h"

#include <memory>
#include <vector>

namespace tess {

// Every tool, in the order of the ツール menu; the first is the pen, the tool at every start.
// A new tool is one class and one line here.
std::vector<std::unique_ptr<Tool>> makeTools(const MapTable &table, const AppState &app, const MapIds &ids);

} // namespace tess
