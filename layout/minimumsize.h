#pragma once

namespace tess {

// The smallest client area at which the layout pass lays nothing over anything else: the
// splitter and the bottom pane below the palette panel and the mode indicator, the level
// controls inside the bottom tab strip, and a viewport that holds both scroll bars. Found
// from the pass's own placing for the given bottom pane height, so it follows the pass.
struct TwipsSize {
    int width = 0;
    int height = 0;

    bool operator==(const TwipsSize &) const = default;
};
TwipsSize minimumClientSize(int paneHeight);

} // namespace tess
