// The zoom steps, the step that shows the whole level, the bars' steps and the place the
// bars take so that the pointed-at cell stays under the pointer.
#include "core/constants.h"
#include "layout/layout.h"
#include "layout/zoomsteps.h"

#include <QTest>
#include <cmath>

using namespace tess;

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row. Values
// streamed into a row must match its addColumn calls in order and type, and QTEST looks up the
// expected value by column name, so renaming a column means changing both slots.
class ZoomStepsTest : public QObject {
    Q_OBJECT
private slots:
    void stepsInAndOut_data();
    void stepsInAndOut();
    void fittingStep_data();
    void fittingStep();
    void barSteps_data();
    void barSteps();
    void canvasLengthFollowsZoom_data();
    void canvasLengthFollowsZoom();
    void pointerKeepsItsCell_data();
    void pointerKeepsItsCell();
};

void ZoomStepsTest::stepsInAndOut_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("known");
    QTest::newRow("50 is the least") << 50 << 100 << 50 << 50;
    QTest::newRow("100") << 100 << 200 << 50 << 100;
    QTest::newRow("300") << 300 << 400 << 200 << 300;
    QTest::newRow("400 is the most") << 400 << 400 << 300 << 400;
    // A percentage between steps moves to its neighbours, 200 or 100 from 150, while knownZoomStep
    // turns it into 100.
    QTest::newRow("no step between") << 150 << 200 << 100 << 100;
    // Below the least step both directions land on 50, but the known step is still 100.
    QTest::newRow("nonsense") << -7 << 50 << 50 << 100;
}

void ZoomStepsTest::stepsInAndOut()
{
    QFETCH(int, percent);
    QTEST(zoomedIn(percent), "in");
    QTEST(zoomedOut(percent), "out");
    QTEST(knownZoomStep(percent), "known");
    QTEST(zoomedByWheel(percent, 120), "in");
    QTEST(zoomedByWheel(percent, -120), "out");
    // A wheel delta of 0 hands the percentage back untouched, even 150 or -7, which are no steps.
    QCOMPARE(zoomedByWheel(percent, 0), percent);
}

void ZoomStepsTest::fittingStep_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("step");
    QTest::newRow("small level, large view") << QSize(112, 112) << QSize(500, 460) << 400;
    // At 400 the canvas would be 448 pixels wide, one more than the view; at 300 it takes 336.
    QTest::newRow("400 one pixel too wide") << QSize(112, 100) << QSize(447, 460) << 300;
    QTest::newRow("exactly 300") << QSize(100, 150) << QSize(300, 450) << 300;
    // The width alone would allow 400, but at 200 the height needs 600 of the 599 pixels.
    QTest::newRow("height decides") << QSize(100, 300) << QSize(1000, 599) << 100;
    QTest::newRow("exactly 100") << QSize(400, 300) << QSize(400, 300) << 100;
    // At 50 this canvas still measures 816 pixels against 800, so 50 is the fallback here, just as
    // in the next row.
    QTest::newRow("not even 100") << QSize(1632, 1632) << QSize(800, 600) << 50;
    QTest::newRow("not even 50") << QSize(5000, 5000) << QSize(800, 600) << 50;
}

void ZoomStepsTest::fittingStep()
{
    QFETCH(QSize, canvas);
    QFETCH(QSize, view);
    QTEST(fittingZoomStep(canvas.width(), canvas.height(), view.width(), view.height()), "step");
}

void ZoomStepsTest::barSteps_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("hLarge");
    QTest::addColumn<int>("vLarge");
    QTest::addColumn<int>("small");
    // The large step is cells * percent / 400 with halves going to the even number: 30 gives 7.5,
    // so 8, and 10 gives 2.5, so 2.
    QTest::newRow("100 as the normal view") << 100 << 30 << 10 << 8 << 2 << 1;
    QTest::newRow("200 as the double view") << 200 << 30 << 10 << 15 << 5 << 2;
    QTest::newRow("300") << 300 << 30 << 10 << 22 << 8 << 3;
    QTest::newRow("400") << 400 << 30 << 9 << 30 << 9 << 4;
    // The small step would be half a unit here and is held at 1, as a step of 0 could not move the
    // bar.
    QTest::newRow("50 never below one unit") << 50 << 30 << 10 << 4 << 1 << 1;
}

void ZoomStepsTest::barSteps()
{
    QFETCH(int, percent);
    QFETCH(int, cols);
    QFETCH(int, rows);
    const ScrollSteps s = zoomedViewSteps(percent, cols, rows);
    QTEST(s.horizontalLarge, "hLarge");
    QTEST(s.verticalLarge, "vLarge");
    QTEST(s.small, "small");
    // At these two percentages the zoomed steps must agree with viewSteps for the normal and
    // double views, so a change to either function's rounding shows up here.
    if (percent == 100 || percent == 200) {
        const ScrollSteps view = viewSteps(percent == 200, cols, rows);
        QCOMPARE(s.horizontalLarge, view.horizontalLarge);
        QCOMPARE(s.verticalLarge, view.verticalLarge);
        QCOMPARE(s.small, view.small);
    }
}

void ZoomStepsTest::canvasLengthFollowsZoom_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("doubleView");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("hShown");
    QTest::addColumn<int>("hMax");
    // 10 x 10 cells: 12 cells of 240 twips with the margins.
    QTest::newRow("100") << 100 << false << 2880 << false << 0;
    QTest::newRow("50") << 50 << false << 1440 << false << 0;
    // The viewport is 5280 wide and both bars show, so the settled maximum is (11520 - 5025) / 240
    // + 1 = 28.
    QTest::newRow("400") << 400 << false << 11520 << true << 28;
    // The canvas is twice 2880 despite the 400. Only the horizontal bar shows, so no thickness is
    // taken off: (5760 - 5280) / 240 + 1 = 3.
    QTest::newRow("the double view is never zoomed") << 400 << true << 5760 << true << 3;
}

void ZoomStepsTest::canvasLengthFollowsZoom()
{
    QFETCH(int, percent);
    QFETCH(bool, doubleView);
    LayoutInputs in;
    in.clientWidth = 6000;
    in.clientHeight = 9000;
    in.outerWidth = 6000;
    in.paneHeight = 1500;
    in.map = LayoutMap{10, 10, 0, 0, 0};
    in.doubleView = doubleView;
    in.zoomPercent = percent;
    WindowLayout l = designedLayout();
    // One pass is not enough when both bars appear, since each maximum counts the other bar only
    // from the next pass: the 400 row would give 27 instead of 28.
    for (int i = 0; i < 3; ++i)
        l = layOutWindow(in, l);
    QTEST(l.mainDisplay.width, "width");
    QCOMPARE(l.mainDisplay.height, l.mainDisplay.width);
    QTEST(l.hScroll.shown, "hShown");
    // A hidden bar's maximum is not compared, so the 0 in those rows is only a filler.
    if (l.hScroll.shown)
        QTEST(l.hScroll.maximum, "hMax");
}

void ZoomStepsTest::pointerKeepsItsCell_data()
{
    QTest::addColumn<int>("canvasStart");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("oldPercent");
    QTest::addColumn<int>("newPercent");
    QTest::addColumn<int>("position");
    // 100 -> 200 with the pointer at 100 px over an unscrolled canvas: the pointed place
    // (100 px) lands at 200 px, so the canvas must start at -100 px: 6 units of 16 px.
    QTest::newRow("in from the start") << 0 << 100 << 100 << 200 << 6;
    // The pointed place, 196 px into the canvas, shrinks to 98, which would put the canvas start
    // at +2 px; the position stops at 0 instead.
    QTest::newRow("out to the start") << -96 << 100 << 200 << 100 << 0;
    // 200 px into the canvas becomes 800, less the pointer's 40 leaves 760 px, or 47.5 units,
    // rounded to 48.
    QTest::newRow("in from a scrolled canvas") << -160 << 40 << 100 << 400 << 48;
    QTest::newRow("out to 50 stays scrolled") << -1600 << 100 << 300 << 50 << 11;
    QTest::newRow("out to 50 reaches the start") << -800 << 200 << 300 << 50 << 0;
    QTest::newRow("pointer at the canvas start") << 0 << 0 << 100 << 400 << 0;
}

void ZoomStepsTest::pointerKeepsItsCell()
{
    QFETCH(int, canvasStart);
    QFETCH(int, pointer);
    QFETCH(int, oldPercent);
    QFETCH(int, newPercent);
    const int position = positionKeepingPoint(canvasStart, pointer, oldPercent, newPercent, 16);
    QTEST(position, "position");
    // The place under the pointer, in 100 % pixels, moves by less than one unit.
    const double before = (pointer - canvasStart) * 100.0 / oldPercent;
    const double after = (pointer + position * 16) * 100.0 / newPercent;
    // Rounding to whole 16 px units shifts the place by at most 8 px at the new zoom; the 48 row
    // meets that limit exactly, 202 against 200. Position 0 is left out because stopping there can
    // shift it further: in the row from -800 it goes from about 333 to 400.
    if (position > 0)
        QVERIFY(std::abs(after - before) <= 8 * 100.0 / newPercent);
}

// The guiless main creates a QCoreApplication, so tests added here cannot use widgets. The moc
// include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ZoomStepsTest)
#include "test_layout_zoom.moc"
