#pragma once

#include "core/documentcommands.h"
#include "core/maphistory.h"

namespace tess {

// The level menu's commands on the shown level of the current map. Each stores the memo box
// into the shown level first (as the level buttons do), changes the store, shows the level
// it leaves shown and leaves one step in the history of the map it changed. Each returns
// whether it changed something; where it cannot act (see LevelMenuState) it does nothing.

// Which items can act now: none with no map or in the double view, or while the shown level
// lies above the top one (a file may say so).
struct LevelMenuState {
    bool insert = false;
    bool duplicate = false;
    bool remove = false;
    bool moveUp = false;
    bool moveDown = false;
    bool shift = false;
    bool goTo = false;
    bool copyToMap = false;

    bool operator==(const LevelMenuState &) const = default;
};
LevelMenuState levelMenuState(const MapTable &table, const AppState &app);

bool insertLevelCommand(DocumentContext &ctx, MapHistories &histories);
bool duplicateLevelCommand(DocumentContext &ctx, MapHistories &histories);
// Asks first; on No nothing changes.
bool deleteLevelCommand(DocumentContext &ctx, MapHistories &histories);
// direction +1 swaps with the level above, -1 with the one below.
bool moveLevelCommand(DocumentContext &ctx, MapHistories &histories, int direction);
bool shiftLevelCommand(DocumentContext &ctx, MapHistories &histories, int cols, int rows);
// Whether shifting the shown level would lose anything that is not empty.
bool shiftWouldLose(const MapTable &table, int cols, int rows);
// number counts from 1, as the level text does; shown as the level buttons show.
bool goToLevelCommand(DocumentContext &ctx, int number);
// The maps the shown level can be copied to: every other open map below 101 levels (slots).
bool canReceiveLevel(const MapTable &table, int slot);
// The shown level on top of the map in targetSlot, clipped to its size; that map's history
// gets the step, its shown level stays.
bool copyLevelToMapCommand(DocumentContext &ctx, MapHistories &histories, int targetSlot);

} // namespace tess
