// The local redraw after one paint or erase stroke: whatever the stroke, the canvas ends as
// a full redraw leaves it, and nothing beyond the stroke's neighbourhood is touched.
#include "display/renderer.h"

#include "display_fixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace tess;
using namespace tess::fixture;

class StrokeTest : public QObject {
    Q_OBJECT

private slots:
    // Random strokes on floors and on all four edges of random cells, borders included, with
    // kinds inside and beyond the sheets (0 erases an edge).
    void everyStrokeLeavesAFullRedraw_data()
    {
        QTest::addColumn<int>("floorWidth");
        QTest::addColumn<int>("wallWidth");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("full sheets") << 256 << 272 << 20240303u;
        QTest::newRow("narrow sheets") << 100 << 120 << 7u;
    }
    void everyStrokeLeavesAFullRedraw()
    {
        QFETCH(int, floorWidth);
        QFETCH(int, wallWidth);
        QFETCH(quint32, seed);
        const TileSheets tiles = sheets(floorWidth, wallWidth);
        const CanvasStyle look = style();
        const int rows = 6;
        const int cols = 7;
        auto slot = map(rows, cols);
        QRandomGenerator random(seed);
        QImage canvas = drawn(*slot, tiles, look);
        for (int step = 0; step < 400; ++step) {
            const int row = random.bounded(rows);
            const int col = random.bounded(cols);
            const int what = random.bounded(5);
            // Erasing is as common as painting, so that walls come and go.
            const int kind = random.bounded(2) ? 0 : random.bounded(1, 20);
            switch (what) {
            case 0: slot->levels[0].floorGrid[row][col] = quint8(kind); break;
            case 1: slot->levels[0].vWallGrid[row][col] = quint8(kind); break;
            case 2: slot->levels[0].vWallGrid[row][col + 1] = quint8(kind); break;
            case 3: slot->levels[0].hWallGrid[row][col] = quint8(kind); break;
            default: slot->levels[0].hWallGrid[row + 1][col] = quint8(kind); break;
            }
            paintAround(canvas, tiles, *slot, 0, col, row, look);
            const QImage full = drawn(*slot, tiles, look);
            if (canvas != full)
                QFAIL(qPrintable(QStringLiteral("step %1: stroke %2 kind %3 on cell (%4, %5)")
                                     .arg(step).arg(what).arg(kind).arg(row).arg(col)));
        }
    }

    // The stroke repaints the cell, its four neighbours and, on the rim, the outer half of a
    // border wall: every other pixel keeps what it had.
    void touchesOnlyTheNeighbourhood_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QRect>("bounds");
        // Cells are 16 pixels from the 16-pixel band; a 6 x 7 map.
        QTest::newRow("middle") << 2 << 3 << QRect(48, 32, 48, 48);
        QTest::newRow("top left") << 0 << 0 << QRect(8, 8, 40, 40);
        QTest::newRow("bottom right") << 5 << 6 << QRect(96, 80, 40, 40);
    }
    void touchesOnlyTheNeighbourhood()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QRect, bounds);
        auto slot = map(6, 7);
        const TileSheets tiles = sheets();
        QImage canvas = canvasFor(*slot);
        const QRgb poison = 0xFF0BADF0;
        canvas.fill(poison);
        const QRect touched = paintAround(canvas, tiles, *slot, 0, col, row, style());
        QCOMPARE(touched, bounds);
        const QImage full = drawn(*slot, tiles, style());
        const QPoint cell(MarginPx + col * CellPx, MarginPx + row * CellPx);
        const QRect insideRim = canvas.rect().adjusted(8, 8, -8, -8);
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const QPoint d = QPoint(x, y) - cell;
                // The plus of five cells, reaching half a cell into the bands on the rim.
                const bool inColumn = d.x() >= 0 && d.x() < 16 && d.y() >= -16 && d.y() < 32;
                const bool inRow = d.y() >= 0 && d.y() < 16 && d.x() >= -16 && d.x() < 32;
                const bool repainted = (inColumn || inRow) && insideRim.contains(x, y);
                QCOMPARE(canvas.pixel(x, y), repainted ? full.pixel(x, y) : poison);
            }
        }
    }

    void cellOutsideTheMapIsIgnored()
    {
        auto slot = map(5, 5);
        QImage canvas = drawn(*slot, sheets(), style());
        const QImage before = canvas;
        QVERIFY(paintAround(canvas, sheets(), *slot, 0, 5, 0, style()).isEmpty());
        QVERIFY(paintAround(canvas, sheets(), *slot, 0, 0, -1, style()).isEmpty());
        QCOMPARE(canvas, before);
    }
};

QTEST_MAIN(StrokeTest)
#include "test_display_stroke.moc"
