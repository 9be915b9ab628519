// The mouse wheel over the map: how far each bar moves per turn.
#include "layout/wheelsteps.h"

#include <QtTest>

using namespace tess;

// Checks how WheelSteps turns wheel deltas into units for the two bars, given the lines per notch
// and each bar's small change. The table test uses a new object for each row, so its rows don't
// affect one another. The other two tests call one object several times, because it keeps the part
// of a unit that a turn leaves over; there the order of the calls matters.
class TestWheel : public QObject {
    Q_OBJECT
private slots:
    void oneTurn_data();
    void oneTurn();
    void partsOfANotchAddUp();
    void turningBackStartsAfresh();
};

void TestWheel::oneTurn_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("small"); // both bars' small change
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::newRow("notch towards the user scrolls down") << QPoint(0, -120) << false << 3 << 1 << 0 << 3;
    QTest::newRow("notch away scrolls up") << QPoint(0, 120) << false << 3 << 1 << 0 << -3;
    QTest::newRow("two notches at once") << QPoint(0, -240) << false << 3 << 1 << 0 << 6;
    QTest::newRow("double view: small change 2") << QPoint(0, -120) << false << 3 << 2 << 0 << 6;
    QTest::newRow("desktop setting of 5 lines") << QPoint(0, -120) << false << 5 << 1 << 0 << 5;
    QTest::newRow("shift: the horizontal bar") << QPoint(0, -120) << true << 3 << 1 << 3 << 0;
    QTest::newRow("shift, away: left") << QPoint(0, 120) << true << 3 << 1 << -3 << 0;
    QTest::newRow("horizontal wheel to the right") << QPoint(-120, 0) << false << 3 << 1 << 3 << 0;
    QTest::newRow("both wheels") << QPoint(120, -120) << false << 3 << 1 << -3 << 3;
    // A notch is 120, so the units are -delta * lines * small / 120: here 40 * 3 / 120 = 1. The 20
    // of the next row makes only half a unit, which does not move the bar yet.
    QTest::newRow("a third of a notch") << QPoint(0, -40) << false << 3 << 1 << 0 << 1;
    QTest::newRow("too little for a unit") << QPoint(0, -20) << false << 3 << 1 << 0 << 0;
}

void TestWheel::oneTurn()
{
    QFETCH(QPoint, delta);
    QFETCH(bool, shift);
    QFETCH(int, lines);
    QFETCH(int, small);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    WheelSteps steps;
    QCOMPARE(steps.turned(delta, shift, lines, small, small), (WheelMove{horizontal, vertical}));
}

void TestWheel::partsOfANotchAddUp()
{
    WheelSteps steps;
    int moved = 0;
    // Each call brings 12 * 3 / 120 = 0.3 of a unit, so dropping the fractions would leave the bar
    // at 0.
    for (int i = 0; i < 10; ++i) // a touchpad: a notch in tenths, towards the user
        moved += steps.turned(QPoint(0, -12), false, 3, 1, 1).vertical;
    QCOMPARE(moved, 3);
    // The ten tenths left nothing over: the first half unit gives 0, the second completes 1.
    QCOMPARE(steps.turned(QPoint(0, -20), false, 3, 1, 1).vertical, 0);
    QCOMPARE(steps.turned(QPoint(0, -20), false, 3, 1, 1).vertical, 1);
}

// Turning back by 40 is one whole unit; set against the kept 0.75 it would leave 0.25 and move
// nothing.
void TestWheel::turningBackStartsAfresh()
{
    WheelSteps steps;
    QCOMPARE(steps.turned(QPoint(0, -30), false, 3, 1, 1).vertical, 0); // 3/4 of a unit kept
    // The other way: the kept part does not swallow the first unit back.
    QCOMPARE(steps.turned(QPoint(0, 40), false, 3, 1, 1).vertical, -1);
}

QTEST_APPLESS_MAIN(TestWheel)
#include "test_layout_wheel.moc"
