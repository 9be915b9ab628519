// The level menu's commands over the store: which items can act, what each does to the
// levels, their memos and the shown level, and that its one undo step puts back exactly the
// slot as it was (the places above the top included) and its redo the slot after.

#include "core/historycommands.h"
#include "core/levelmoves.h"
#include "core/texts.h"
#include "editing/levelcommands.h"
#include "fakeeditor.h"
#include "files/mapfile.h"

#include <QTest>

using namespace tess;

namespace {

bool sameSlot(const MapSlot &a, const MapSlot &b)
{
    if (!(a.data == b.data))
        return false;
    for (size_t level = 0; level < a.levels.size(); ++level) {
        const Level &x = a.levels[level];
        const Level &y = b.levels[level];
        if (x.floorGrid != y.floorGrid || x.vWallGrid != y.vWallGrid || x.hWallGrid != y.hWallGrid || x.memo != y.memo)
            return false;
    }
    return true;
}

// Maps whose levels carry their number: floor (0,0) is level + 1, a wall at (1, level % 5)
// and the memo "L<level>"; the place above the top holds leftovers of an older level.
struct Levels : testing::Editor {
    MapHistories histories;

    explicit Levels(int levels = 4, int shown = 1)
    {
        open(0, levels, 6, 6);
        table->currentMap = 1;
        table->current().data.NowFloor = quint8(shown);
        window.pane = QStringLiteral("typed");
        app.mode = ModeEdit;
    }

    void open(int slotIndex, int levels, int rows, int cols)
    {
        table->mapCount = quint8(std::max<int>(table->mapCount, slotIndex + 1));
        MapSlot &slot = table->mapSlots[size_t(slotIndex)];
        slot.data.Tate = quint8(rows);
        slot.data.Yoko = quint8(cols);
        slot.data.MaxFloor = quint8(levels - 1);
        for (int level = 0; level <= levels && level < LevelCapacity; ++level) {
            slot.levels[level].floorGrid[0][0] = quint8(level + 1);
            slot.levels[level].vWallGrid[1][level % 5] = 2;
            slot.levels[level].memo = QStringLiteral("L%1").arg(level);
        }
    }

    MapSlot &slot(int index = 0) { return table->mapSlots[size_t(index)]; }
    std::unique_ptr<MapSlot> snapshot(int index = 0)
    {
        auto copy = std::make_unique<MapSlot>();
        *copy = slot(index);
        return copy;
    }
    // The levels' marks from the bottom, as the numbers the levels had at the start.
    QList<int> order(int index = 0)
    {
        QList<int> marks;
        for (int level = 0; level <= slot(index).data.MaxFloor; ++level)
            marks << slot(index).levels[level].floorGrid[0][0] - 1;
        return marks;
    }
    void undo() { undoMapEdit(ctx, histories); }
    void redo() { redoMapEdit(ctx, histories); }
};

enum Command { Insert, Duplicate, Delete, MoveUp, MoveDown };

bool run(Levels &f, Command command)
{
    switch (command) {
    case Insert:
        return insertLevelCommand(f.ctx, f.histories);
    case Duplicate:
        return duplicateLevelCommand(f.ctx, f.histories);
    case Delete:
        return deleteLevelCommand(f.ctx, f.histories);
    case MoveUp:
        return moveLevelCommand(f.ctx, f.histories, +1);
    default:
        return moveLevelCommand(f.ctx, f.histories, -1);
    }
}

} // namespace

class LevelsTest : public QObject {
    Q_OBJECT
private slots:
    void menuState_data();
    void menuState();
    void commands_data();
    void commands();
    void deleteAskedNoChangesNothing();
    void memoTypedAfterInsertComesBackWithRedo();
    void shift_data();
    void shift();
    void goToLevel();
    void copyToAnotherMapClipsAndUndoes();
    void fullMapsTakeNoLevel();
    void sittingSavesOrdinaryFiles();
};

void LevelsTest::menuState_data()
{
    QTest::addColumn<int>("maps");
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("enabled"); // i d x u w s g m for the items that can act

    QTest::newRow("no map") << 0 << 1 << 0 << int(ModeNoMap) << "";
    QTest::newRow("double view") << 2 << 3 << 1 << int(ModeDoubleView) << "";
    QTest::newRow("middle, two maps") << 2 << 3 << 1 << int(ModeEdit) << "idxuwsgm";
    QTest::newRow("one level, one map") << 1 << 1 << 0 << int(ModeEdit) << "idsg";
    QTest::newRow("top of 101") << 1 << 101 << 100 << int(ModeEdgeLock) << "xwsg";
    QTest::newRow("bottom") << 1 << 5 << 0 << int(ModeAltEdit) << "idxusg";
    QTest::newRow("shown above the top") << 1 << 2 << 4 << int(ModeEdit) << "";
}

void LevelsTest::menuState()
{
    QFETCH(int, maps);
    QFETCH(int, levels);
    QFETCH(int, shown);
    QFETCH(int, mode);
    QFETCH(QString, enabled);
    Levels f(levels, shown);
    if (maps == 0)
        f.table->mapCount = f.table->currentMap = 0;
    if (maps == 2)
        f.open(1, 2, 5, 5);
    f.app.mode = mode;
    const LevelMenuState s = levelMenuState(*f.table, f.app);
    QString got;
    for (auto [on, letter] : {std::pair{s.insert, 'i'}, {s.duplicate, 'd'}, {s.remove, 'x'}, {s.moveUp, 'u'},
                              {s.moveDown, 'w'}, {s.shift, 's'}, {s.goTo, 'g'}, {s.copyToMap, 'm'}})
        if (on)
            got += QLatin1Char(letter);
    QCOMPARE(got, enabled);
}

void LevelsTest::commands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("order"); // -1 an empty level
    QTest::addColumn<int>("shownAfter");

    QTest::newRow("insert in the middle") << int(Insert) << 1 << QList<int>{0, -1, 1, 2, 3} << 1;
    QTest::newRow("insert at the bottom") << int(Insert) << 0 << QList<int>{-1, 0, 1, 2, 3} << 0;
    QTest::newRow("duplicate the top") << int(Duplicate) << 3 << QList<int>{0, 1, 2, 3, 3} << 4;
    QTest::newRow("duplicate the middle") << int(Duplicate) << 1 << QList<int>{0, 1, 1, 2, 3} << 2;
    QTest::newRow("delete the middle") << int(Delete) << 1 << QList<int>{0, 2, 3} << 1;
    QTest::newRow("delete the top") << int(Delete) << 3 << QList<int>{0, 1, 2} << 2;
    QTest::newRow("delete the bottom") << int(Delete) << 0 << QList<int>{1, 2, 3} << 0;
    QTest::newRow("move up") << int(MoveUp) << 1 << QList<int>{0, 2, 1, 3} << 2;
    QTest::newRow("move down") << int(MoveDown) << 3 << QList<int>{0, 1, 3, 2} << 2;
}

// Each command: the levels in their new order with the memo box stored into the shown level
// first, the level left shown in the box, then undo gives the slot back byte for byte, with
// the box showing the level shown before, and redo the slot after.
void LevelsTest::commands()
{
    QFETCH(int, command);
    QFETCH(int, shown);
    QFETCH(QList<int>, order);
    QFETCH(int, shownAfter);
    Levels f(4, shown);
    f.window.answers = {true};
    auto before = f.snapshot();
    before->levels[size_t(shown)].memo = QStringLiteral("typed"); // the box is stored first

    QVERIFY(run(f, Command(command)));
    QCOMPARE(f.order(), order);
    QCOMPARE(int(f.slot().data.NowFloor), shownAfter);
    for (int level = 0; level < order.size(); ++level) {
        const int mark = order[level];
        const QString memo = mark < 0 ? QString() : mark == shown ? QStringLiteral("typed") : QStringLiteral("L%1").arg(mark);
        QCOMPARE(f.slot().levels[size_t(level)].memo, memo);
    }
    QCOMPARE(f.window.pane, f.slot().levels[shownAfter].memo);
    QCOMPARE(f.histories.of(0)->count(), 1);
    auto after = f.snapshot();

    f.undo();
    QVERIFY(sameSlot(f.slot(), *before));
    QCOMPARE(f.window.pane, QStringLiteral("typed"));
    f.redo();
    QVERIFY(sameSlot(f.slot(), *after));
    f.undo();
    QVERIFY(sameSlot(f.slot(), *before));
}

void LevelsTest::deleteAskedNoChangesNothing()
{
    Levels f(3, 2);
    auto before = f.snapshot();
    f.window.answers = {false};
    QVERIFY(!deleteLevelCommand(f.ctx, f.histories));
    QCOMPARE(f.window.log.filter(QStringLiteral("question:")),
             QStringList{QStringLiteral("question:") + texts::askDeleteLevel(3)});
    QCOMPARE(texts::askDeleteLevel(3), QStringLiteral("3階を削除しますか？"));
    QVERIFY(sameSlot(f.slot(), *before));
    QCOMPARE(f.histories.of(0)->count(), 0);
}

// The memo of an inserted level, typed after the insert, is kept when the insert is undone
// and comes back with the redo.
void LevelsTest::memoTypedAfterInsertComesBackWithRedo()
{
    Levels f(3, 1);
    QVERIFY(insertLevelCommand(f.ctx, f.histories));
    f.window.pane = QStringLiteral("new level's memo");
    f.undo();
    QCOMPARE(f.order(), (QList<int>{0, 1, 2}));
    f.redo();
    QCOMPARE(f.slot().levels[1].memo, QStringLiteral("new level's memo"));
    QCOMPARE(f.window.pane, QStringLiteral("new level's memo"));
}

void LevelsTest::shift_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("loses");

    QTest::newRow("right by one") << 1 << 0 << false;
    QTest::newRow("down and left") << -1 << 2 << true; // the floor at (0,0) falls off
    QTest::newRow("up") << 0 << -1 << true;
    QTest::newRow("far right") << 6 << 0 << true;
}

// Entries move within the map's size, the vacated ones are empty, the memo stays; the loss
// check names what falls over the border; undo puts the grids back and keeps the memo.
void LevelsTest::shift()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(bool, loses);
    Levels f(3, 1); // 6 x 6: floor (0,0), vertical wall at row 1 col 1
    MapSlot &s = f.slot();
    s.levels[1].hWallGrid[6][2] = 3; // the bottom border
    auto before = f.snapshot();
    before->levels[1].memo = QStringLiteral("typed");
    QCOMPARE(shiftWouldLose(*f.table, cols, rows), loses);
    QVERIFY(shiftLevelCommand(f.ctx, f.histories, cols, rows));

    // Expected: each entry of before moved, when its new place lies within the map.
    auto expected = f.snapshot();
    auto moved = [&](auto &grid, const auto &old, int rowsIn, int colsIn) {
        for (int r = 0; r < rowsIn; ++r)
            for (int c = 0; c < colsIn; ++c)
                grid[r][c] = 0;
        for (int r = 0; r < rowsIn; ++r)
            for (int c = 0; c < colsIn; ++c)
                if (r + rows >= 0 && r + rows < rowsIn && c + cols >= 0 && c + cols < colsIn)
                    grid[r + rows][c + cols] = old[r][c];
    };
    moved(expected->levels[1].floorGrid, before->levels[1].floorGrid, 6, 6);
    moved(expected->levels[1].vWallGrid, before->levels[1].vWallGrid, 6, 7);
    moved(expected->levels[1].hWallGrid, before->levels[1].hWallGrid, 7, 6);
    QVERIFY(sameSlot(s, *expected));
    int kept = 0;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            kept += (s.levels[1].floorGrid[r][c] != 0) + (s.levels[1].vWallGrid[r][c] != 0) + (s.levels[1].hWallGrid[r][c] != 0);
    QCOMPARE(kept < 3, loses);
    QCOMPARE(s.levels[1].memo, QStringLiteral("typed"));
    QCOMPARE(f.slot().levels[0].floorGrid, before->levels[0].floorGrid); // other levels untouched

    f.window.pane = QStringLiteral("typed later");
    f.undo();
    before->levels[1].memo = QStringLiteral("typed later");
    QVERIFY(sameSlot(f.slot(), *before));
}

void LevelsTest::goToLevel()
{
    Levels f(5, 1);
    QVERIFY(!goToLevelCommand(f.ctx, 0));
    QVERIFY(!goToLevelCommand(f.ctx, 6));
    QVERIFY(goToLevelCommand(f.ctx, 5));
    QCOMPARE(int(f.slot().data.NowFloor), 4);
    QCOMPARE(f.slot().levels[1].memo, QStringLiteral("typed"));
    QCOMPARE(f.window.pane, QStringLiteral("L4"));
    QCOMPARE(f.histories.of(0)->count(), 0); // moving between levels is no edit
}

// The shown level lands on top of the other map, clipped to its 4 x 3 size (the wall at
// column 3 of a 3-column map is its right border and stays); the target's history gets the
// step, its shown level stays; undo there gives it back as it was.
void LevelsTest::copyToAnotherMapClipsAndUndoes()
{
    Levels f(3, 2);
    f.open(1, 2, 4, 3);
    MapSlot &from = f.slot(0);
    from.levels[2].floorGrid[3][2] = 7; // inside the target
    from.levels[2].floorGrid[4][0] = 8; // below its last row
    from.levels[2].hWallGrid[5][1] = 4; // below its bottom border
    from.levels[2].vWallGrid[1][3] = 5; // on its right border
    from.levels[2].vWallGrid[1][4] = 6; // beyond it
    auto targetBefore = f.snapshot(1);
    auto sourceBefore = f.snapshot(0);
    sourceBefore->levels[2].memo = QStringLiteral("typed");

    QVERIFY(copyLevelToMapCommand(f.ctx, f.histories, 1));
    const MapSlot &to = f.slot(1);
    QCOMPARE(int(to.data.MaxFloor), 2);
    QCOMPARE(int(to.data.NowFloor), 0);
    QCOMPARE(int(to.levels[2].floorGrid[0][0]), 3);
    QCOMPARE(int(to.levels[2].floorGrid[3][2]), 7);
    QCOMPARE(int(to.levels[2].floorGrid[4][0]), 0);
    QCOMPARE(int(to.levels[2].hWallGrid[5][1]), 0);
    QCOMPARE(int(to.levels[2].vWallGrid[1][3]), 5);
    QCOMPARE(int(to.levels[2].vWallGrid[1][4]), 0);
    QCOMPARE(to.levels[2].memo, QStringLiteral("typed"));
    QVERIFY(sameSlot(f.slot(0), *sourceBefore));
    QCOMPARE(f.histories.of(0)->count(), 0);
    QVERIFY(f.histories.isModified(1));

    f.table->currentMap = 2; // switched to, its memo in the box
    f.window.pane = f.slot(1).levels[0].memo;
    f.undo();
    QVERIFY(sameSlot(f.slot(1), *targetBefore));
}

void LevelsTest::fullMapsTakeNoLevel()
{
    Levels f(101, 50);
    f.open(1, 101, 5, 5);
    auto before = f.snapshot();
    QVERIFY(!insertLevelCommand(f.ctx, f.histories));
    QVERIFY(!duplicateLevelCommand(f.ctx, f.histories));
    QVERIFY(!canReceiveLevel(*f.table, 1));
    QVERIFY(!copyLevelToMapCommand(f.ctx, f.histories, 1));
    QVERIFY(sameSlot(f.slot(), *before));
    QCOMPARE(f.histories.of(0)->count() + f.histories.of(1)->count(), 0);
}

namespace {

QByteArray fileOf(const MapSlot &slot)
{
    QByteArray bytes;
    if (mapFileBytes(slot, QStringLiteral("0.11"), bytes) != WriteError::None)
        return {};
    return bytes;
}

QByteArray line(const QByteArray &file, const QByteArray &start)
{
    for (const QByteArray &l : file.split('\n'))
        if (l.startsWith(start))
            return l.trimmed();
    return {};
}

} // namespace

// A sitting as a user goes through it: insert a level in the middle, move one, shift one,
// copy one to a second map, delete one; each saved file reads back as the same map and says
// MaxFloor and NowFloor as the levels stand; undoing each gives the file of the step before,
// byte for byte.
void LevelsTest::sittingSavesOrdinaryFiles()
{
    Levels f(3, 1);
    f.open(1, 1, 4, 4);
    f.window.pane = QStringLiteral("L1"); // the box shows level 1's own memo
    QList<QByteArray> files{fileOf(f.slot())};
    auto step = [&](bool done) {
        QVERIFY(done);
        files << fileOf(f.slot());
        auto back = std::make_unique<MapSlot>();
        QCOMPARE(readMapFile(files.last(), *back), ReadError::None);
        QCOMPARE(fileOf(*back), files.last());
    };
    step(insertLevelCommand(f.ctx, f.histories));
    QCOMPARE(line(files.last(), "MaxFloor"), QByteArray("MaxFloor = 3"));
    QCOMPARE(line(files.last(), "NowFloor"), QByteArray("NowFloor = 1"));
    step(moveLevelCommand(f.ctx, f.histories, +1));
    QCOMPARE(line(files.last(), "NowFloor"), QByteArray("NowFloor = 2"));
    step(shiftLevelCommand(f.ctx, f.histories, 1, 1));
    const QByteArray target = fileOf(f.slot(1));
    QVERIFY(copyLevelToMapCommand(f.ctx, f.histories, 1));
    QCOMPARE(line(fileOf(f.slot(1)), "MaxFloor"), QByteArray("MaxFloor = 1"));
    f.window.answers = {true};
    step(deleteLevelCommand(f.ctx, f.histories));
    QCOMPARE(line(files.last(), "MaxFloor"), QByteArray("MaxFloor = 2"));
    QCOMPARE(f.order(), (QList<int>{0, 1, 2}));

    for (qsizetype i = files.size() - 2; i >= 0; --i) {
        f.undo();
        QCOMPARE(fileOf(f.slot()), files[i]);
    }
    f.table->currentMap = 2;
    f.window.pane = f.slot(1).levels[0].memo;
    f.undo();
    QCOMPARE(fileOf(f.slot(1)), target);
}

QTEST_GUILESS_MAIN(LevelsTest)
#include "test_editing_levels.moc"
