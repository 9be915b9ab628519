// The scroll bar position that keeps a cell in sight: the fewest units moved, either way.

#include "layout/keepinsight.h"

#include <QTest>

using namespace tess;

class TestLayoutKeepInSight : public QObject {
    Q_OBJECT
private slots:
    void nearestPositionShowing_data();
    void nearestPositionShowing();
};

void TestLayoutKeepInSight::nearestPositionShowing_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("expected");
    // The part in sight runs from 16 to 200, one unit is 16 pixels.
    QTest::newRow("inside") << 5 << 16 << 32 << 5;
    QTest::newRow("touching both ends") << 5 << 16 << 200 - 16 + 16 << 5;
    QTest::newRow("one pixel before it") << 5 << 15 << 31 << 4;
    QTest::newRow("a cell and a pixel before it") << 5 << -1 << 15 << 3;
    QTest::newRow("one pixel past it") << 5 << 185 << 201 << 6;
    QTest::newRow("a whole cell past it") << 5 << 200 << 216 << 6;
    QTest::newRow("far past it") << 0 << 1000 << 1016 << 51;
    QTest::newRow("longer than the part: its start") << 5 << 48 << 400 << 7;
    QTest::newRow("longer, starting before") << 5 << 0 << 400 << 4;
}

void TestLayoutKeepInSight::nearestPositionShowing()
{
    QFETCH(int, position);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, expected);
    const int result = tess::nearestPositionShowing(position, start, end, 16, 200, 16);
    QCOMPARE(result, expected);
    // Moved there, the span is inside (a span that fits) or starts inside.
    const int shift = (result - position) * 16;
    QVERIFY(start - shift >= 16);
    if (end - start <= 200 - 16)
        QVERIFY(end - shift <= 200);
}

QTEST_APPLESS_MAIN(TestLayoutKeepInSight)
#include "test_layout_keepinsight.moc"
