#pragma once

#include "core/documentcommands.h"
#include "core/maphistory.h"
#include "core/strokestep.h"

namespace tess {

// Edit > Undo and Edit > Redo work on the current map's history; with no map open, or
// nothing to undo or redo, there is nothing to do (and the menu items are greyed).
bool canUndoMapEdit(const MapTable &table, const MapHistories &histories);
bool canRedoMapEdit(const MapTable &table, const MapHistories &histories);

// A step of another level first shows that level as the level buttons do (the memo box
// stored, NowFloor changed, the level laid out, drawn and its memo shown); then the step is
// applied and repaints what it touched.
void undoMapEdit(DocumentContext &ctx, MapHistories &histories);
void redoMapEdit(DocumentContext &ctx, MapHistories &histories);

// The commands that change a map, each leaving one step in the current map's history when
// it changed something. Otherwise they are the commands of documentcommands.h.
void clearLevelCommand(DocumentContext &ctx, MapHistories &histories);
void changeLevel(DocumentContext &ctx, MapHistories &histories, int buttonIndex);
// After one OK of the map settings (passed or not: a rejected height leaves the new width
// stored): a step from the record before to the record now, when they differ.
void recordSettings(MapHistories &histories, const MapTable &table, const MapData &before);
// After a press-to-release on the canvas of the current map.
void recordStroke(MapHistories &histories, const MapTable &table, std::unique_ptr<StrokeStep> stroke);

} // namespace tess
