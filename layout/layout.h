#pragma once

#include "core/constants.h"
#include "core/twips.h"

#include <QString>
#include <array>
#include <optional>

namespace tess {

// Thickness of both scroll bars of the viewport, fixed by the window design.
inline constexpr int ScrollBarThickness = 255;
// Height of the splitter between the map area and the bottom pane.
inline constexpr int SplitterHeight = 60;

// The controls at fixed places on the window's left edge: the palette panel, the compass
// label inside it (relative to the panel) and the mode indicator.
inline constexpr TwipsRect PalettePanelRect{60, 0, 615, 4935};
inline constexpr TwipsRect CompassLabelRect{0, 4320, 615, 615};
inline constexpr TwipsRect ModeIndicatorRect{60, 4920, 405, 285};

struct ScrollBarLayout {
    TwipsRect rect;
    bool shown = false;
    int maximum = 0;
    int position = 0;

    bool operator==(const ScrollBarLayout &) const = default;
};

// Everything the layout pass places. The pass starts from the controls as they are (a size
// that would become negative keeps its previous value, a bar keeps its position within its
// new range) and gives the controls as they are to be.
struct WindowLayout {
    bool compassShown = false;
    TwipsRect mainTab;
    TwipsRect displayBox;
    TwipsRect mainDisplay;
    ScrollBarLayout vScroll;
    ScrollBarLayout hScroll;
    TwipsRect hBar;
    TwipsRect tabs;
    TwipsRect txtMemo;
    TwipsRect memoWeb;
    std::array<TwipsRect, 4> cmdCngFloor;
    TwipsRect txtCngFloor;
    QString levelText;

    bool operator==(const WindowLayout &) const = default;
};

// The controls as the window is created: the fixed sizes of the bars, the splitter and the
// level controls, the panes placed for the designed client area and bottom pane, an empty
// canvas, the level text "1/1".
WindowLayout designedLayout();

// What the layout pass reads of the current map.
struct LayoutMap {
    int rows = 0;
    int cols = 0;
    int setting1 = 0;
    int shownLevel = 0;
    int topLevel = 0;
};

struct LayoutInputs {
    int clientWidth = 0;  // S_W, below the menu bar, inside the frame
    int clientHeight = 0; // S_H
    int outerWidth = 0;   // frame included
    int paneHeight = 0;   // P, the bottom pane
    std::optional<LayoutMap> map; // nothing while no map is current
    bool doubleView = false;
    int zoomPercent = 100; // the editing view's zoom step; the double view is never zoomed
};

// The whole layout pass: compass label, map tab strip, viewport, canvas size, both scroll
// bars with their maxima and positions, the canvas's place, then the splitter and the
// bottom pane.
WindowLayout layOutWindow(const LayoutInputs &in, WindowLayout layout);

// The splitter's place and width; the pane's top edge sits right below it.
void layOutSplitter(const LayoutInputs &in, WindowLayout &layout);

// The bottom pane and the level text. Stops at the first size that would be negative, and
// at the level text while no map is current.
void layOutBottomPane(const LayoutInputs &in, WindowLayout &layout);

// The level text: shown level and level count, both counted from 1.
QString levelText(int shownLevel, int topLevel);

} // namespace tess
