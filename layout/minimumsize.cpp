#include "layout/minimumsize.h"

#include "core/constants.h"
#include "layout/layout.h"

#include <algorithm>

namespace tess {

namespace {

// Any roomy size will do: every place the pass computes is the client size less a fixed
// amount, so what it leaves below and right of the controls is the same at every size.
WindowLayout roomyLayout(int paneHeight, LayoutInputs &roomy)
{
    roomy.clientWidth = 4 * DesignedClientWidthTw;
    roomy.clientHeight = 4 * DesignedClientHeightTw + paneHeight;
    roomy.outerWidth = roomy.clientWidth;
    roomy.paneHeight = paneHeight;
    return layOutWindow(roomy, designedLayout());
}

int minimumHeight(int paneHeight)
{
    LayoutInputs roomy;
    const WindowLayout l = roomyLayout(paneHeight, roomy);
    const int leftColumnBottom = std::max(PalettePanelRect.top + PalettePanelRect.height,
                                          ModeIndicatorRect.top + ModeIndicatorRect.height);
    const int belowViewport = l.mainTab.height - l.displayBox.top - l.displayBox.height;
    const int mapArea = l.displayBox.top + 2 * ScrollBarThickness + belowViewport;
    return std::max(leftColumnBottom, mapArea) + (roomy.clientHeight - l.hBar.top);
}

int minimumWidth()
{
    // The bottom pane's widths are set only for a pane tall enough for the memo box; they
    // do not depend on its height.
    LayoutInputs roomy;
    const WindowLayout l = roomyLayout(DesignedPaneHeightTw, roomy);
    int levelRight = l.txtCngFloor.left + l.txtCngFloor.width;
    for (const TwipsRect &r : l.cmdCngFloor)
        levelRight = std::max(levelRight, r.left + r.width);
    const int rightOfTabs = roomy.clientWidth - (l.tabs.left + l.tabs.width);
    const int rightOfViewport = roomy.clientWidth - l.displayBox.left - l.displayBox.width;
    return std::max(levelRight + rightOfTabs, l.displayBox.left + 2 * ScrollBarThickness + rightOfViewport);
}

} // namespace

TwipsSize minimumClientSize(int paneHeight)
{
    return {minimumWidth(), minimumHeight(paneHeight)};
}

} // namespace tess
