// The canvas at a zoom step: parts of the picture and of the widget mapped both ways (what a
// local redraw repaints, what a paint hands the overlays), and pointer positions reported in
// the picture's twips.
#include "ui/mapcanvas.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace tess;

class ZoomedCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void partsMapBothWays_data();
    void partsMapBothWays();
    void pointerIsReportedUnzoomed_data();
    void pointerIsReportedUnzoomed();
};

// Both mappings round outward, so a pixel touched only in part is included. At 50 the picture's 15
// to 31 becomes 7.5 to 15.5, widened to 7 to 16, hence a width of 9.
void ZoomedCanvasTest::partsMapBothWays_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QRect>("widget");
    QTest::addColumn<QRect>("widgetPart");
    QTest::addColumn<QRect>("picturePart");
    QTest::newRow("100") << 100 << QRect(10, 20, 16, 16) << QRect(10, 20, 16, 16) << QRect(3, 4, 5, 6)
                         << QRect(3, 4, 5, 6);
    // Widget pixels 30 to 32 all show picture pixel 10 at 300, so the two pixels from 31 map back
    // to one.
    QTest::newRow("300") << 300 << QRect(10, 20, 16, 16) << QRect(30, 60, 48, 48) << QRect(31, 61, 2, 2)
                         << QRect(10, 20, 1, 1);
    // Five widget pixels from 20 reach pixel 24, where picture pixel 6 begins, so the part is two
    // wide.
    QTest::newRow("400 one pixel") << 400 << QRect(5, 6, 1, 1) << QRect(20, 24, 4, 4) << QRect(20, 24, 5, 4)
                                   << QRect(5, 6, 2, 1);
    // At 50 % a block half inside the part is repainted too.
    QTest::newRow("50") << 50 << QRect(15, 15, 16, 16) << QRect(7, 7, 9, 9) << QRect(7, 7, 1, 1)
                        << QRect(14, 14, 2, 2);
}

void ZoomedCanvasTest::partsMapBothWays()
{
    QFETCH(int, percent);
    QFETCH(QRect, picture);
    QFETCH(QRect, widgetPart);
    MapCanvas canvas(0xFFFFFFFF);
    canvas.setZoom(percent);
    // QTEST fetches the expected value from the named column itself, which is why "widget" and
    // "picturePart" have no QFETCH above.
    QTEST(canvas.widgetRect(picture), "widget");
    QTEST(canvas.pictureRect(widgetPart), "picturePart");
}

// Each row points at picture pixel (40, 24), which is 600 by 360 twips at 15 to a pixel: 120 / 3
// and 20 / 0.5 both give 40.
void ZoomedCanvasTest::pointerIsReportedUnzoomed_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<double>("xTw");
    QTest::addColumn<double>("yTw");
    QTest::newRow("100") << 100 << QPoint(40, 24) << 600.0 << 360.0;
    QTest::newRow("300") << 300 << QPoint(120, 72) << 600.0 << 360.0;
    QTest::newRow("50") << 50 << QPoint(20, 12) << 600.0 << 360.0;
}

void ZoomedCanvasTest::pointerIsReportedUnzoomed()
{
    QFETCH(int, percent);
    QFETCH(QPoint, at);
    MapCanvas canvas(0xFFFFFFFF);
    // Large enough that the farthest point used, (120, 72), lies inside the widget.
    canvas.resize(400, 400);
    canvas.setZoom(percent);
    QSignalSpy pressed(&canvas, &MapCanvas::pointerPressed);
    QSignalSpy moved(&canvas, &MapCanvas::pointerMoved);
    QTest::mousePress(&canvas, Qt::LeftButton, {}, at);
    QTest::mouseMove(&canvas, at);
    QCOMPARE(pressed.size(), 1);
    // Arguments 2 and 3 of the signal carry x and y in twips.
    QTEST(pressed.first().at(2).toDouble(), "xTw");
    QTEST(pressed.first().at(3).toDouble(), "yTw");
    // The number of moves is left open, unlike the single press, so the latest one is read.
    QVERIFY(!moved.isEmpty());
    QTEST(moved.last().at(2).toDouble(), "xTw");
}

QTEST_MAIN(ZoomedCanvasTest)
#include "test_ui_zoomedcanvas.moc"
