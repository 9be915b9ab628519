#pragma once

#include "core/maplifecycle.h"
#include "core/mapstore.h"
#include "core/routines.h"

#include <functional>

namespace tess {

struct CanvasChange;

// What a user command works on: the one store and the window's routines.
struct DocumentContext {
    MapTable &table;
    AppState &app;
    EditorRoutines &routines;
    // Told of maps opened, saved and closed; none in the plain commands of a test.
    MapLifecycle *lifecycle = nullptr;
    // Where the edits beside the specified commands gather what they changed on the canvas
    // (steprepaint.h); none, and they redraw at once.
    CanvasChange *changed = nullptr;
};

// Fills a new map's record from the defaults file. False when the file cannot be read; the
// record may then hold part of it and is thrown away.
using DefaultsReader = std::function<bool(MapData &)>;

// Buttons of the map tab strip's mouse-up event.
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;

// Level buttons cmdCngFloor(0..3): "<<", "<", ">", ">>".
enum LevelButton : int { LevelDownFive = 0, LevelDown = 1, LevelUp = 2, LevelUpFive = 3 };

// File > New: a map from the defaults file in the lowest free slot, made current with a tab
// "NEW". The defaults are read before anything changes, so a missing or bad file leaves
// the table, the tabs and the memo pane as they were.
void newMap(DocumentContext &ctx, const DefaultsReader &loadDefaults);

// Edit > Clear map: empties the shown level after a question. The memo pane keeps its text.
// True when the level was cleared.
bool clearLevelCommand(DocumentContext &ctx);

// Mouse released over the map tab strip: right closes the current map, left switches to the
// selected tab, other buttons do nothing.
void mapTabReleased(DocumentContext &ctx, int button);
void closeCurrentMap(DocumentContext &ctx);
// The same close without the question, for a map the user chose to open again from its file.
void closeCurrentMapUnasked(DocumentContext &ctx);
void switchToSelectedMap(DocumentContext &ctx);

// One of the four level buttons (index 0..3); the level is laid out and redrawn even when it
// did not change. ">" adds an empty level above the top one, up to 100 levels.
void changeLevel(DocumentContext &ctx, int buttonIndex);

// The new shown level for a button, as (NowFloor, MaxFloor); true in added when ">" adds a
// level. Pure, so the navigation rules are tested on their own.
struct LevelMove {
    int shownLevel;
    int topLevel;
    bool added;
};
LevelMove levelMove(int shownLevel, int topLevel, int buttonIndex);

// The showing steps after a switch or a close that leaves maps open: InitSetting, SetPalet,
// SetPosition, DrawLevel, ShowMemoPane, SetView. False when the sheets did not load (the
// rest still runs, with the sheets the holders had).
bool showCurrentMap(DocumentContext &ctx);

// Large steps of the two scroll bars for a map: a quarter of its size, halves to even.
int largeStepFor(int cells);

// The map shown again after its settings changed, once its sheets were loaded: SetPalet,
// SetPosition, DrawLevel and the large steps of its size, then SetView while the double view
// is on, so that the doubled picture and its steps are those of the new size, as switching
// maps or levels would show them.
void showChangedSettings(DocumentContext &ctx);

} // namespace tess
