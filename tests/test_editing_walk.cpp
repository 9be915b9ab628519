// The walk cursor without a window: its keys, steps and turns, the border, what the trail,
// F, X and the digits change as entries, the kinds the trail draws, and the places it keeps
// per level and map.

#include "core/gridentry.h"
#include "core/strokestep.h"
#include "editing/walkcursor.h"
#include "movingslots.h"

#include <QTest>

using namespace tess;

namespace {

constexpr int Cols = 6;
constexpr int Rows = 5;

// One open map of Cols x Rows cells on two levels, shown at level 0; the table's memory is
// zeroed, so every entry starts at 0.
struct Walk {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    testing::MovingSlots maps{2};
    WalkCursor cursor{*table, app, maps};

    Walk()
    {
        table->mapCount = 2;
        table->currentMap = 1;
        for (int slot : {0, 1}) {
            MapData &map = table->mapSlots[size_t(slot)].data;
            map.Tate = Rows;
            map.Yoko = Cols;
            map.MaxFloor = 1;
        }
    }
    MapSlot &slot() { return table->current(); }
    // Places the cursor on the shown level, facing as asked.
    void at(int col, int row, Facing facing)
    {
        cursor.putAt(col, row);
        while (cursor.place()->facing != facing)
            cursor.act({WalkAction::Turn, 1});
    }
    // Runs an action and writes what it changed, as the workspace's step does.
    std::vector<quint32> run(WalkAction action)
    {
        const std::vector<quint32> entries = cursor.act(action);
        for (quint32 e : entries)
            entryAt(slot(), 0, quint16(e & 0xFFFF)) = quint8(e >> 24);
        return entries;
    }
    quint8 &floor(int col, int row) { return slot().levels[0].floorGrid[row][col]; }
    quint8 &vWall(int col, int row) { return slot().levels[0].vWallGrid[row][col]; } // left edge
    quint8 &hWall(int col, int row) { return slot().levels[0].hWallGrid[row][col]; } // top edge
    // Every entry of the level over the map and one beyond, to show what did not change.
    QList<int> codes()
    {
        QList<int> all;
        for (int r = 0; r <= Rows + 1; ++r)
            for (int c = 0; c <= Cols + 1; ++c)
                all << floor(c, r) << vWall(c, r) << hWall(c, r);
        return all;
    }
};

WalkAction keyAction(int key)
{
    const std::optional<WalkAction> action = walkActionForKey(key);
    return action ? *action : WalkAction{WalkAction::Trail, -1};
}

} // namespace

Q_DECLARE_METATYPE(tess::Facing)

class TestEditingWalk : public QObject {
    Q_OBJECT
private slots:
    void keysStepAndTurn_data();
    void keysStepAndTurn();
    void otherKeysAreLeftAlone();
    void stepsOverTheBorderDoNotHappen_data();
    void stepsOverTheBorderDoNotHappen();
    void trailDrawsAnEmptyCell();
    void trailOpensOnlyItsOwnWallIntoADrawnCell_data();
    void trailOpensOnlyItsOwnWallIntoADrawnCell();
    void trailDrawsTheKindsLastChosen();
    void drawingAtTheCursor_data();
    void drawingAtTheCursor();
    void placesAreKeptPerLevelAndMap();
    void aSmallerMapKeepsTheCursorOnIt();
};

void TestEditingWalk::keysStepAndTurn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<Facing>("facing");
    // From (2, 2) facing east.
    QTest::newRow("up: ahead") << int(Qt::Key_Up) << 3 << 2 << Facing::East;
    QTest::newRow("W: ahead") << int(Qt::Key_W) << 3 << 2 << Facing::East;
    QTest::newRow("down: back") << int(Qt::Key_Down) << 1 << 2 << Facing::East;
    QTest::newRow("S: back") << int(Qt::Key_S) << 1 << 2 << Facing::East;
    QTest::newRow("A: to the left") << int(Qt::Key_A) << 2 << 1 << Facing::East;
    QTest::newRow("D: to the right") << int(Qt::Key_D) << 2 << 3 << Facing::East;
    QTest::newRow("left: turn left") << int(Qt::Key_Left) << 2 << 2 << Facing::North;
    QTest::newRow("Q: turn left") << int(Qt::Key_Q) << 2 << 2 << Facing::North;
    QTest::newRow("right: turn right") << int(Qt::Key_Right) << 2 << 2 << Facing::South;
    QTest::newRow("E: turn right") << int(Qt::Key_E) << 2 << 2 << Facing::South;
}

void TestEditingWalk::keysStepAndTurn()
{
    QFETCH(int, key);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(Facing, facing);
    Walk w;
    w.at(2, 2, Facing::East);
    const QList<int> before = w.codes();
    QVERIFY(w.run(keyAction(key)).empty()); // the trail is off: nothing drawn
    QCOMPARE(*w.cursor.place(), (WalkPlace{col, row, facing}));
    QCOMPARE(w.codes(), before);
}

void TestEditingWalk::otherKeysAreLeftAlone()
{
    for (int key : {int(Qt::Key_P), int(Qt::Key_R), int(Qt::Key_Space), int(Qt::Key_Escape),
                    int(Qt::Key_Return)})
        QVERIFY2(!walkActionForKey(key), qPrintable(QString::number(key, 16)));
    QCOMPARE(*walkActionForKey(Qt::Key_T), (WalkAction{WalkAction::Trail, 0}));
    // N asks for the cell's note and draws nothing itself.
    QCOMPARE(*walkActionForKey(Qt::Key_N), (WalkAction{WalkAction::Note, 0}));
    Walk w;
    w.at(2, 2, Facing::East);
    const QList<int> before = w.codes();
    QVERIFY(w.run(WalkAction{WalkAction::Note, 0}).empty());
    QCOMPARE(*w.cursor.place(), (WalkPlace{2, 2, Facing::East}));
    QCOMPARE(w.codes(), before);
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(*walkActionForKey(Qt::Key_0 + digit), (WalkAction{WalkAction::Wall, digit}));
}

void TestEditingWalk::stepsOverTheBorderDoNotHappen_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    // Facing north everywhere: ahead is up, back is down, A is left, D is right.
    QTest::newRow("top row, ahead") << 3 << 0 << int(Qt::Key_Up);
    QTest::newRow("bottom row, back") << 3 << Rows - 1 << int(Qt::Key_Down);
    QTest::newRow("left column, to the left") << 0 << 2 << int(Qt::Key_A);
    QTest::newRow("right column, to the right") << Cols - 1 << 2 << int(Qt::Key_D);
    QTest::newRow("bottom-right corner, back") << Cols - 1 << Rows - 1 << int(Qt::Key_S);
}

void TestEditingWalk::stepsOverTheBorderDoNotHappen()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, key);
    Walk w;
    w.at(col, row, Facing::North);
    w.cursor.setTrail(true);
    const QList<int> before = w.codes();
    QVERIFY(w.run(keyAction(key)).empty());
    QCOMPARE(*w.cursor.place(), (WalkPlace{col, row, Facing::North}));
    QCOMPARE(w.codes(), before);
}

void TestEditingWalk::trailDrawsAnEmptyCell()
{
    Walk w;
    w.app.selectedItem = 4; // floor kind 4
    w.cursor.noticeSelection();
    w.app.selectedItem = WallItemOffset + 3; // wall kind 3, the palette's selection now
    w.cursor.noticeSelection();
    w.hWall(2, 2) = 5;  // the empty cell (2, 2) has a wall of another kind on its top edge
    w.vWall(2, 2) = 7;  // and one on the edge it is entered through
    w.floor(1, 2) = 9;  // where the cursor comes from
    w.at(1, 2, Facing::East);
    w.cursor.setTrail(true);
    QList<int> expected = w.codes();
    const std::vector<quint32> entries = w.run({WalkAction::Step, 0});
    QCOMPARE(*w.cursor.place(), (WalkPlace{2, 2, Facing::East}));
    QCOMPARE(w.floor(2, 2), quint8(4));
    QCOMPARE(w.vWall(2, 2), quint8(0)); // the way in is open, whatever it held
    QCOMPARE(w.hWall(2, 2), quint8(5)); // a wall already there stays
    QCOMPARE(w.vWall(3, 2), quint8(3)); // the open edges get the trail's wall
    QCOMPARE(w.hWall(2, 3), quint8(3));
    QCOMPARE(entries.size(), size_t(4)); // floor, the way in and two new walls: nothing else
    // Nothing else changed: put the four back and the level is as before.
    w.floor(2, 2) = 0;
    w.vWall(2, 2) = 7;
    w.vWall(3, 2) = 0;
    w.hWall(2, 3) = 0;
    QCOMPARE(w.codes(), expected);
    // One step with everything it drew, undone by its old codes.
    for (quint32 e : entries)
        QCOMPARE(int(e >> 16 & 0xFF), int(entryAt(w.slot(), 0, quint16(e & 0xFFFF))));
}

void TestEditingWalk::trailOpensOnlyItsOwnWallIntoADrawnCell_data()
{
    QTest::addColumn<int>("wayIn");
    QTest::addColumn<int>("after");
    QTest::newRow("the trail's wall: opened") << 2 << 0;
    QTest::newRow("a door of another kind: kept") << 6 << 6;
    QTest::newRow("already open") << 0 << 0;
}

void TestEditingWalk::trailOpensOnlyItsOwnWallIntoADrawnCell()
{
    QFETCH(int, wayIn);
    QFETCH(int, after);
    Walk w;
    w.app.selectedItem = WallItemOffset + 2;
    w.cursor.noticeSelection();
    w.floor(3, 1) = 5; // the drawn cell above the cursor, its other edges open
    w.hWall(3, 2) = quint8(wayIn);
    w.at(3, 2, Facing::South);
    w.cursor.setTrail(true);
    QList<int> before = w.codes();
    w.run(keyAction(Qt::Key_S)); // back: up into the drawn cell, still facing south
    QCOMPARE(*w.cursor.place(), (WalkPlace{3, 1, Facing::South}));
    QCOMPARE(int(w.hWall(3, 2)), after);
    w.hWall(3, 2) = quint8(wayIn);
    QCOMPARE(w.codes(), before); // its floor and other edges untouched
}

void TestEditingWalk::trailDrawsTheKindsLastChosen()
{
    Walk w;
    QCOMPARE(w.cursor.trailFloor(), quint8(1)); // until one is chosen
    QCOMPARE(w.cursor.trailWall(), quint8(1));
    w.app.selectedItem = 7;
    w.cursor.noticeSelection();
    w.app.selectedItem = WallItemOffset + 4;
    w.cursor.noticeSelection();
    QCOMPARE(w.cursor.trailFloor(), quint8(7)); // the floor kept while a wall is chosen
    QCOMPARE(w.cursor.trailWall(), quint8(4));
    w.app.selectedItem = 0; // floor kind 0 draws nothing: not a kind for the trail
    w.cursor.noticeSelection();
    QCOMPARE(w.cursor.trailFloor(), quint8(7));
    QCOMPARE(w.cursor.trailWall(), quint8(4));
    w.app.selectedItem = 16; // the last floor item
    w.cursor.noticeSelection();
    QCOMPARE(w.cursor.trailFloor(), quint8(16));
    QCOMPARE(w.cursor.trailWall(), quint8(4));
}

void TestEditingWalk::drawingAtTheCursor_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<Facing>("facing");
    QTest::addColumn<int>("grid");   // GridKind of the entry that changes
    QTest::addColumn<int>("col");    // its place
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("code");   // and its code after
    // The cursor at (2, 3); every entry around it starts at 8.
    const int floor = int(GridKind::Floor), v = int(GridKind::VWall), h = int(GridKind::HWall);
    QTest::newRow("F, floor kind") << 5 << int(Qt::Key_F) << Facing::North << floor << 2 << 3 << 5;
    QTest::newRow("F, floor kind 0") << 0 << int(Qt::Key_F) << Facing::North << floor << 2 << 3 << 0;
    QTest::newRow("F, wall north") << WallItemOffset + 3 << int(Qt::Key_F) << Facing::North << h << 2 << 3 << 3;
    QTest::newRow("F, wall east") << WallItemOffset + 3 << int(Qt::Key_F) << Facing::East << v << 3 << 3 << 3;
    QTest::newRow("F, wall south") << WallItemOffset + 3 << int(Qt::Key_F) << Facing::South << h << 2 << 4 << 3;
    QTest::newRow("F, wall west") << WallItemOffset + 3 << int(Qt::Key_F) << Facing::West << v << 2 << 3 << 3;
    QTest::newRow("X, floor column") << 5 << int(Qt::Key_X) << Facing::East << floor << 2 << 3 << 0;
    QTest::newRow("X, wall column") << WallItemOffset + 3 << int(Qt::Key_X) << Facing::East << v << 3 << 3 << 0;
    QTest::newRow("7 with a floor chosen") << 5 << int(Qt::Key_7) << Facing::South << h << 2 << 4 << 7;
    QTest::newRow("1 facing west") << WallItemOffset + 3 << int(Qt::Key_1) << Facing::West << v << 2 << 3 << 1;
    QTest::newRow("0 clears") << 5 << int(Qt::Key_0) << Facing::North << h << 2 << 3 << 0;
}

void TestEditingWalk::drawingAtTheCursor()
{
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(Facing, facing);
    QFETCH(int, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, code);
    Walk w;
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            w.floor(c, r) = w.vWall(c, r) = w.hWall(c, r) = 8;
    w.app.selectedItem = qint16(selected);
    w.at(2, 3, facing);
    w.cursor.setTrail(true); // no step: the trail draws nothing
    const quint16 place = entryPlace(GridKind(grid), row, col);
    const std::vector<quint32> entries = w.cursor.act(keyAction(key));
    QCOMPARE(entries, (std::vector<quint32>{StrokeStep::pack(place, 8, quint8(code))}));
    QCOMPARE(w.app.selectedItem, qint16(selected)); // the palette's selection does not change
    QCOMPARE(*w.cursor.place(), (WalkPlace{2, 3, facing}));
    // The same again changes nothing more.
    entryAt(w.slot(), 0, place) = quint8(code);
    QVERIFY(w.cursor.act(keyAction(key)).empty());
}

void TestEditingWalk::placesAreKeptPerLevelAndMap()
{
    Walk w;
    QVERIFY(!w.cursor.place());
    QVERIFY(w.cursor.act({WalkAction::Step, 0}).empty()); // no cursor yet: nothing moves
    w.cursor.start(1, 2);
    QCOMPARE(*w.cursor.place(), (WalkPlace{1, 2, Facing::North}));
    w.cursor.start(4, 4); // it has stood here: the start is not taken
    w.cursor.act({WalkAction::Turn, 1});
    QCOMPARE(*w.cursor.place(), (WalkPlace{1, 2, Facing::East}));
    w.cursor.putAt(4, 0); // a click: facing kept
    w.cursor.putAt(Cols, 0); // off the map: nothing
    w.cursor.putAt(-1, 3);
    QCOMPARE(*w.cursor.place(), (WalkPlace{4, 0, Facing::East}));

    w.slot().data.NowFloor = 1;
    QVERIFY(!w.cursor.place());
    w.cursor.putAt(3, 3); // a click on a new level: facing north
    QCOMPARE(*w.cursor.place(), (WalkPlace{3, 3, Facing::North}));
    w.table->currentMap = 2;
    QVERIFY(!w.cursor.place());
    w.cursor.start(99, 99); // the start stays on the map
    QCOMPARE(*w.cursor.place(), (WalkPlace{Cols - 1, Rows - 1, Facing::North}));
    w.table->currentMap = 1;
    w.slot().data.NowFloor = 0;
    QCOMPARE(*w.cursor.place(), (WalkPlace{4, 0, Facing::East}));

    // The first map closes: the second comes down to slot 0 with its cursor.
    w.cursor.mapClosed(w.maps.close(0));
    QCOMPARE(*w.cursor.place(), (WalkPlace{Cols - 1, Rows - 1, Facing::North}));
    w.table->currentMap = 2; // the slot after it is free now
    QVERIFY(!w.cursor.place());
    w.maps.open(1);
    w.cursor.start(1, 1);
    QVERIFY(w.cursor.place());
    w.cursor.mapOpened(1); // a map opened into the slot starts without cursors
    QVERIFY(!w.cursor.place());
}

void TestEditingWalk::aSmallerMapKeepsTheCursorOnIt()
{
    Walk w;
    w.at(Cols - 1, Rows - 1, Facing::West);
    w.slot().data.Yoko = 3;
    w.slot().data.Tate = 2;
    QCOMPARE(*w.cursor.place(), (WalkPlace{2, 1, Facing::West}));
    w.cursor.setTrail(true);
    w.run({WalkAction::Step, 0}); // and it walks on from there
    QCOMPARE(*w.cursor.place(), (WalkPlace{1, 1, Facing::West}));
    QCOMPARE(w.floor(1, 1), quint8(1));
}

QTEST_APPLESS_MAIN(TestEditingWalk)
#include "test_editing_walk.moc"
