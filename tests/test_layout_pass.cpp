#include "core/constants.h"
#include "layout/layout.h"
#include "layout/splitterdrag.h"
#include "layout/viewsteps.h"

#include <QTest>

using namespace tess;

namespace {

// The designed window: client 6000 x 7155 twips, outer width as wide, pane 1500.
LayoutInputs window(int rows, int cols, bool doubleView = false)
{
    LayoutInputs in;
    in.clientWidth = 6000;
    in.clientHeight = 7155;
    in.outerWidth = 6000;
    in.paneHeight = 1500;
    in.map = LayoutMap{rows, cols, 0, 0, 0};
    in.doubleView = doubleView;
    return in;
}

// Passes until the bars settle, as resizing and scrolling run them one after another.
WindowLayout settle(const LayoutInputs &in, WindowLayout l = designedLayout())
{
    for (int i = 0; i < 3; ++i)
        l = layOutWindow(in, l);
    return l;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void fixedPanes();
    void canvasAndBars_data();
    void canvasAndBars();
    void lastPositionMeetsVisibleEdge();
    void bothBarsCountEachOtherAfterFirstPass();
    void barKeepsPositionWithinNewRange();
    void noMapKeepsCanvasAndLevelText();
    void compassFollowsSetting1();
    void negativeSizesKeepPrevious();
    void lowPaneAtStartKeepsDesignedMemo();
    void levelText_data();
    void levelText();
    void splitter_data();
    void splitter();
    void viewSteps_data();
    void viewSteps();
    void viewModes();
};

void LayoutTest::fixedPanes()
{
    const WindowLayout l = layOutWindow(window(5, 5), designedLayout());
    QCOMPARE(l.mainTab, (TwipsRect{600, 0, 5400, 5655}));
    QCOMPARE(l.displayBox, (TwipsRect{660, 300, 5280, 5295}));
    QCOMPARE(l.hBar, (TwipsRect{-15, 5655, 6015, 60}));
    QCOMPARE(l.tabs, (TwipsRect{75, 5715, 5850, 1380}));
    QCOMPARE(l.txtMemo, (TwipsRect{150, 6075, 5700, 930}));
    QCOMPARE(l.memoWeb, l.txtMemo);
    QCOMPARE(l.cmdCngFloor[0], (TwipsRect{2250, 5740, 375, 255}));
    QCOMPARE(l.cmdCngFloor[1], (TwipsRect{2580, 5740, 375, 255}));
    QCOMPARE(l.txtCngFloor, (TwipsRect{2910, 5740, 735, 270}));
    QCOMPARE(l.cmdCngFloor[2], (TwipsRect{3630, 5740, 375, 255}));
    QCOMPARE(l.cmdCngFloor[3], (TwipsRect{3960, 5740, 375, 255}));
    QCOMPARE(l.levelText, QStringLiteral("1/1"));
}

void LayoutTest::canvasAndBars_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("doubleView");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("hShown");
    QTest::addColumn<bool>("vShown");
    QTest::addColumn<int>("hMax");
    QTest::addColumn<int>("vMax");

    // Viewport 5280 x 5295 at client height 7155; settled maxima count the other bar.
    QTest::newRow("5x5 normal") << 5 << 5 << false << 7155 << 1680 << 1680 << false << false << 0 << 0;
    QTest::newRow("5x5 double") << 5 << 5 << true << 7155 << 3360 << 3360 << false << false << 0 << 0;
    QTest::newRow("100x100 normal") << 100 << 100 << false << 7155 << 24480 << 24480 << true << true
                                    << (24480 - 5025) / 240 + 1 << (24480 - 5040) / 240 + 1;
    QTest::newRow("100x100 double") << 100 << 100 << true << 7155 << 48960 << 48960 << true << true
                                    << (48960 - 5025) / 240 + 1 << (48960 - 5040) / 240 + 1;
    QTest::newRow("wider than the viewport") << 20 << 21 << false << 7155 << 5520 << 5280 << true
                                             << false << 2 << 0;
    // Viewport height 7140 - 1500 - 360 = 5280, the canvas of 20 rows: no bar.
    QTest::newRow("exactly as tall") << 20 << 5 << false << 7140 << 1680 << 5280 << false << false
                                     << 0 << 0;
    QTest::newRow("one twip taller") << 20 << 5 << false << 7139 << 1680 << 5280 << false << true
                                     << 0 << 1;
}

void LayoutTest::canvasAndBars()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, doubleView);
    LayoutInputs in = window(rows, cols, doubleView);
    QFETCH(int, clientHeight);
    in.clientHeight = clientHeight;
    const WindowLayout l = settle(in);
    QTEST(l.mainDisplay.width, "width");
    QTEST(l.mainDisplay.height, "height");
    QTEST(l.hScroll.shown, "hShown");
    QTEST(l.vScroll.shown, "vShown");
    if (l.hScroll.shown)
        QTEST(l.hScroll.maximum, "hMax");
    if (l.vScroll.shown)
        QTEST(l.vScroll.maximum, "vMax");
    QCOMPARE(l.mainDisplay.left, 0);
    QCOMPARE(l.mainDisplay.top, 0);
}

// Worked example: a hidden extent of 1000 twips gives maximum 5; positions 0..5 put the top
// at whole cells and the last one at -1000.
void LayoutTest::lastPositionMeetsVisibleEdge()
{
    // 10 rows: canvas 2880; viewport height 1880 when S_H - P = 2240.
    LayoutInputs in = window(10, 5);
    in.clientHeight = 3740;
    WindowLayout l = layOutWindow(in, designedLayout());
    QCOMPARE(l.displayBox.height, 1880);
    QVERIFY(l.vScroll.shown);
    QVERIFY(!l.hScroll.shown);
    QCOMPARE(l.vScroll.maximum, 5);
    QCOMPARE(l.vScroll.rect, (TwipsRect{5280 - 255, 0, 255, 1880 - 255}));
    const int tops[] = {0, -240, -480, -720, -960, -1000};
    for (int pos = 0; pos <= 5; ++pos) {
        l.vScroll.position = pos;
        l = layOutWindow(in, l);
        QCOMPARE(l.mainDisplay.top, tops[pos]);
    }

    // Double view of a 100-column map: every unit is half a doubled cell, the last position
    // puts the right edge at the viewport's visible edge.
    LayoutInputs wide = window(100, 100, true);
    WindowLayout w = settle(wide);
    w.hScroll.position = 7;
    w = layOutWindow(wide, w);
    QCOMPARE(w.mainDisplay.left, -7 * 240);
    w.hScroll.position = w.hScroll.maximum;
    w = layOutWindow(wide, w);
    QCOMPARE(w.mainDisplay.left, -(48960 - (5280 - 255)));
}

// The pass that first shows both bars leaves the other bar's thickness out; the next counts it.
void LayoutTest::bothBarsCountEachOtherAfterFirstPass()
{
    const LayoutInputs in = window(100, 100);
    WindowLayout l = layOutWindow(in, designedLayout());
    QVERIFY(l.hScroll.shown && l.vScroll.shown);
    QCOMPARE(l.vScroll.maximum, (24480 - 5295) / 240 + 1);
    QCOMPARE(l.hScroll.maximum, (24480 - 5280) / 240 + 1);
    l = layOutWindow(in, l);
    QCOMPARE(l.vScroll.maximum, (24480 - 5295 + 255) / 240 + 1);
    QCOMPARE(l.hScroll.maximum, (24480 - 5280 + 255) / 240 + 1);
    QCOMPARE(layOutWindow(in, l), l);
}

void LayoutTest::barKeepsPositionWithinNewRange()
{
    WindowLayout l = settle(window(100, 100));
    l.vScroll.position = l.vScroll.maximum;
    l.hScroll.position = 3;
    // A smaller map: the bar's position is held at its new maximum, the other keeps 3.
    const LayoutInputs smaller = window(30, 100);
    l = layOutWindow(smaller, l);
    QCOMPARE(l.vScroll.position, l.vScroll.maximum);
    QCOMPARE(l.hScroll.position, 3);
    // A map that fits: the bar is hidden with its position back at 0.
    l = layOutWindow(window(5, 100), l);
    QVERIFY(!l.vScroll.shown);
    QCOMPARE(l.vScroll.position, 0);
    QCOMPARE(l.mainDisplay.top, 0);
}

void LayoutTest::noMapKeepsCanvasAndLevelText()
{
    LayoutInputs in = window(100, 100);
    in.map->shownLevel = 2;
    in.map->topLevel = 11;
    WindowLayout l = settle(in);
    QCOMPARE(l.levelText, QStringLiteral("3/12"));
    in.map.reset();
    in.clientHeight = 8000;
    const WindowLayout after = layOutWindow(in, l);
    QCOMPARE(after.mainDisplay.width, 24480);
    QCOMPARE(after.mainDisplay.height, 24480);
    QVERIFY(after.vScroll.shown);
    QCOMPARE(after.levelText, QStringLiteral("3/12"));
    QCOMPARE(after.tabs.top, 8000 - 1500 + 60); // the rest is laid out as usual
    QCOMPARE(after.cmdCngFloor[0].top, 8000 - 1500 + 60 + 25);

    // At start-up there is no canvas yet: no bars.
    const WindowLayout start = layOutWindow(in, designedLayout());
    QVERIFY(!start.vScroll.shown && !start.hScroll.shown);
}

void LayoutTest::compassFollowsSetting1()
{
    LayoutInputs in = window(5, 5);
    in.map->setting1 = 1;
    WindowLayout l = layOutWindow(in, designedLayout());
    QVERIFY(l.compassShown);
    in.map->setting1 = 0;
    l = layOutWindow(in, l);
    QVERIFY(!l.compassShown);
    in.map->setting1 = 1;
    in.map.reset();
    QVERIFY(!layOutWindow(in, l).compassShown);
}

void LayoutTest::negativeSizesKeepPrevious()
{
    const WindowLayout before = layOutWindow(window(5, 5), designedLayout());
    // A window smaller than its fixed parts, and a pane taller than the window.
    LayoutInputs tiny = window(5, 5);
    tiny.clientWidth = 500;
    tiny.clientHeight = 1000;
    const WindowLayout l = layOutWindow(tiny, before);
    QCOMPARE(l.mainTab.width, before.mainTab.width);
    QCOMPARE(l.mainTab.height, before.mainTab.height);
    QCOMPARE(l.displayBox.width, before.displayBox.width);
    QCOMPARE(l.displayBox.height, before.displayBox.height);
    QCOMPARE(l.hBar.top, 1000 - 1500);
    // Every size of the bottom pane can still be set here.
    QCOMPARE(l.tabs.width, 350);
    QCOMPARE(l.txtMemo.width, 200);

    LayoutInputs narrow = window(5, 5);
    narrow.clientWidth = 100;
    const WindowLayout n = layOutWindow(narrow, before);
    QCOMPARE(n.tabs.width, before.tabs.width);
    // Stopped before the level controls were moved (their tops as before).
    narrow.clientHeight = 9000;
    const WindowLayout m = layOutWindow(narrow, before);
    QCOMPARE(m.tabs.top, 9000 - 1500 + 60);
    QCOMPARE(m.cmdCngFloor[0].top, before.cmdCngFloor[0].top);

    // A pane of 500 twips: the memo box cannot take 380 - 450, so the rest of the pane stays.
    LayoutInputs low = window(5, 5);
    low.paneHeight = 500;
    low.clientWidth = 7000;
    const WindowLayout p = layOutWindow(low, before);
    QCOMPARE(p.tabs.height, 380);
    QCOMPARE(p.txtMemo.height, before.txtMemo.height);
    QCOMPARE(p.tabs.width, before.tabs.width);
    QCOMPARE(p.txtMemo.top, 7155 - 500 + 60 + 360);
}

void LayoutTest::lowPaneAtStartKeepsDesignedMemo()
{
    // The first pass of a run with a 500-twip pane from the settings file: the memo box and
    // the tab strip keep the sizes they were designed with instead of vanishing.
    LayoutInputs low = window(5, 5);
    low.map.reset();
    low.paneHeight = 500;
    const WindowLayout l = layOutWindow(low, designedLayout());
    QCOMPARE(l.tabs, (TwipsRect{75, 6715, 5850, 380}));
    QCOMPARE(l.txtMemo, (TwipsRect{150, 7075, 5700, 930}));
    QCOMPARE(l.memoWeb, l.txtMemo);
    QCOMPARE(l.cmdCngFloor[0], (TwipsRect{2250, 5740, 375, 255}));
    QCOMPARE(l.txtCngFloor, (TwipsRect{2910, 5740, 735, 270}));
    QCOMPARE(l.mainDisplay, TwipsRect{});
    QVERIFY(!l.vScroll.shown && !l.hScroll.shown);
}

void LayoutTest::levelText_data()
{
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("text");
    QTest::newRow("new map") << 0 << 0 << "1/1";
    QTest::newRow("second of three") << 1 << 2 << "2/3";
    QTest::newRow("top of 101") << 100 << 100 << "101/101";
}

void LayoutTest::levelText()
{
    QFETCH(int, now);
    QFETCH(int, max);
    QTEST(tess::levelText(now, max), "text");
}

void LayoutTest::splitter_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<double>("pressY");
    QTest::addColumn<double>("moveY");
    QTest::addColumn<int>("newPane");
    QTest::addColumn<bool>("relayout");
    QTest::newRow("up grows") << 1500 << 30.0 << -970.0 << 2500 << true;
    QTest::newRow("down shrinks") << 1500 << 30.0 << 330.0 << 1200 << true;
    QTest::newRow("exactly floor") << 1500 << 30.0 << 480.0 << 1050 << false;
    QTest::newRow("below floor") << 1500 << 30.0 << 2000.0 << 1050 << false;
    QTest::newRow("just above floor") << 1500 << 30.0 << 479.0 << 1051 << true;
    QTest::newRow("fraction halves to even") << 1500 << 30.0 << 29.5 << 1500 << true;
    QTest::newRow("pane from settings below floor") << 500 << 0.0 << -100.0 << 1050 << false;
    QTest::newRow("beyond 16 bits keeps pane") << 32000 << 0.0 << -1000.0 << 32000 << false;
}

void LayoutTest::splitter()
{
    QFETCH(int, pane);
    QFETCH(double, pressY);
    QFETCH(double, moveY);
    SplitterDrag drag;
    drag.pressed(pressY);
    const SplitterDrag::Step step = drag.moved(static_cast<qint16>(pane), moveY);
    QTEST(static_cast<int>(step.paneHeight), "newPane");
    QTEST(step.relayout, "relayout");
}

void LayoutTest::viewSteps_data()
{
    QTest::addColumn<bool>("doubleView");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("hLarge");
    QTest::addColumn<int>("vLarge");
    QTest::addColumn<int>("small");
    QTest::newRow("double 5x7") << true << 5 << 7 << 2 << 4 << 2;
    QTest::newRow("normal 10x14") << false << 10 << 14 << 2 << 4 << 1;
    QTest::newRow("normal 5") << false << 5 << 6 << 1 << 2 << 1;
    QTest::newRow("normal 100") << false << 100 << 99 << 25 << 25 << 1;
}

void LayoutTest::viewSteps()
{
    QFETCH(bool, doubleView);
    QFETCH(int, cols);
    QFETCH(int, rows);
    const ScrollSteps s = tess::viewSteps(doubleView, cols, rows);
    QTEST(s.horizontalLarge, "hLarge");
    QTEST(s.verticalLarge, "vLarge");
    QTEST(s.small, "small");
}

void LayoutTest::viewModes()
{
    for (qint32 mode : {ModeEdit, ModeEdgeLock, ModeAltEdit, ModeDoubleView})
        QCOMPARE(modeForView(true, mode), qint32(ModeDoubleView));
    QCOMPARE(modeForView(false, ModeDoubleView), qint32(ModeEdit));
    QCOMPARE(modeForView(false, ModeEdgeLock), qint32(ModeEdgeLock));
    QCOMPARE(modeForView(false, ModeNoMap), qint32(ModeNoMap));

    // Without a map the bars keep their steps; the mode still follows the view.
    const ViewChange none = viewChange(true, nullptr, ModeNoMap);
    QVERIFY(!none.steps);
    QCOMPARE(none.mode, qint32(ModeDoubleView));
    MapData map;
    map.Yoko = 30;
    map.Tate = 20;
    const ViewChange on = viewChange(true, &map, ModeEdgeLock);
    QVERIFY(on.steps);
    QCOMPARE(on.steps->horizontalLarge, tess::viewSteps(true, 30, 20).horizontalLarge);
    QCOMPARE(on.steps->verticalLarge, tess::viewSteps(true, 30, 20).verticalLarge);
    QCOMPARE(viewChange(false, &map, ModeDoubleView).mode, qint32(ModeEdit));
}

QTEST_GUILESS_MAIN(LayoutTest)
#include "test_layout_pass.moc"
