/*
 * Tests for a table of open maps: clearing a level, removing a map so that later ones move down a
 * slot, and passing memo text between the table and a text box. Each test builds its own table,
 * fills slots with values derived from a seed and a level, runs one routine or a store and show
 * pair, then checks both what must change and what must stay. Map numbers count from 1 with 0 for
 * no current map, while slots count from 0, so map 2 lives in slot 1. Tests set mapCount and
 * currentMap by hand, because filling a slot changes neither.
 */
#include "core/mapstore.h"
#include "core/memopane.h"
#include "testsupport.h"

#include <QtTest>

using namespace tess;

namespace {

// A box that holds text the way the memo text box does (plain newlines).
class FakePane : public MemoText {
public:
    QString text;
    QString memoText() const override { return text; }
    // Keeps the text exactly as given, so any change of line breaks seen in a test comes from the
    // memo routines and not from the box.
    void setMemoText(const QString &t) override { text = t; }
};

// Fills a slot so that its contents tell which map and level they came from. topLevel is the
// highest level index, so 4 gives five levels. Use a seed from 1 and a topLevel below 10: seed 0
// would give level 0 the value of an empty grid, and level 10 of map 1 would share the value 20
// with level 0 of map 2.
void makeMap(MapTable &t, int slot, quint8 seed, quint8 topLevel)
{
    MapSlot &s = t.mapSlots[slot];
    s.data.MaxFloor = topLevel;
    s.data.NowFloor = topLevel;
    s.data.Tate = 10 + seed;
    s.data.Yoko = 20 + seed;
    s.data.FloorFileName = QStringLiteral("floor%1.bmp").arg(seed);
    s.data.WallFileName = QStringLiteral("wall%1.bmp").arg(seed);
    for (int i = 0; i < NameCount; ++i) {
        s.data.FloorName[i] = QStringLiteral("床%1-%2").arg(seed).arg(i);
        s.data.WallName[i] = QStringLiteral("壁%1-%2").arg(seed).arg(i);
    }
    for (int i = 0; i < SettingCount; ++i)
        s.data.Setting[i] = quint8(seed + i);
    for (int level = 0; level <= topLevel; ++level) {
        // Seed 2 at level 1 gives 21, the number the removal tests work out again to recognise a
        // moved level.
        fillLevel(s, level, quint8(seed * 10 + level));
        s.levels[level].memo = QStringLiteral("memo %1 of map %2\r\nline 2").arg(level).arg(seed);
    }
    t.mapPath[slot] = QStringLiteral("/maps/map%1.map").arg(seed);
}

} // namespace

class TestStore : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void clearLevelCoversFixedExtentOfSmallMap();
    void removeFirstOfThreeMovesEverything();
    void removeLastCopiesNothing();
    // Qt Test runs this first and then calls memoPaneRoundTrip once for each row.
    void memoPaneRoundTrip_data();
    void memoPaneRoundTrip();
    void memoRoutinesNeedCurrentMap();
};

void TestStore::startsEmpty()
{
    auto table = MapTable::create();
    QCOMPARE(table->mapCount, 0);
    QCOMPARE(table->currentMap, 0);
    QVERIFY(!table->hasCurrent());
    // The last slot and level are checked at indexes past the 100 by 100 cells, where a table only
    // partly emptied would show.
    const MapSlot &last = table->mapSlots[MaxOpenMaps - 1];
    QCOMPARE(last.levels[MaxLevelIndex].floorGrid[100][100], 0);
    QCOMPARE(last.levels[MaxLevelIndex].vWallGrid[100][101], 0);
    QCOMPARE(last.levels[MaxLevelIndex].hWallGrid[101][100], 0);
    QVERIFY(last.levels[MaxLevelIndex].memo.isEmpty());
}

void TestStore::clearLevelCoversFixedExtentOfSmallMap()
{
    auto table = MapTable::create();
    table->mapCount = 1;
    table->currentMap = 1;
    MapSlot &s = table->mapSlots[0];
    // The map is much smaller than the area checked below, so a clear that stopped at the map's
    // own size would leave 9s behind and fail.
    s.data.Tate = 5;
    s.data.Yoko = 5;
    fillLevel(s, 2, 9);
    fillLevel(s, 3, 4);
    s.levels[2].memo = QStringLiteral("old");

    ClearLevel(*table, 2);

    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 100; ++c)
            QVERIFY(s.levels[2].floorGrid[r][c] == 0);
    // Vertical walls have one column more than the cells, and horizontal walls below one row more,
    // for the closing border.
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c <= 100; ++c)
            QVERIFY(s.levels[2].vWallGrid[r][c] == 0);
    for (int r = 0; r <= 100; ++r)
        for (int c = 0; c < 100; ++c)
            QVERIFY(s.levels[2].hWallGrid[r][c] == 0);
    QVERIFY(s.levels[2].memo.isEmpty());
    // Beyond the fixed extent and on other levels nothing changes.
    QCOMPARE(s.levels[2].floorGrid[100][100], 9);
    QCOMPARE(s.levels[2].vWallGrid[100][101], 9);
    QCOMPARE(s.levels[2].hWallGrid[101][0], 9);
    QCOMPARE(s.levels[3].floorGrid[0][0], 4);
    // Other slots are untouched.
    QCOMPARE(table->mapSlots[1].levels[2].floorGrid[0][0], 0);
}

void TestStore::removeFirstOfThreeMovesEverything()
{
    auto table = MapTable::create();
    makeMap(*table, 0, 1, 4);
    makeMap(*table, 1, 2, 2);
    makeMap(*table, 2, 3, 5);
    table->mapCount = 3;
    table->currentMap = 1;
    // Taken by value before the removal, since the move overwrites these slots.
    const MapData former2 = table->mapSlots[1].data;
    const MapData former3 = table->mapSlots[2].data;

    RemoveMapSlot(*table, 1);

    QCOMPARE(table->mapCount, 3); // the caller lowers it
    QCOMPARE(table->currentMap, 1);
    QCOMPARE(table->mapSlots[0].data, former2);
    QCOMPARE(table->mapSlots[1].data, former3);
    QCOMPARE(table->mapPath[0], QStringLiteral("/maps/map2.map"));
    QCOMPARE(table->mapPath[1], QStringLiteral("/maps/map3.map"));
    for (int level = 0; level <= 2; ++level) {
        // Column 99 lies far outside map 2, which is 22 wide, so this holds only if whole grids
        // move and not just the part within the map's size.
        QCOMPARE(table->mapSlots[0].levels[level].floorGrid[7][99], quint8(20 + level));
        QCOMPARE(table->mapSlots[0].levels[level].vWallGrid[99][100], quint8(20 + level));
        QCOMPARE(table->mapSlots[0].levels[level].hWallGrid[100][99], quint8(20 + level));
        QCOMPARE(table->mapSlots[0].levels[level].memo, QStringLiteral("memo %1 of map 2\r\nline 2").arg(level));
    }
    // Levels above the moved map's top keep what the slot held.
    QCOMPARE(table->mapSlots[0].levels[3].floorGrid[0][0], quint8(13));
    QCOMPARE(table->mapSlots[0].levels[4].memo, QStringLiteral("memo 4 of map 1\r\nline 2"));
    for (int level = 0; level <= 5; ++level) {
        QCOMPARE(table->mapSlots[1].levels[level].floorGrid[50][50], quint8(30 + level));
        QCOMPARE(table->mapSlots[1].levels[level].memo, QStringLiteral("memo %1 of map 3\r\nline 2").arg(level));
    }
    // The old last slot keeps its copy of the last map.
    QCOMPARE(table->mapSlots[2].data, former3);
    QCOMPARE(table->mapPath[2], QStringLiteral("/maps/map3.map"));
}

void TestStore::removeLastCopiesNothing()
{
    auto table = MapTable::create();
    makeMap(*table, 0, 1, 1);
    makeMap(*table, 1, 2, 1);
    table->mapCount = 2;
    const MapData before1 = table->mapSlots[0].data;
    const MapData before2 = table->mapSlots[1].data;
    // Map 2 of 2 has no map after it to move down, so both slots must stay as they were.
    RemoveMapSlot(*table, 2);
    QCOMPARE(table->mapSlots[0].data, before1);
    QCOMPARE(table->mapSlots[1].data, before2);
    QCOMPARE(table->mapSlots[0].levels[1].floorGrid[0][0], quint8(11));
    QCOMPARE(table->mapPath[0], QStringLiteral("/maps/map1.map"));
}

void TestStore::memoPaneRoundTrip_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one line") << QStringLiteral("地下1階") << QStringLiteral("地下1階");
    QTest::newRow("two lines") << QStringLiteral("a\nb") << QStringLiteral("a\r\nb");
    // A break at the very end must survive both ways: "a\n" is stored as "a\r\n" and comes back as
    // "a\n", with no line lost or added.
    QTest::newRow("ends with break") << QStringLiteral("a\n") << QStringLiteral("a\r\n");
    QTest::newRow("blank lines") << QStringLiteral("\n\nx\n\n") << QStringLiteral("\r\n\r\nx\r\n\r\n");
}

void TestStore::memoPaneRoundTrip()
{
    QFETCH(QString, boxText);
    QFETCH(QString, stored);
    auto table = MapTable::create();
    table->mapCount = 2;
    // Current map 2 and NowFloor 7 together choose slot 1, level 7 as the place for the memo.
    // Neither is the first, so a routine that ignored one of them would miss it.
    table->currentMap = 2;
    table->mapSlots[1].data.NowFloor = 7;
    FakePane pane;
    pane.text = boxText;
    StoreMemoPane(*table, pane);
    QCOMPARE(table->mapSlots[1].levels[7].memo, stored);
    QVERIFY(table->mapSlots[0].levels[7].memo.isEmpty());
    // Without this the box would still hold the typed text, and the last check would pass even if
    // ShowMemoPane did nothing.
    pane.text = QStringLiteral("something else");
    ShowMemoPane(*table, pane);
    QCOMPARE(pane.text, boxText);
}

void TestStore::memoRoutinesNeedCurrentMap()
{
    auto table = MapTable::create();
    FakePane pane;
    pane.text = QStringLiteral("typed with no map");
    // With currentMap 0 there is no slot to use, as 0 - 1 is not a valid index. Storing must leave
    // the table alone and showing must leave the typed text in the box.
    StoreMemoPane(*table, pane);
    ShowMemoPane(*table, pane);
    QCOMPARE(pane.text, QStringLiteral("typed with no map"));
    QVERIFY(table->mapSlots[0].levels[0].memo.isEmpty());
}

// No application object is created, which is enough here because the fake box is not a widget.
QTEST_APPLESS_MAIN(TestStore)
#include "test_core_store.moc"
