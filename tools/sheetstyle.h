#pragma once

namespace tess {

// The two looks we ship: flat colours on a pale floor, and a stone-built dungeon.
enum class SheetStyle { Standard, Stone };

} // namespace tess
