// The full redraw of a level: floors, walls centred on their edges with their masks, the
// order in which crossing walls cover each other, the labels, and kinds the sheets lack.
#include "display/labelglyphs.h"
#include "display/printat.h"
#include "display/renderer.h"

#include "display_fixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace tess;
using namespace tess::fixture;

namespace {

QRect cellRect(int row, int col)
{
    return QRect(MarginPx + col * CellPx, MarginPx + row * CellPx, CellPx, CellPx);
}

// Where a wall's tile lies: centred on its edge.
QRect wallRect(bool vertical, int row, int col)
{
    return vertical ? cellRect(row, col).translated(-CellPx / 2, 0)
                    : cellRect(row, col).translated(0, -CellPx / 2);
}

void setWall(MapSlot &slot, bool vertical, int row, int col, int kind)
{
    if (vertical)
        slot.levels[0].vWallGrid[row][col] = quint8(kind);
    else
        slot.levels[0].hWallGrid[row][col] = quint8(kind);
}

// Pixels of label text alone at (x, y) on the background, for comparing with a label slot.
QImage printedAlone(const QSize &size, int x, int y, const QString &text, const CanvasStyle &look)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(look.background);
    PrintAt(image, x, y, text, look);
    return image;
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void floorsAndBands()
    {
        const auto slot = map(5, 6);
        const QImage canvas = drawn(*slot, sheets(), style());
        QCOMPARE(canvas.size(), QSize(2 * 16 + 6 * 16, 2 * 16 + 5 * 16));
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 6; ++c) {
                const QRect cell = cellRect(r, c);
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        QCOMPARE(canvas.pixel(cell.x() + x, cell.y() + y),
                                 floorPixel(slot->levels[0].floorGrid[r][c], x, y));
            }
        }
        const QRgb background = style().background;
        // The right and bottom bands and the top-left corner hold no label and no tile.
        for (int i = 0; i < canvas.height(); ++i)
            for (int j = 0; j < 16; ++j)
                QCOMPARE(canvas.pixel(canvas.width() - 1 - j, i), background);
        for (int i = 0; i < canvas.width(); ++i)
            for (int j = 0; j < 16; ++j)
                QCOMPARE(canvas.pixel(i, canvas.height() - 1 - j), background);
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 16; ++j)
                QCOMPARE(canvas.pixel(i, j), background);
    }

    // A wall changes exactly its tile's pixels: its picture where its mask is white, the
    // drawing beneath where the mask is black.
    void oneWall_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("kind");
        QTest::newRow("left border") << true << 2 << 0 << 1;
        QTest::newRow("right border") << true << 3 << 6 << 16;
        QTest::newRow("top border") << false << 0 << 4 << 7;
        QTest::newRow("bottom border") << false << 5 << 0 << 9;
        QTest::newRow("inner vertical") << true << 1 << 3 << 2;
        QTest::newRow("inner horizontal") << false << 2 << 5 << 12;
        QTest::newRow("top left corner, vertical") << true << 0 << 0 << 3;
        QTest::newRow("top left corner, horizontal") << false << 0 << 0 << 4;
    }
    void oneWall()
    {
        QFETCH(bool, vertical);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, kind);
        const auto slot = map(5, 6);
        const TileSheets tiles = sheets();
        const QImage before = drawn(*slot, tiles, style());
        setWall(*slot, vertical, row, col, kind);
        const QImage after = drawn(*slot, tiles, style());
        const QRect tile = wallRect(vertical, row, col);
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const QPoint p(x, y);
                if (!tile.contains(p)) {
                    QCOMPARE(after.pixel(p), before.pixel(p));
                    continue;
                }
                const auto wall = wallPixel(kind, vertical, x - tile.x(), y - tile.y());
                QCOMPARE(after.pixel(p), wall.value_or(before.pixel(p)));
            }
        }
        // Kind 0 on the same edge is no wall at all.
        setWall(*slot, vertical, row, col, 0);
        QCOMPARE(drawn(*slot, tiles, style()), before);
    }

    // Where a horizontal and a vertical tile share an 8 x 8 square, the one drawn later lies
    // on top: columns left to right, rows top to bottom, horizontal before vertical.
    void crossingWalls_data()
    {
        QTest::addColumn<int>("hRow");
        QTest::addColumn<int>("hCol");
        QTest::addColumn<int>("vRow");
        QTest::addColumn<int>("vCol");
        QTest::addColumn<bool>("verticalOnTop");
        QTest::newRow("both start at the corner") << 1 << 2 << 1 << 2 << true;
        QTest::newRow("horizontal at the lower end of the vertical") << 2 << 2 << 1 << 2 << false;
        QTest::newRow("horizontal ends where the vertical starts") << 1 << 1 << 1 << 2 << true;
        QTest::newRow("horizontal ends at the lower end of the vertical") << 2 << 1 << 1 << 2 << true;
    }
    void crossingWalls()
    {
        QFETCH(int, hRow);
        QFETCH(int, hCol);
        QFETCH(int, vRow);
        QFETCH(int, vCol);
        QFETCH(bool, verticalOnTop);
        const auto slot = map(5, 5);
        const int hKind = 5;
        const int vKind = 11;
        setWall(*slot, false, hRow, hCol, hKind);
        setWall(*slot, true, vRow, vCol, vKind);
        const QImage canvas = drawn(*slot, sheets(), style());
        const QRect hTile = wallRect(false, hRow, hCol);
        const QRect vTile = wallRect(true, vRow, vCol);
        const QRect shared = hTile & vTile;
        QCOMPARE(shared.size(), QSize(8, 8));
        int decided = 0;
        for (int y = shared.top(); y <= shared.bottom(); ++y) {
            for (int x = shared.left(); x <= shared.right(); ++x) {
                const auto h = wallPixel(hKind, false, x - hTile.x(), y - hTile.y());
                const auto v = wallPixel(vKind, true, x - vTile.x(), y - vTile.y());
                const auto top = verticalOnTop ? v : h;
                const auto below = verticalOnTop ? h : v;
                if (top)
                    QCOMPARE(canvas.pixel(x, y), *top);
                else if (below)
                    QCOMPARE(canvas.pixel(x, y), *below);
                decided += top && below ? 1 : 0;
            }
        }
        QVERIFY(decided > 20); // most of the square shows which tile is on top
    }

    // A canvas too small for the level is drawn tile by tile in the redraw's order; a full-size
    // one row by row. Both give the same pixels where they overlap, walls crossing everywhere.
    void rowSweepMatchesTileOrder_data()
    {
        QTest::addColumn<int>("floorWidth");
        QTest::addColumn<int>("wallWidth");
        QTest::newRow("full sheets") << 256 << 272;
        QTest::newRow("narrow sheets") << 100 << 120;
    }
    void rowSweepMatchesTileOrder()
    {
        QFETCH(int, floorWidth);
        QFETCH(int, wallWidth);
        auto slot = map(9, 8);
        QRandomGenerator random(99);
        for (int r = 0; r <= 9; ++r) {
            for (int c = 0; c <= 8; ++c) {
                if (r < 9 && c < 8)
                    slot->levels[0].floorGrid[r][c] = quint8(random.bounded(20));
                if (r < 9)
                    slot->levels[0].vWallGrid[r][c] = quint8(random.bounded(4) ? random.bounded(1, 20) : 0);
                if (c < 8)
                    slot->levels[0].hWallGrid[r][c] = quint8(random.bounded(4) ? random.bounded(1, 20) : 0);
            }
        }
        const TileSheets tiles = sheets(floorWidth, wallWidth);
        const QImage swept = drawn(*slot, tiles, style());
        for (const QSize cut : {QSize(1, 0), QSize(0, 1)}) {
            QImage small(swept.size() - cut, QImage::Format_RGB32);
            paintLevel(small, tiles, *slot, 0, style());
            QCOMPARE(small, swept.copy(small.rect()));
        }
    }

    void labelsOfAHundredColumns()
    {
        const auto slot = map(100, 100);
        const CanvasStyle look = style();
        const QImage canvas = drawn(*slot, sheets(), look);
        QCOMPARE(canvas.size(), QSize(1632, 1632));
        for (int n : {0, 7, 42, 99}) {
            const QRect columnSlot(MarginPx + n * CellPx, 0, CellPx, MarginPx);
            const QImage column = printedAlone(canvas.size(), columnSlot.x() + 3, 3, labelText(n), look);
            QCOMPARE(canvas.copy(columnSlot), column.copy(columnSlot));
            QVERIFY(column.copy(columnSlot) != printedAlone(canvas.size(), 0, 0, QString(), look).copy(columnSlot));
            const QRect rowSlot(0, MarginPx + n * CellPx, MarginPx, CellPx);
            const QImage rowText = printedAlone(canvas.size(), 3, rowSlot.y() + 3, labelText(n), look);
            QCOMPARE(canvas.copy(rowSlot), rowText.copy(rowSlot));
        }
        QCOMPARE(labelText(7), QStringLiteral("07"));
        QCOMPARE(labelText(42), QStringLiteral("42"));
    }

    // A map file may carry 101 rows and columns: the last ones are drawn with their label.
    void mapOfTheFileLimit()
    {
        auto slot = map(101, 101);
        slot->levels[0].vWallGrid[100][101] = 1;
        const CanvasStyle look = style();
        const TileSheets tiles = sheets();
        const QImage canvas = drawn(*slot, tiles, look);
        QCOMPARE(canvas.size(), QSize(1648, 1648));
        QCOMPARE(canvas.pixel(cellRect(100, 100).topLeft() + QPoint(7, 5)), floorPixel((100 * 7 + 100 * 3) % 16, 7, 5));
        const QRect columnSlot(MarginPx + 100 * CellPx, 0, CellPx + MarginPx, MarginPx);
        const QImage column = printedAlone(canvas.size(), columnSlot.x() + 3, 3, QStringLiteral("100"), look);
        QCOMPARE(canvas.copy(columnSlot), column.copy(columnSlot));
        // The right border wall of the last column reaches into the right band.
        slot->levels[0].vWallGrid[100][101] = 0;
        QVERIFY(drawn(*slot, tiles, look) != canvas);
    }

    // The pre-rendered labels give the pixels of drawing the text with the painter, and a
    // label drawn twice is unchanged.
    void glyphsMatchThePainter()
    {
        const CanvasStyle look = style();
        QVERIFY(look.glyphs);
        QVERIFY(look.font.styleStrategy() & QFont::NoAntialias);
        CanvasStyle painted = look;
        painted.glyphs.reset();
        auto slot = map(12, 11);
        setWall(*slot, false, 0, 3, 6);  // over the column labels
        setWall(*slot, true, 4, 0, 8);   // over the row labels
        const TileSheets tiles = sheets();
        QCOMPARE(drawn(*slot, tiles, look), drawn(*slot, tiles, painted));

        QImage once(40, 30, QImage::Format_RGB32);
        once.fill(0xFF336699);
        PrintAt(once, 5, 4, QStringLiteral("37"), look);
        QImage twice = once;
        PrintAt(twice, 5, 4, QStringLiteral("37"), look);
        QCOMPARE(twice, once);
        QImage fromGlyphs(40, 30, QImage::Format_RGB32);
        fromGlyphs.fill(0xFF336699);
        look.glyphs->apply(fromGlyphs, 37, 5, 4, look.text, fromGlyphs.rect());
        QCOMPARE(fromGlyphs, once);
    }

    void labelsFitTheBand()
    {
        const auto glyphs = style().glyphs;
        for (int n = 0; n < LabelGlyphs::LabelCount; ++n) {
            const QRect box = glyphs->bounds(n).translated(3, 3);
            QVERIFY2(QRect(0, 0, 16, 16).contains(box), qPrintable(labelText(n)));
        }
    }

    // Tiles a sheet does not hold draw nothing: a floor cell keeps the background, a wall
    // edge shows the floor beneath. Codes up to 35 come from map files.
    void kindsBeyondTheSheet_data()
    {
        QTest::addColumn<int>("floorWidth");
        QTest::addColumn<int>("wallWidth");
        QTest::addColumn<int>("floorKind");
        QTest::addColumn<int>("wallKind");
        QTest::newRow("narrow sheets, first kind missing") << 96 << 96 << 6 << 6;
        QTest::newRow("narrow sheets, tile cut by the edge") << 100 << 100 << 6 << 6;
        QTest::newRow("narrow sheets, last kinds") << 100 << 100 << 15 << 16;
        QTest::newRow("full sheets, codes from a file") << 256 << 272 << 16 << 17;
        QTest::newRow("full sheets, highest code") << 256 << 272 << 35 << 35;
        QTest::newRow("no sheets loaded") << 0 << 0 << 0 << 1;
    }
    void kindsBeyondTheSheet()
    {
        QFETCH(int, floorWidth);
        QFETCH(int, wallWidth);
        QFETCH(int, floorKind);
        QFETCH(int, wallKind);
        const TileSheets tiles{floorWidth ? floorSheet(floorWidth) : QImage(),
                               wallWidth ? wallSheet(wallWidth) : QImage()};
        auto slot = map(5, 5);
        slot->levels[0].floorGrid[2][2] = quint8(floorKind);
        const CanvasStyle look = style();
        const QImage floorsOnly = drawn(*slot, tiles, look);
        const QRect cell = cellRect(2, 2);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                QCOMPARE(floorsOnly.pixel(x, y), look.background);
        for (int c = 0; c <= 5; ++c)
            for (int r = 0; r <= 5; ++r) {
                slot->levels[0].hWallGrid[r][c % 5] = quint8(wallKind);
                slot->levels[0].vWallGrid[r % 5][c] = quint8(wallKind);
            }
        QCOMPARE(drawn(*slot, tiles, look), floorsOnly);
    }

    void damagedSizeStaysInsideTheGrids()
    {
        auto slot = map(5, 5);
        slot->data.Tate = 255;
        slot->data.Yoko = 255;
        QImage canvas(300, 300, QImage::Format_RGB32);
        paintLevel(canvas, sheets(), *slot, 200, style());
        QCOMPARE(canvas.pixel(cellRect(0, 0).topLeft()), floorPixel(0, 0, 0));
    }

    void canvasOfAnotherFormat()
    {
        const auto slot = map(5, 5);
        QImage canvas = canvasFor(*slot).convertToFormat(QImage::Format_ARGB32);
        paintLevel(canvas, sheets(), *slot, 0, style());
        QCOMPARE(canvas, drawn(*slot, sheets(), style()));
    }

    void styleFromPalette()
    {
        const CanvasStyle look = style();
        QCOMPARE(look.background, qRgb(0xEC, 0xE9, 0xD8));
        QCOMPARE(look.text, qRgb(0x10, 0x20, 0x30));
        QCOMPARE(look.font.pixelSize(), 12);
        QVERIFY(look.glyphs && look.glyphs->font() == look.font);
        // Copies of a style share the glyphs rendered at the first look.
        const CanvasStyle copy = look;
        QCOMPARE(copy.glyphs.get(), look.glyphs.get());
    }
};

QTEST_MAIN(RenderTest)
#include "test_display_render.moc"
