// Regions, fills and rooms as the entries they change, and the clipboard text of a region.

#include "core/gridentry.h"
#include "core/strokestep.h"
#include "editing/fill.h"
#include "editing/regiontext.h"
#include "files/gridcodes.h"

#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <QTest>

using namespace tess;

Q_DECLARE_METATYPE(std::shared_ptr<tess::MapSlot>)

namespace {

constexpr int ShownLevel = 2;

// A map of rows by cols cells whose every entry of the level holds a code of its own
// (all nonzero), so that any misplaced write shows.
std::unique_ptr<MapSlot> patterned(int rows, int cols)
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = quint8(rows);
    slot->data.Yoko = quint8(cols);
    slot->data.NowFloor = ShownLevel;
    QRandomGenerator random(7);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            slot->levels[ShownLevel].floorGrid[r][c] = quint8(1 + random.bounded(int(HighestCode)));
            slot->levels[ShownLevel].vWallGrid[r][c] = quint8(1 + random.bounded(int(HighestCode)));
            slot->levels[ShownLevel].hWallGrid[r][c] = quint8(1 + random.bounded(int(HighestCode)));
        }
    return slot;
}

void writeAll(MapSlot &slot, const std::vector<quint32> &entries, bool forward = true)
{
    for (quint32 e : entries)
        entryAt(slot, ShownLevel, quint16(e & 0xFFFF)) = quint8(forward ? e >> 24 : (e >> 16) & 0xFF);
}

// The level's entries over the map's extent and one beyond (nothing outside may change).
QList<int> levelCodes(const MapSlot &slot)
{
    QList<int> codes;
    for (int r = 0; r <= slot.data.Tate + 1; ++r)
        for (int c = 0; c <= slot.data.Yoko + 1; ++c)
            codes << slot.levels[ShownLevel].floorGrid[r][c] << slot.levels[ShownLevel].vWallGrid[r][c] << slot.levels[ShownLevel].hWallGrid[r][c];
    return codes;
}

// A level of rows by cols cells of floor kinds 0..kinds-1 with walls on about wallPercent of
// its edges, the same for the same seed.
std::unique_ptr<MapSlot> scattered(int rows, int cols, int kinds, int wallPercent, quint32 seed)
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = quint8(rows);
    slot->data.Yoko = quint8(cols);
    QRandomGenerator random(seed);
    const auto wall = [&] { return quint8(int(random.bounded(100)) < wallPercent ? 1 + random.bounded(15) : 0); };
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            if (r < rows && c < cols)
                slot->levels[ShownLevel].floorGrid[r][c] = quint8(random.bounded(kinds));
            if (r < rows)
                slot->levels[ShownLevel].vWallGrid[r][c] = wall();
            if (c < cols)
                slot->levels[ShownLevel].hWallGrid[r][c] = wall();
        }
    return slot;
}

// Walls between the columns that leave one gap each, at the bottom and the top by turns: the
// one area winds down and up the whole level.
std::unique_ptr<MapSlot> winding(int rows, int cols)
{
    auto slot = scattered(rows, cols, 1, 0, 0);
    for (int c = 1; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            slot->levels[ShownLevel].vWallGrid[r][c] = r == ((c % 2) ? rows - 1 : 0) ? 0 : 3;
    return slot;
}

// The cells connected to (col, row), found one cell at a time as the rule says: same floor
// kind, no wall on the edge between. Sorted keys row * 128 + col.
std::vector<quint16> floodCellByCell(const MapSlot &slot, int col, int row)
{
    const int rows = slot.data.Tate;
    const int cols = slot.data.Yoko;
    const auto &floors = slot.levels[ShownLevel].floorGrid;
    std::vector<bool> in(128 * 128, false);
    std::vector<std::pair<int, int>> todo{{row, col}};
    in[size_t(row * 128 + col)] = true;
    while (!todo.empty()) {
        const auto [r, c] = todo.back();
        todo.pop_back();
        const std::pair<int, int> steps[] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
        const bool open[] = {slot.levels[ShownLevel].vWallGrid[r][c] == 0, slot.levels[ShownLevel].vWallGrid[r][c + 1] == 0,
                             slot.levels[ShownLevel].hWallGrid[r][c] == 0, slot.levels[ShownLevel].hWallGrid[r + 1][c] == 0};
        for (int i = 0; i < 4; ++i) {
            const auto [nr, nc] = steps[i];
            if (!open[i] || nr < 0 || nc < 0 || nr >= rows || nc >= cols || in[size_t(nr * 128 + nc)]
                || floors[nr][nc] != floors[r][c])
                continue;
            in[size_t(nr * 128 + nc)] = true;
            todo.push_back({nr, nc});
        }
    }
    std::vector<quint16> keys;
    for (int k = 0; k < 128 * 128; ++k)
        if (in[size_t(k)])
            keys.push_back(quint16(k));
    return keys;
}

} // namespace

class TestEditingRegions : public QObject {
    Q_OBJECT
private slots:
    void copyHoldsFloorsAndEveryTouchingEdge();
    void cutThenPasteInPlaceGivesTheMapBack_data();
    void cutThenPasteInPlaceGivesTheMapBack();
    void pasteLeavesOutWhatFallsOutside();
    void moveClearsWhatItLeaves();
    void entriesHoldOnlyChanges();
    void textRoundTrip();
    void malformedTextIsRefused_data();
    void malformedTextIsRefused();
    void floorFillStopsAtWallsAndOtherKinds();
    void fillAreaIsEveryConnectedCell_data();
    void fillAreaIsEveryConnectedCell();
    void wallFillWallsTheAreaIn();
    void rooms();
};

void TestEditingRegions::copyHoldsFloorsAndEveryTouchingEdge()
{
    auto slot = patterned(10, 12);
    const Region region = copyRegion(*slot, ShownLevel, CellRect{3, 2, 4, 2});
    QCOMPARE(region.cols, 4);
    QCOMPARE(region.rows, 2);
    QCOMPARE(region.floor(1, 3), slot->levels[ShownLevel].floorGrid[3][6]);
    QCOMPARE(region.vWall(0, 0), slot->levels[ShownLevel].vWallGrid[2][3]); // left outline
    QCOMPARE(region.vWall(1, 4), slot->levels[ShownLevel].vWallGrid[3][7]); // right outline
    QCOMPARE(region.hWall(0, 0), slot->levels[ShownLevel].hWallGrid[2][3]); // top outline
    QCOMPARE(region.hWall(2, 3), slot->levels[ShownLevel].hWallGrid[4][6]); // bottom outline
    // A rectangle over the border is clipped to the map; its outline is the map's border.
    const Region corner = copyRegion(*slot, ShownLevel, CellRect{10, 8, 5, 5});
    QCOMPARE(corner.cols, 2);
    QCOMPARE(corner.rows, 2);
    QCOMPARE(corner.vWall(0, 2), slot->levels[ShownLevel].vWallGrid[8][12]);
    QCOMPARE(corner.hWall(2, 1), slot->levels[ShownLevel].hWallGrid[10][11]);
}

void TestEditingRegions::cutThenPasteInPlaceGivesTheMapBack_data()
{
    QTest::addColumn<CellRect>("rect");
    QTest::newRow("inside") << CellRect{2, 3, 4, 5};
    QTest::newRow("one cell") << CellRect{0, 0, 1, 1};
    QTest::newRow("whole map") << CellRect{0, 0, 12, 10};
    QTest::newRow("over the border") << CellRect{9, 7, 20, 20};
}

void TestEditingRegions::cutThenPasteInPlaceGivesTheMapBack()
{
    QFETCH(CellRect, rect);
    auto slot = patterned(10, 12);
    const QList<int> before = levelCodes(*slot);
    const Region region = copyRegion(*slot, ShownLevel, rect);
    const CellRect clipped = clipTo(rect, 10, 12);
    writeAll(*slot, clearEntries(*slot, ShownLevel, rect));
    QVERIFY(copyRegion(*slot, ShownLevel, rect) == Region::sized(clipped.rows, clipped.cols)); // all cleared
    writeAll(*slot, pasteEntries(*slot, ShownLevel, region, clipped.col, clipped.row));
    QCOMPARE(levelCodes(*slot), before);
}

void TestEditingRegions::pasteLeavesOutWhatFallsOutside()
{
    auto slot = patterned(6, 6);
    const Region region = Region::sized(3, 3); // all codes 0 over a map of nonzero codes
    auto expected = patterned(6, 6);
    // With its top-left cell at (-2, -1), only the region's cells (1..2, 2) land on the map,
    // on rows 0..1 of column 0.
    writeAll(*slot, pasteEntries(*slot, ShownLevel, region, -2, -1));
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 1; ++c) {
            const bool landed = r <= 1 && c == 0;
            QCOMPARE(slot->levels[ShownLevel].floorGrid[r][c] == 0, landed);
        }
    // The edges of landed cells: the left border and right edge of column 0, rows 0..1.
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[0][0], quint8(0));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[1][1], quint8(0));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[2][0], expected->levels[ShownLevel].vWallGrid[2][0]);
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[0][2], expected->levels[ShownLevel].vWallGrid[0][2]);
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[2][0], quint8(0)); // bottom outline of the landed cells
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[0][1], expected->levels[ShownLevel].hWallGrid[0][1]);
    // Entirely outside: nothing.
    QVERIFY(pasteEntries(*slot, ShownLevel, region, 6, 0).empty());
    QVERIFY(pasteEntries(*slot, ShownLevel, region, -3, -3).empty());
}

void TestEditingRegions::moveClearsWhatItLeaves()
{
    auto slot = patterned(10, 10);
    const CellRect from{1, 1, 3, 2};
    const Region region = copyRegion(*slot, ShownLevel, from);
    const QList<int> before = levelCodes(*slot);
    const std::vector<quint32> entries = moveEntries(*slot, ShownLevel, from, 2, 2); // overlapping
    writeAll(*slot, entries);
    QVERIFY(copyRegion(*slot, ShownLevel, CellRect{2, 2, 3, 2}) == region);
    QCOMPARE(slot->levels[ShownLevel].floorGrid[1][1], quint8(0)); // left behind
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[1][1], quint8(0));
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[1][3], quint8(0));
    QCOMPARE(slot->levels[ShownLevel].floorGrid[5][5], patterned(10, 10)->levels[ShownLevel].floorGrid[5][5]); // untouched
    writeAll(*slot, entries, false); // the step's undo
    QCOMPARE(levelCodes(*slot), before);
}

void TestEditingRegions::entriesHoldOnlyChanges()
{
    auto slot = patterned(8, 8);
    const Region region = copyRegion(*slot, ShownLevel, CellRect{0, 0, 8, 8});
    QVERIFY(pasteEntries(*slot, ShownLevel, region, 0, 0).empty());
    auto empty = std::make_unique<MapSlot>();
    empty->data.Tate = 8;
    empty->data.Yoko = 8;
    QVERIFY(clearEntries(*empty, ShownLevel, CellRect{0, 0, 8, 8}).empty());
    const std::vector<quint32> entries = clearEntries(*slot, ShownLevel, CellRect{0, 0, 8, 8});
    QCOMPARE(int(entries.size()), 8 * 8 + 8 * 9 + 9 * 8); // each place once
    // Every entry cleared to the same code: kept once, three bytes an entry.
    QCOMPARE(StrokeStep::create(ShownLevel, entries)->bytes() / qsizetype(entries.size()), qsizetype(3));
}

void TestEditingRegions::textRoundTrip()
{
    auto slot = patterned(5, 7);
    const Region region = copyRegion(*slot, ShownLevel, CellRect{1, 1, 4, 3});
    const QByteArray text = regionText(region);
    QVERIFY(text.startsWith("tessarel-region 1\nsize 4 3\nfloors\n"));
    QVERIFY(readRegionText(text) == region);
    Region highest = Region::sized(1, 1); // the highest code a map file holds, everywhere
    highest.floors = {35};
    highest.vWalls = {35, 35};
    highest.hWalls = {35, 35};
    QVERIFY(readRegionText(regionText(highest)) == highest);
    Region walled = Region::sized(1, 2);
    walled.floor(0, 1) = 10;
    walled.vWall(0, 0) = 1;
    walled.hWall(1, 0) = 2;
    QCOMPARE(regionSketch(walled), QStringLiteral("+ + +\n|. a \n+-+ +\n"));
}

void TestEditingRegions::malformedTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray good = "tessarel-region 1\nsize 2 1\nfloors\n1 2\nvwalls\n0 0 0\nhwalls\n3 4\n5 6\n";
    QVERIFY(readRegionText(good).has_value());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other version") << QByteArray(good).replace("region 1", "region 2");
    QTest::newRow("no final LF") << good.chopped(1);
    QTest::newRow("CR LF") << QByteArray(good).replace("\n", "\r\n");
    QTest::newRow("size 0") << QByteArray(good).replace("size 2 1", "size 0 1");
    QTest::newRow("size too big") << QByteArray(good).replace("size 2 1", "size 101 1");
    QTest::newRow("size negative") << QByteArray(good).replace("size 2 1", "size -2 1");
    QTest::newRow("code above 255") << QByteArray(good).replace("1 2\n", "1 256\n");
    // A map file holds codes 0..35 only: a region with a code above them could be pasted but
    // never saved again.
    QTest::newRow("floor code 36") << QByteArray(good).replace("1 2\n", "1 36\n");
    QTest::newRow("floor code 255") << QByteArray(good).replace("1 2\n", "255 2\n");
    QTest::newRow("left wall code 36") << QByteArray(good).replace("0 0 0\n", "36 0 0\n");
    QTest::newRow("right wall code 99") << QByteArray(good).replace("0 0 0\n", "0 0 99\n");
    QTest::newRow("bottom wall code 200") << QByteArray(good).replace("5 6\n", "5 200\n");
    QTest::newRow("leading zero") << QByteArray(good).replace("1 2\n", "1 02\n");
    QTest::newRow("code not a number") << QByteArray(good).replace("1 2\n", "1 x\n");
    QTest::newRow("too few codes") << QByteArray(good).replace("1 2\n", "1\n");
    QTest::newRow("too many codes") << QByteArray(good).replace("1 2\n", "1 2 3\n");
    QTest::newRow("two spaces") << QByteArray(good).replace("1 2\n", "1  2\n");
    QTest::newRow("missing row") << QByteArray(good).replace("5 6\n", "");
    QTest::newRow("trailing line") << good + "7\n";
    QTest::newRow("grids swapped") << QByteArray(good).replace("vwalls", "hwalls_").replace("hwalls\n", "vwalls\n");
    QTest::newRow("nul byte") << QByteArray(good).replace("floors", QByteArray("flo\0rs", 6));
    QTest::newRow("huge") << good + "notes\n0 0 a," + QByteArray(16 * 1024 * 1024, '1') + "\n";
}

void TestEditingRegions::malformedTextIsRefused()
{
    QFETCH(QByteArray, text);
    QVERIFY(!readRegionText(text).has_value());
}

void TestEditingRegions::floorFillStopsAtWallsAndOtherKinds()
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 4;
    slot->data.Yoko = 5;
    // A wall between columns 1 and 2 in rows 0..1 and a floor of another kind at (3, 1).
    slot->levels[ShownLevel].vWallGrid[0][2] = 1;
    slot->levels[ShownLevel].vWallGrid[1][2] = 1;
    slot->levels[ShownLevel].floorGrid[3][1] = 4;
    slot->levels[ShownLevel].floorGrid[0][4] = 3;
    // Filling from (0,0): everything of kind 0 reachable, around the wall through row 2.
    writeAll(*slot, floorFillEntries(*slot, ShownLevel, 0, 0, 7));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const int expected = (r == 3 && c == 1) ? 4 : (r == 0 && c == 4) ? 3 : 7;
            QCOMPARE(int(slot->levels[ShownLevel].floorGrid[r][c]), expected);
        }
    QCOMPARE(slot->levels[ShownLevel].floorGrid[4][0], quint8(0)); // the border bounds it
    // Closing the gap at row 2 and 3 splits the area.
    for (int r = 2; r < 4; ++r)
        slot->levels[ShownLevel].vWallGrid[r][2] = 1;
    writeAll(*slot, floorFillEntries(*slot, ShownLevel, 0, 0, 2));
    QCOMPARE(slot->levels[ShownLevel].floorGrid[2][1], quint8(2));
    QCOMPARE(slot->levels[ShownLevel].floorGrid[2][2], quint8(7));
    QVERIFY(floorFillEntries(*slot, ShownLevel, 0, 0, 2).empty()); // the same kind changes nothing
    QVERIFY(floorFillEntries(*slot, ShownLevel, 5, 0, 2).empty()); // off the map
}

void TestEditingRegions::fillAreaIsEveryConnectedCell_data()
{
    QTest::addColumn<std::shared_ptr<MapSlot>>("slot");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    const auto add = [](const char *name, std::unique_ptr<MapSlot> slot, int col, int row) {
        QTest::newRow(name) << std::shared_ptr<MapSlot>(std::move(slot)) << col << row;
    };
    add("open level", scattered(100, 100, 1, 0, 1), 50, 50);
    add("largest map from its corner", scattered(101, 101, 1, 0, 1), 100, 100);
    add("one cell", scattered(1, 1, 1, 0, 1), 0, 0);
    add("one row with walls", scattered(1, 60, 1, 20, 2), 30, 0);
    add("one column with walls", scattered(60, 1, 1, 20, 3), 0, 30);
    add("winding from its end", winding(30, 40), 39, 0);
    add("winding from its middle", winding(30, 40), 20, 15);
    add("few walls, two kinds", scattered(100, 100, 2, 10, 4), 10, 90);
    add("many walls, one kind", scattered(100, 100, 1, 40, 5), 50, 50);
    add("some walls, three kinds", scattered(80, 90, 3, 15, 6), 0, 79);
}

// However the area is walked, it is what a fill one cell at a time reaches, and a floor fill
// changes each of its cells once, from the kind filled from.
void TestEditingRegions::fillAreaIsEveryConnectedCell()
{
    QFETCH(std::shared_ptr<MapSlot>, slot);
    QFETCH(int, col);
    QFETCH(int, row);
    const std::vector<quint16> expected = floodCellByCell(*slot, col, row);
    std::vector<quint16> area = connectedArea(*slot, ShownLevel, col, row);
    std::sort(area.begin(), area.end());
    QCOMPARE(area, expected);

    const quint8 kind = slot->levels[ShownLevel].floorGrid[row][col];
    std::vector<quint32> entries = floorFillEntries(*slot, ShownLevel, col, row, quint8(kind + 1));
    std::sort(entries.begin(), entries.end());
    std::vector<quint32> wanted;
    for (quint16 cell : expected)
        wanted.push_back(StrokeStep::pack(entryPlace(GridKind::Floor, cell >> 7, cell & 0x7F), kind, quint8(kind + 1)));
    std::sort(wanted.begin(), wanted.end());
    QCOMPARE(entries, wanted);
}

void TestEditingRegions::wallFillWallsTheAreaIn()
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 3;
    slot->data.Yoko = 4;
    // A 2 x 2 room of kind 5 at the top-left, one of its edges already walled with kind 9.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            slot->levels[ShownLevel].floorGrid[r][c] = 5;
    slot->levels[ShownLevel].hWallGrid[2][0] = 9;
    writeAll(*slot, wallFillEntries(*slot, ShownLevel, 1, 1, 3));
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[0][0], quint8(3)); // the map's border counts
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[0][1], quint8(3));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[0][0], quint8(3));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[1][2], quint8(3));
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[2][0], quint8(9)); // a wall already there stays
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[2][1], quint8(3));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[0][1], quint8(0)); // inside edges stay open
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[1][0], quint8(0));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[2][1], quint8(0)); // outside the area
}

void TestEditingRegions::rooms()
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 6;
    slot->data.Yoko = 6;
    const CellRect rect = spanOf(4, 3, 1, 1); // dragged up and left
    QVERIFY(rect == (CellRect{1, 1, 4, 3}));
    writeAll(*slot, roomFloorEntries(*slot, ShownLevel, rect, 6));
    QCOMPARE(slot->levels[ShownLevel].floorGrid[1][1], quint8(6));
    QCOMPARE(slot->levels[ShownLevel].floorGrid[3][4], quint8(6));
    QCOMPARE(slot->levels[ShownLevel].floorGrid[4][4], quint8(0));
    const std::vector<quint32> walls = roomWallEntries(*slot, ShownLevel, rect, 2);
    QCOMPARE(int(walls.size()), 2 * 4 + 2 * 3);
    writeAll(*slot, walls);
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[2][1], quint8(2));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[2][5], quint8(2));
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[4][2], quint8(2));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[2][2], quint8(0));
    // Over the border: the outline is clipped to the map.
    writeAll(*slot, roomWallEntries(*slot, ShownLevel, CellRect{4, 4, 5, 5}, 1));
    QCOMPARE(slot->levels[ShownLevel].vWallGrid[5][6], quint8(1));
    QCOMPARE(slot->levels[ShownLevel].hWallGrid[6][5], quint8(1));
}

QTEST_GUILESS_MAIN(TestEditingRegions)
#include "test_editing_regions.moc"
