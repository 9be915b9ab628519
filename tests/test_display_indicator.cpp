// The mode indicator: two toggles, lit or unlit by the mode, or the box hidden.
#include "display/modeindicator.h"

#include <QTest>

using namespace tess;

namespace {

// 54 x 18: each toggle's unlit picture above its lit one, every pixel distinct.
QImage indicatorSheet()
{
    QImage sheet(54, 18, QImage::Format_RGB32);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 54; ++x)
            sheet.setPixel(x, y, qRgb(0x20 + x, 0x40 + y, 0x99));
    return sheet;
}

} // namespace

class IndicatorTest : public QObject {
    Q_OBJECT

private slots:
    void shownModes_data()
    {
        QTest::addColumn<int>("mode");
        // The toggle columns hold 0 for unlit and 1 for lit, and serve below as a factor on the
        // picture height of 9.
        QTest::addColumn<int>("toggle0");
        QTest::addColumn<int>("toggle1");
        QTest::newRow("edit") << int(ModeEdit) << 0 << 0;
        QTest::newRow("edge lock") << int(ModeEdgeLock) << 0 << 1;
        QTest::newRow("alternative edit") << int(ModeAltEdit) << 1 << 0;
    }
    void shownModes()
    {
        QFETCH(int, mode);
        QFETCH(int, toggle0);
        QFETCH(int, toggle1);
        const QImage sheet = indicatorSheet();
        const QRgb background = 0xFFD4D0C8;
        QImage box; // the first drawing makes the box
        QVERIFY(paintModeIndicator(box, sheet, mode, background));
        // One background row on top and two toggles of 9 rows each make the height of 19.
        QCOMPARE(box.size(), QSize(27, 19));
        for (int x = 0; x < 27; ++x) {
            QCOMPARE(box.pixel(x, 0), background);
            for (int y = 0; y < 9; ++y) {
                // A lit toggle reads sheet rows 9 to 17, an unlit one rows 0 to 8. The second
                // toggle comes from the sheet's right half, starting at column 27.
                QCOMPARE(box.pixel(x, 1 + y), sheet.pixel(x, 9 * toggle0 + y));
                QCOMPARE(box.pixel(x, 10 + y), sheet.pixel(27 + x, 9 * toggle1 + y));
            }
        }
    }

    void hiddenModesLeaveTheBox_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("no map") << int(ModeNoMap);
        QTest::newRow("double view") << int(ModeDoubleView);
        QTest::newRow("before start-up") << 0;
        QTest::newRow("unknown") << 6;
    }
    void hiddenModesLeaveTheBox()
    {
        QFETCH(int, mode);
        QImage box;
        // The box is first drawn in a visible mode, so there is a picture that the hidden mode
        // could wrongly change.
        QVERIFY(paintModeIndicator(box, indicatorSheet(), ModeEdgeLock, 0xFFFFFFFF));
        const QImage before = box;
        // The background differs from the first drawing, so even a mere fill would show in the
        // comparison. The false result tells the caller that nothing was drawn.
        QVERIFY(!paintModeIndicator(box, indicatorSheet(), mode, 0xFF000000));
        QCOMPARE(box, before);
    }

    void missingSheetShowsTheBackground()
    {
        QImage box;
        // A null sheet still counts as drawn: the result is true and the box gets its full size.
        QVERIFY(paintModeIndicator(box, QImage(), ModeEdit, 0xFF808080));
        QCOMPARE(box.size(), QSize(27, 19));
        // Row 12 lies in the second toggle's area, rows 10 to 18, which must be filled even though
        // there is no picture to put there.
        QCOMPARE(box.pixel(13, 12), 0xFF808080u);
    }
};

QTEST_MAIN(IndicatorTest)
#include "test_display_indicator.moc"
