#include "layout/layout.h"

#include "core/constants.h"

namespace tess {

namespace {

constexpr int PaletteStripWidth = 600; // the palette's column left of the map tab strip
constexpr int TabHeaderHeight = 300;    // the viewport starts below the tabs' headers
constexpr int ViewportInset = 60;       // the viewport ends this far inside the tab strip
constexpr int LevelButtonWidth = 375;
constexpr int LevelButtonHeight = 255;
constexpr int LevelTextWidth = 735;
constexpr int LevelTextHeight = 270;
constexpr std::array<int, 4> LevelButtonLefts = {2250, 2580, 3630, 3960};
constexpr int LevelTextLeft = 2910;

// A size that would be negative cannot be set: the control keeps the one it has.
bool setWidth(TwipsRect &r, int width)
{
    if (width < 0)
        return false;
    r.width = width;
    return true;
}

bool setHeight(TwipsRect &r, int height)
{
    if (height < 0)
        return false;
    r.height = height;
    return true;
}

// Where the canvas starts along one axis: whole cells, except at the bar's last position,
// which puts the canvas's far edge at the visible edge of the viewport.
int canvasOffset(const ScrollBarLayout &bar, int hidden)
{
    if (!bar.shown)
        return 0;
    if (bar.position != bar.maximum)
        return -bar.position * CellTw;
    return -bar.position * CellTw + MarginTw - hidden % MarginTw;
}

int clampPosition(int position, int maximum)
{
    if (position < 0)
        return 0;
    return position > maximum ? maximum : position;
}

// One scroll bar along its axis: shown while the canvas is longer than the viewport, with a
// unit per cell of what stays hidden (the other bar's share counted by the caller). Returns
// the hidden extent; the bar keeps its position within its new range.
int layOutBar(ScrollBarLayout &bar, int canvasLength, int viewLength, int otherBarShare)
{
    if (canvasLength <= viewLength) {
        bar.shown = false;
        bar.position = 0;
        return 0;
    }
    const int hidden = canvasLength - (viewLength - otherBarShare);
    bar.maximum = hidden / CellTw + 1;
    bar.position = clampPosition(bar.position, bar.maximum);
    bar.shown = true;
    return hidden;
}

} // namespace

QString levelText(int shownLevel, int topLevel)
{
    return QString::number(shownLevel + 1) + QLatin1Char('/') + QString::number(topLevel + 1);
}

WindowLayout designedLayout()
{
    WindowLayout l;
    l.vScroll.rect.width = ScrollBarThickness;
    l.hScroll.rect.height = ScrollBarThickness;
    l.hBar = {-15, 0, 0, SplitterHeight};
    for (int i = 0; i < 4; ++i)
        l.cmdCngFloor[i] = {LevelButtonLefts[i], 0, LevelButtonWidth, LevelButtonHeight};
    l.txtCngFloor = {LevelTextLeft, 0, LevelTextWidth, LevelTextHeight};
    l.levelText = levelText(0, 0);

    // The panes stand where the window was designed: a pass that cannot set a size (a
    // bottom pane too low for the memo box) leaves them at these sizes, never at nothing.
    LayoutInputs designed;
    designed.clientWidth = DesignedClientWidthTw;
    designed.clientHeight = DesignedClientHeightTw;
    designed.outerWidth = DesignedClientWidthTw;
    designed.paneHeight = DesignedPaneHeightTw;
    return layOutWindow(designed, l);
}

void layOutSplitter(const LayoutInputs &in, WindowLayout &l)
{
    l.hBar.top = in.clientHeight - in.paneHeight;
    setWidth(l.hBar, in.outerWidth + 15);
}

void layOutBottomPane(const LayoutInputs &in, WindowLayout &l)
{
    l.tabs.left = 75;
    l.txtMemo.left = 150;
    l.memoWeb.left = l.txtMemo.left;

    l.tabs.top = in.clientHeight - in.paneHeight + SplitterHeight;
    l.txtMemo.top = l.tabs.top + 360;
    l.memoWeb.top = l.txtMemo.top;

    if (!setHeight(l.tabs, in.paneHeight - 120) || !setHeight(l.txtMemo, l.tabs.height - 450))
        return;
    l.memoWeb.height = l.txtMemo.height;

    if (!setWidth(l.tabs, in.clientWidth - 150) || !setWidth(l.txtMemo, l.tabs.width - 150))
        return;
    l.memoWeb.width = l.txtMemo.width;

    for (int i = 0; i < 4; ++i)
        l.cmdCngFloor[i].left = LevelButtonLefts[i];
    l.txtCngFloor.left = LevelTextLeft;

    const int levelTop = l.tabs.top + 25;
    for (TwipsRect *r : {&l.cmdCngFloor[0], &l.cmdCngFloor[1], &l.txtCngFloor, &l.cmdCngFloor[2],
                         &l.cmdCngFloor[3]})
        r->top = levelTop;

    if (!in.map)
        return;
    l.levelText = levelText(in.map->shownLevel, in.map->topLevel);
}

WindowLayout layOutWindow(const LayoutInputs &in, WindowLayout l)
{
    l.compassShown = in.map && in.map->setting1 == 1;

    l.mainTab.left = PaletteStripWidth;
    l.mainTab.top = 0;
    setHeight(l.mainTab, in.clientHeight - in.paneHeight);
    setWidth(l.mainTab, in.clientWidth - PaletteStripWidth);

    l.displayBox.left = PaletteStripWidth + ViewportInset;
    l.displayBox.top = TabHeaderHeight;
    setHeight(l.displayBox, in.clientHeight - in.paneHeight - TabHeaderHeight - ViewportInset);
    setWidth(l.displayBox, in.clientWidth - PaletteStripWidth - 2 * ViewportInset);

    // Read before either bar changes: each bar counts the other's thickness only if that
    // bar was already shown when the pass began.
    const int hv = l.hScroll.shown ? 1 : 0;
    const int vv = l.vScroll.shown ? 1 : 0;
    const int f = in.doubleView ? 2 : 1;

    if (in.map) {
        // The zoomed canvas is as long as its picture on screen; the bars count its cells.
        const int zoom = in.doubleView ? 100 : in.zoomPercent;
        l.mainDisplay.width = f * (2 * MarginTw + in.map->cols * CellTw) * zoom / 100;
        l.mainDisplay.height = f * (2 * MarginTw + in.map->rows * CellTw) * zoom / 100;
    }

    const TwipsRect &view = l.displayBox;
    const int hiddenV = layOutBar(l.vScroll, l.mainDisplay.height, view.height, hv * l.hScroll.rect.height);
    if (l.vScroll.shown) {
        l.vScroll.rect.top = 0;
        l.vScroll.rect.left = view.width - l.vScroll.rect.width;
        setHeight(l.vScroll.rect, view.height - l.vScroll.rect.width);
    }
    const int hiddenH = layOutBar(l.hScroll, l.mainDisplay.width, view.width, vv * l.vScroll.rect.width);
    if (l.hScroll.shown) {
        l.hScroll.rect.left = 0;
        l.hScroll.rect.top = view.height - l.hScroll.rect.height;
        setWidth(l.hScroll.rect, view.width - l.hScroll.rect.height);
    }

    l.mainDisplay.left = canvasOffset(l.hScroll, hiddenH);
    l.mainDisplay.top = canvasOffset(l.vScroll, hiddenV);

    layOutSplitter(in, l);
    layOutBottomPane(in, l);
    return l;
}

} // namespace tess
