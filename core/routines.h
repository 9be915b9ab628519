#pragma once

#include "core/memopane.h"
#include "core/prompts.h"

#include <QString>

namespace tess {

// The window routines that the user commands call after they change the store. The main
// window implements them; tests implement them to check order and effect. Every routine
// works on the current map of the store the window was given.
class EditorRoutines {
public:
    virtual ~EditorRoutines() = default;

    // Loads the current map's wall sheet, then its floor sheet. False when one fails; a
    // sheet that fails keeps the holder's previous picture (and the floor sheet is not
    // tried after a failed wall sheet).
    virtual bool InitSetting() = 0;
    virtual void SetPalet() = 0;
    virtual void SetPosition() = 0;
    // Full redraw of the current map's NowFloor; shows the map tab strip.
    virtual void DrawLevel() = 0;
    // Local redraw around cell (row, col) of the shown level after its entries changed, as a
    // stroke redraws; the canvas then equals a full redraw. A full redraw is always right.
    virtual void DrawAround(int col, int row)
    {
        Q_UNUSED(col);
        Q_UNUSED(row);
        DrawLevel();
    }
    virtual void DrawModeIndicator() = 0;
    virtual void SetView() = 0;
    // Large change of HScroll1 and VScroll1 (the distance of a click in the trough).
    virtual void setLargeSteps(int horizontal, int vertical) = 0;
    // Clears the map canvas to its background (after the last map is closed).
    virtual void clearCanvas() = 0;

    // The map tab strip mainTab; tab numbers count from 1, tab n shows map n.
    virtual void addMapTab(const QString &caption) = 0; // appended and selected
    virtual void removeMapTab(int number) = 0;
    virtual void selectMapTab(int number) = 0;
    virtual int selectedMapTab() const = 0;
    virtual void setMapTabCaption(int number, const QString &caption) = 0;
    virtual void hideMapTabs() = 0;
    // Shows the tab strip as DrawLevel does, for a redraw that waits (several maps opening).
    virtual void showMapTabs() {}

    // Hides the file dialog (if shown) and enables the main window, as its Cancel does.
    virtual void hideFileDialog() = 0;

    virtual MemoText &memoPane() = 0;
    virtual Prompts &prompts() = 0;
};

} // namespace tess
