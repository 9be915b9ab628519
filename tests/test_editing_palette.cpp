/*
 * Checks the palette, a panel with floors in column 0 and walls in column 1 on a grid of 240 twips
 * or 16 pixels. A press sets selectedItem in AppState and reports whether to redraw, a hover
 * answers with a tooltip change, and drawing paints the tiles and the red box for that same
 * selectedItem. Floor k lies in row k + 1 but wall k in row k, so the two columns turn a row into
 * an item differently. Pixel tests use sheets with one flat colour for each tile, which lets a
 * single pixel tell which tile was drawn.
 */
#include "core/constants.h"
#include "core/mapstore.h"
#include "editing/palette.h"
#include "editing/palettedrawing.h"

#include <QTest>

using namespace tess;

namespace {

// Items up to 16 are floors and higher ones are walls, so the default 17 is wall kind 1.
AppState editing(qint16 selected = 17)
{
    AppState app;
    app.mode = ModeEdit;
    app.selectedItem = selected;
    return app;
}

MapData namedMap()
{
    MapData map;
    // The index is part of the name, so a tooltip tells which entry was read.
    for (int i = 0; i < NameCount; ++i) {
        map.FloorName[i] = QStringLiteral("床%1").arg(i);
        map.WallName[i] = QStringLiteral("壁%1").arg(i);
    }
    return map;
}

// Sheets whose tiles are one flat colour each, told apart by kind and sheet.
QRgb floorColour(int k) { return qRgb(10 + k, 100, 0); }
// Floors differ in red and walls in green, and the fixed blue part keeps a floor from ever
// matching a wall.
QRgb wallColour(int k) { return qRgb(0, 10 + k, 200); }

TileSheets flatSheets()
{
    TileSheets s;
    // A new QImage has undefined pixels. The loops below cover this sheet completely.
    s.floor = QImage(256, 16, QImage::Format_RGB32);
    for (int k = 0; k < 16; ++k)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                s.floor.setPixel(16 * k + x, y, floorColour(k));
    // Seventeen tiles wide, for kinds 0 to 16, hence the loop that includes 16. Just the top 16 of
    // the 64 rows get the kind colours; the rest stays white, so a tile read from a lower strip
    // fails the comparison.
    s.wall = QImage(272, 64, QImage::Format_RGB32);
    s.wall.fill(Qt::white);
    for (int k = 0; k <= 16; ++k)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                s.wall.setPixel(16 * k + x, y, wallColour(k));
    return s;
}

// QImage::pixel() returns an RGB32 pixel with full alpha, so the constants need the leading FF to
// compare equal.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Background = 0xFFF0F0F0;

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void press_data();
    void press();
    void pressWithoutMap();
    void hover_data();
    void hover();
    void drawing();
    void selectionBoxMovesWithoutTrace();
};

void PaletteTest::press_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("redraw");
    QTest::addColumn<int>("selected");

    // Column 0 row r picks floor r - 1; column 1 row r picks wall r (selectedItem r + 16).
    QTest::newRow("floor 0") << int(ModeEdit) << 1 << 10.0 << 300.0 << true << 0;
    // y = 3845 lies in row 16, the last row with a kind, and row 16 of column 0 is floor 15.
    QTest::newRow("floor 15") << int(ModeEdit) << 1 << 100.0 << 16 * 240.0 + 5 << true << 15;
    QTest::newRow("wall 1") << int(ModeEdit) << 1 << 250.0 << 240.0 << true << 17;
    QTest::newRow("wall 16") << int(ModeEdit) << 1 << 479.0 << 16 * 240.0 << true << 32;
    // Halves round to the even number: 239.5 becomes 240, the first twip of column 1, while 238.5
    // in the next row becomes 238.
    QTest::newRow("239.5 rounds into column 1") << int(ModeEdit) << 1 << 239.5 << 480.0 << true << 18;
    QTest::newRow("238.5 rounds into column 0") << int(ModeEdit) << 1 << 238.5 << 480.0 << true << 1;
    // A left press on a place without a kind still asks for a redraw but leaves the selection at
    // 5. A press in row 0 asks for nothing.
    QTest::newRow("below last floor") << int(ModeEdit) << 1 << 10.0 << 17 * 240.0 << true << 5;
    QTest::newRow("below last wall") << int(ModeEdit) << 1 << 300.0 << 17 * 240.0 << true << 5;
    QTest::newRow("column 2") << int(ModeEdit) << 1 << 500.0 << 480.0 << true << 5;
    QTest::newRow("row 0") << int(ModeEdit) << 1 << 10.0 << 100.0 << false << 5;
    QTest::newRow("right button") << int(ModeEdit) << 2 << 10.0 << 480.0 << false << 5;
    QTest::newRow("double view selects") << int(ModeDoubleView) << 1 << 10.0 << 480.0 << true << 1;
    QTest::newRow("edge lock selects") << int(ModeEdgeLock) << 1 << 300.0 << 480.0 << true << 18;
}

void PaletteTest::press()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(double, x);
    QFETCH(double, y);
    // Starts from 5, an item that no row of the table picks, so an unchanged selection cannot pass
    // for a new one.
    AppState app = editing(5);
    app.mode = mode;
    QTEST(pressPalette(app, button, x, y), "redraw");
    QTEST(int(app.selectedItem), "selected");
}

void PaletteTest::pressWithoutMap()
{
    AppState app = editing(17);
    app.mode = ModeNoMap;
    QVERIFY(!pressPalette(app, 1, 10, 480));
    QCOMPARE(app.selectedItem, qint16(17));
    // A captured pointer above the panel selects nothing.
    app.mode = ModeEdit;
    // The answer is still true, as for the other empty places; just the selection has to stay.
    QVERIFY(pressPalette(app, 1, 10, -300));
    QCOMPARE(app.selectedItem, qint16(17));
}

void PaletteTest::hover_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // The tooltip stands at the right border of its column, 240 * (column + 1), and half a cell
    // below the top of its row: 240 * 1 + 120 = 360 here, 240 * 3 + 120 = 840 for row 3. In both
    // columns the name's index is row - 1, so item 17 has wall name 0.
    QTest::newRow("column 1 row 1") << 300.0 << 250.0 << int(TooltipChange::Show) << "壁0" << 480 << 360;
    QTest::newRow("column 0 row 1") << 10.0 << 250.0 << int(TooltipChange::Show) << "床0" << 240 << 360;
    QTest::newRow("column 0 row 3") << 10.0 << 3 * 240.0 << int(TooltipChange::Show) << "床2" << 240 << 840;
    QTest::newRow("column 1 row 3") << 250.0 << 3 * 240.0 << int(TooltipChange::Show) << "壁2" << 480 << 840;
    // Row 0 leaves a visible tooltip alone, while a place beyond the kinds takes it away.
    QTest::newRow("row 0 keeps") << 10.0 << 100.0 << int(TooltipChange::Keep) << "" << 0 << 0;
    QTest::newRow("column 2 hides") << 500.0 << 480.0 << int(TooltipChange::Hide) << "" << 0 << 0;
    QTest::newRow("below kinds hides") << 10.0 << 17 * 240.0 << int(TooltipChange::Hide) << "" << 0 << 0;
}

void PaletteTest::hover()
{
    QFETCH(double, x);
    QFETCH(double, y);
    const TooltipChange t = hoverPalette(editing(), namedMap(), x, y);
    QTEST(int(t.kind), "kind");
    // For Keep and Hide the text and position columns are fillers and are not compared.
    if (t.kind == TooltipChange::Show) {
        QTEST(t.text, "text");
        QTEST(t.leftTw, "left");
        QTEST(t.topTw, "top");
    }

    AppState noMap = editing();
    noMap.mode = ModeNoMap;
    // Without a map the answer is Keep at all positions of the table, also where an open map would
    // give Hide.
    QCOMPARE(hoverPalette(noMap, namedMap(), x, y).kind, TooltipChange::Keep);
}

void PaletteTest::drawing()
{
    QImage palette = emptyPalette(Background);
    QCOMPARE(palette.size(), QSize(41, 329));
    AppState app = editing(17);
    drawPalette(palette, flatSheets(), app);

    // Row 0 and column 2 stay empty; floor k at row k + 1, wall k at row k.
    QCOMPARE(palette.pixel(5, 5), Background);
    QCOMPARE(palette.pixel(24, 5), Background);
    QCOMPARE(palette.pixel(35, 100), Background);
    QCOMPARE(palette.pixel(8, 16 + 8), floorColour(0));
    // Floor 15 and wall 16 share row 16, the last row of tiles; the pixel checked below them at
    // row 17 must be background.
    QCOMPARE(palette.pixel(8, 16 * 16 + 8), floorColour(15));
    QCOMPARE(palette.pixel(24, 16 * 16 + 8), wallColour(16));
    QCOMPARE(palette.pixel(8, 17 * 16 + 2), Background);

    // The red box outlines wall kind 1's 16 x 16 pixels exactly.
    for (int i = 0; i < 16; ++i) {
        // The box runs from pixel 16 to 31 both ways and lies on the tile's own outermost pixels,
        // so it has to be painted after the tiles.
        QCOMPARE(palette.pixel(16 + i, 16), Red);
        QCOMPARE(palette.pixel(16 + i, 31), Red);
        QCOMPARE(palette.pixel(16, 16 + i), Red);
        QCOMPARE(palette.pixel(31, 16 + i), Red);
    }
    // One pixel further in the tile shows again: the line is one pixel thick and the box is not
    // filled.
    QCOMPARE(palette.pixel(17, 17), wallColour(1));
    QCOMPARE(palette.pixel(32, 16), Background);
    QCOMPARE(palette.pixel(16, 32), wallColour(2));
}

void PaletteTest::selectionBoxMovesWithoutTrace()
{
    QImage palette = emptyPalette(Background);
    AppState app = editing(17);
    const TileSheets sheets = flatSheets();
    // Both drawings go to the same image, as the second one has to remove the first box by itself.
    drawPalette(palette, sheets, app);
    app.selectedItem = 3; // floor kind 3: column 0, row 4
    drawPalette(palette, sheets, app);
    // Two corners of the old box must show the wall tile again.
    QCOMPARE(palette.pixel(16, 16), wallColour(1));
    QCOMPARE(palette.pixel(31, 31), wallColour(1));
    // Floor kind 3 fills pixel rows 64 to 79, and these are two opposite corners of its box.
    QCOMPARE(palette.pixel(0, 64), Red);
    QCOMPARE(palette.pixel(15, 79), Red);
    QCOMPARE(palette.pixel(8, 72), floorColour(3));
}

QTEST_GUILESS_MAIN(PaletteTest)
#include "test_editing_palette.moc"
