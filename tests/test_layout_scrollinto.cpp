// Bringing a found cell into the view: the bars stay when it is in sight, otherwise it comes
// to the middle as far as the bars reach.
#include "layout/scrollinto.h"

#include "core/constants.h"

#include <QTest>

using namespace tess;

class ScrollIntoTest : public QObject {
    Q_OBJECT
private slots:
    void positions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("viewCells");
        QTest::addColumn<int>("expected");
        // A view of 10 cells; the span is one cell starting at the given cell.
        QTest::newRow("in sight") << 4 << 50 << 8 << 10 << 4;
        QTest::newRow("first cell in sight") << 4 << 50 << 4 << 10 << 4;
        QTest::newRow("last cell in sight") << 4 << 50 << 13 << 10 << 4;
        QTest::newRow("just past the end: centred") << 4 << 50 << 14 << 10 << 10;
        QTest::newRow("before: centred") << 20 << 50 << 12 << 10 << 8;
        QTest::newRow("near the start: bar at 0") << 30 << 50 << 2 << 10 << 0;
        QTest::newRow("near the end: bar at its maximum") << 0 << 40 << 49 << 10 << 40;
    }
    void positions()
    {
        QFETCH(int, position);
        QFETCH(int, maximum);
        QFETCH(int, start);
        QFETCH(int, viewCells);
        QFETCH(int, expected);
        QCOMPARE(centredPositionShowing(position, maximum, start * CellTw, CellTw, viewCells * CellTw), expected);
    }
};

QTEST_MAIN(ScrollIntoTest)
#include "test_layout_scrollinto.moc"
