// Levels moved as wholes within a map: a level put in or taken away carries the levels above
// it with everything they hold (the place above the top included), and each of the two undoes
// the other; a shift moves entries and notes within the map's size; a level copied into
// another map is clipped to both sizes.
#include "core/levelmoves.h"

#include <QTest>

#include <algorithm>

using namespace tess;

namespace {

// Every entry of a level within the map's size gets a code of its own (made from the mark and
// the place), the level a memo and notes, and a few places beyond the map's size (left over
// from a larger map) codes and a note that no move may carry.
void markLevel(MapSlot &slot, int level, int mark)
{
    const int rows = slot.data.Tate;
    const int cols = slot.data.Yoko;
    const auto code = [mark](int kind, int r, int c) { return quint8(1 + (mark * 31 + kind * 101 + r * 11 + c) % 250); };
    auto &floors = slot.levels[size_t(level)].floorGrid;
    auto &vWalls = slot.levels[size_t(level)].vWallGrid;
    auto &hWalls = slot.levels[size_t(level)].hWallGrid;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            if (r < rows && c < cols)
                floors[size_t(r)][size_t(c)] = code(0, r, c);
            if (r < rows)
                vWalls[size_t(r)][size_t(c)] = code(1, r, c);
            if (c < cols)
                hWalls[size_t(r)][size_t(c)] = code(2, r, c);
        }
    }
    floors[size_t(rows)][0] = floors[0][size_t(cols)] = code(3, 0, 0);
    vWalls[size_t(rows)][0] = vWalls[0][size_t(cols) + 1] = code(4, 0, 0);
    hWalls[size_t(rows) + 1][0] = hWalls[0][size_t(cols)] = code(5, 0, 0);
    slot.levels[size_t(level)].memo = QStringLiteral("memo %1\r\nline 2").arg(mark);
    LevelNotes &notes = slot.levels[size_t(level)].notes;
    notes.clear();
    notes.insert(noteKey(mark % cols, 1), CellNote{QStringLiteral("m%1").arg(mark), QStringLiteral("note %1").arg(mark)});
    notes.insert(noteKey(cols - 1, rows - 1), CellNote{QString(), QStringLiteral("corner %1").arg(mark)});
    notes.insert(noteKey(cols + 2, 0), CellNote{QString(), QStringLiteral("beyond %1").arg(mark)});
}

std::unique_ptr<MapSlot> mapOf(int rows, int cols, int levels)
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = quint8(rows);
    slot->data.Yoko = quint8(cols);
    slot->data.MaxFloor = quint8(levels - 1);
    slot->data.NowFloor = 0;
    return slot;
}

std::unique_ptr<MapSlot> copyOf(const MapSlot &slot)
{
    auto copy = std::make_unique<MapSlot>();
    *copy = slot;
    return copy;
}

// What tells level la of a from level lb of b, or nothing when they hold the same.
QString levelDifference(const MapSlot &a, int la, const MapSlot &b, int lb)
{
    const auto x = size_t(la);
    const auto y = size_t(lb);
    if (a.levels[x].floorGrid != b.levels[y].floorGrid)
        return QStringLiteral("floors");
    if (a.levels[x].vWallGrid != b.levels[y].vWallGrid)
        return QStringLiteral("vertical walls");
    if (a.levels[x].hWallGrid != b.levels[y].hWallGrid)
        return QStringLiteral("horizontal walls");
    if (a.levels[x].memo != b.levels[y].memo)
        return QStringLiteral("memo %1 / %2").arg(a.levels[x].memo, b.levels[y].memo);
    if (a.levels[x].notes != b.levels[y].notes)
        return QStringLiteral("notes");
    return {};
}

// The first difference over the record and every place of levels, or nothing.
QString slotDifference(const MapSlot &a, const MapSlot &b)
{
    if (!(a.data == b.data))
        return QStringLiteral("record");
    for (int level = 0; level < LevelCapacity; ++level)
        if (const QString d = levelDifference(a, level, b, level); !d.isEmpty())
            return QStringLiteral("level %1: %2").arg(level).arg(d);
    return {};
}

// The contents put on level 0 of an empty map of the same size, to compare them as a level.
std::unique_ptr<MapSlot> holding(const MapSlot &like, const LevelContents &contents)
{
    auto slot = mapOf(like.data.Tate, like.data.Yoko, 1);
    contents.restore(*slot, 0);
    return slot;
}

QList<int> levelRange(int from, int to)
{
    QList<int> levels;
    for (int level = from; level < to; ++level)
        levels << level;
    return levels;
}

constexpr int Inserted = -1; // in an order: the level put in
constexpr int RowsOfMap = 4;
constexpr int ColsOfMap = 5;

} // namespace

class LevelMovesTest : public QObject {
    Q_OBJECT
private slots:
    void insertAndRemove_data();
    void insertAndRemove();
    void shift_data();
    void shift();
    void copyClipped_data();
    void copyClipped();
};

void LevelMovesTest::insertAndRemove_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("at");
    QTest::addColumn<QList<int>>("order"); // the old level now at each place, from the bottom

    QTest::newRow("insert at the bottom") << true << 4 << 0 << QList<int>{Inserted, 0, 1, 2, 3};
    QTest::newRow("insert in the middle") << true << 4 << 2 << QList<int>{0, 1, Inserted, 2, 3};
    QTest::newRow("insert under the top") << true << 4 << 3 << QList<int>{0, 1, 2, Inserted, 3};
    QTest::newRow("insert above the top") << true << 4 << 4 << QList<int>{0, 1, 2, 3, Inserted};
    QTest::newRow("insert into one level") << true << 1 << 0 << QList<int>{Inserted, 0};
    QTest::newRow("insert the last level there is room for")
        << true << 100 << 50 << levelRange(0, 50) + QList<int>{Inserted} + levelRange(50, 100);
    QTest::newRow("remove the bottom") << false << 4 << 0 << QList<int>{1, 2, 3};
    QTest::newRow("remove the middle") << false << 4 << 1 << QList<int>{0, 2, 3};
    QTest::newRow("remove the top") << false << 4 << 3 << QList<int>{0, 1, 2};
    QTest::newRow("remove from two levels") << false << 2 << 1 << QList<int>{0};
    QTest::newRow("remove from a full map") << false << 101 << 0 << levelRange(1, 101);
}

// The levels stand in the new order with all they hold and MaxFloor follows; the place above
// the top goes out (insert) or comes in (remove) as contents of its own; the opposite move
// with what the first returned gives back the slot, every place of every level.
void LevelMovesTest::insertAndRemove()
{
    QFETCH(bool, insert);
    QFETCH(int, levels);
    QFETCH(int, at);
    QFETCH(QList<int>, order);
    auto slot = mapOf(RowsOfMap, ColsOfMap, levels);
    for (int level = 0; level <= levels && level < LevelCapacity; ++level)
        markLevel(*slot, level, level); // the place above the top: what an older level left
    const auto before = copyOf(*slot);
    auto other = mapOf(RowsOfMap, ColsOfMap, 1);
    markLevel(*other, 0, 200);
    const LevelContents given = LevelContents::take(*other, 0);

    const LevelContents returned = insert ? insertLevel(*slot, at, given) : removeLevel(*slot, at, given);
    QCOMPARE(int(slot->data.MaxFloor) + 1, order.size());
    for (int level = 0; level < order.size(); ++level) {
        const QString d = order[level] == Inserted ? levelDifference(*slot, level, *other, 0)
                                                   : levelDifference(*slot, level, *before, order[level]);
        QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("level %1: %2").arg(level).arg(d)));
    }
    const int oldAboveTop = levels;
    const int newAboveTop = order.size();
    if (insert) {
        QCOMPARE(levelDifference(*holding(*slot, returned), 0, *before, oldAboveTop), QString());
    } else {
        QCOMPARE(levelDifference(*holding(*slot, returned), 0, *before, at), QString());
        QCOMPARE(levelDifference(*slot, newAboveTop, *other, 0), QString());
    }

    const LevelContents back = insert ? removeLevel(*slot, at, returned) : insertLevel(*slot, at, returned);
    QCOMPARE(slotDifference(*slot, *before), QString());
    QCOMPARE(levelDifference(*holding(*slot, back), 0, *other, 0), QString());
}

void LevelMovesTest::shift_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("loses");

    QTest::newRow("full, not moved") << "full" << 0 << 0 << false;
    QTest::newRow("full, right") << "full" << 1 << 0 << true;
    QTest::newRow("full, left") << "full" << -1 << 0 << true;
    QTest::newRow("full, down") << "full" << 0 << 1 << true;
    QTest::newRow("full, up by two") << "full" << 0 << -2 << true;
    QTest::newRow("full, up and right") << "full" << 2 << -1 << true;
    QTest::newRow("full, down and left") << "full" << -3 << 2 << true;
    QTest::newRow("full, the whole width") << "full" << ColsOfMap << 0 << true;
    QTest::newRow("full, the whole height up") << "full" << 0 << -RowsOfMap << true;
    QTest::newRow("a cell, down and right") << "cell" << 1 << 1 << false;
    QTest::newRow("a cell, to the corner") << "cell" << -1 << -1 << false;
    QTest::newRow("a cell, its floor over the left") << "cell" << -2 << 0 << true;
    QTest::newRow("a cell, only its note over the bottom") << "cell" << 0 << 2 << true;
    QTest::newRow("right border to the left border") << "right border" << -ColsOfMap << 0 << false;
    QTest::newRow("right border over the edge") << "right border" << 1 << 0 << true;
    QTest::newRow("bottom border to the top border") << "bottom border" << 0 << -RowsOfMap << false;
    QTest::newRow("bottom border over the edge") << "bottom border" << 0 << 1 << true;
}

// Shifted level 1 of three: each entry and note within the map's size lands where the shift
// puts it when that is inside, the rest are empty; what lies beyond the map's size, the memo
// and the other levels stay. The loss check is asked before the shift.
void LevelMovesTest::shift()
{
    QFETCH(QString, contents);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(bool, loses);
    auto slot = mapOf(RowsOfMap, ColsOfMap, 3);
    for (int level = 0; level < 3; ++level)
        markLevel(*slot, level, level);
    if (contents != QLatin1String("full")) {
        slot->levels[1].floorGrid = {};
        slot->levels[1].vWallGrid = {};
        slot->levels[1].hWallGrid = {};
        slot->levels[1].notes.clear();
    }
    if (contents == QLatin1String("cell")) {
        slot->levels[1].floorGrid[1][1] = 3;
        slot->levels[1].vWallGrid[1][1] = 4;
        slot->levels[1].hWallGrid[1][1] = 5;
        slot->levels[1].notes.insert(noteKey(2, 2), CellNote{QStringLiteral("鍵"), QString()});
    } else if (contents == QLatin1String("right border")) {
        slot->levels[1].vWallGrid[1][ColsOfMap] = 6;
    } else if (contents == QLatin1String("bottom border")) {
        slot->levels[1].hWallGrid[RowsOfMap][1] = 7;
    }
    const auto before = copyOf(*slot);

    auto expected = copyOf(*slot);
    const auto moved = [&](auto &grid, const auto &old, int rowsIn, int colsIn) {
        for (int r = 0; r < rowsIn; ++r)
            for (int c = 0; c < colsIn; ++c)
                grid[size_t(r)][size_t(c)] = 0;
        for (int r = 0; r < rowsIn; ++r)
            for (int c = 0; c < colsIn; ++c)
                if (r + rows >= 0 && r + rows < rowsIn && c + cols >= 0 && c + cols < colsIn)
                    grid[size_t(r + rows)][size_t(c + cols)] = old[size_t(r)][size_t(c)];
    };
    moved(expected->levels[1].floorGrid, before->levels[1].floorGrid, RowsOfMap, ColsOfMap);
    moved(expected->levels[1].vWallGrid, before->levels[1].vWallGrid, RowsOfMap, ColsOfMap + 1);
    moved(expected->levels[1].hWallGrid, before->levels[1].hWallGrid, RowsOfMap + 1, ColsOfMap);
    expected->levels[1].notes.clear();
    for (auto it = before->levels[1].notes.cbegin(); it != before->levels[1].notes.cend(); ++it) {
        const int c = noteCol(it.key());
        const int r = noteRow(it.key());
        if (c >= ColsOfMap || r >= RowsOfMap)
            expected->levels[1].notes.insert(it.key(), it.value());
        else if (c + cols >= 0 && c + cols < ColsOfMap && r + rows >= 0 && r + rows < RowsOfMap)
            expected->levels[1].notes.insert(noteKey(c + cols, r + rows), it.value());
    }

    QCOMPARE(shiftLoses(*slot, 1, cols, rows), loses);
    shiftLevel(*slot, 1, cols, rows);
    QCOMPARE(slotDifference(*slot, *expected), QString());
}

void LevelMovesTest::copyClipped_data()
{
    QTest::addColumn<QSize>("from"); // columns by rows
    QTest::addColumn<QSize>("to");
    QTest::newRow("the same size") << QSize(5, 4) << QSize(5, 4);
    QTest::newRow("into a smaller map") << QSize(7, 6) << QSize(5, 4);
    QTest::newRow("into a larger map") << QSize(5, 4) << QSize(7, 6);
    QTest::newRow("into a wider, shorter map") << QSize(5, 6) << QSize(7, 4);
}

// Level 1 of one map over level 2 of another: the target level holds the source's entries
// within both sizes (the walls on the smaller map's right and bottom borders included), its
// memo and its notes inside both, and nothing else; the source and the other levels stay.
void LevelMovesTest::copyClipped()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    auto source = mapOf(from.height(), from.width(), 3);
    auto target = mapOf(to.height(), to.width(), 3);
    for (int level = 0; level < 3; ++level) {
        markLevel(*source, level, level);
        markLevel(*target, level, 50 + level);
    }
    const auto sourceBefore = copyOf(*source);
    const int rows = std::min(from.height(), to.height());
    const int cols = std::min(from.width(), to.width());

    auto expected = copyOf(*target);
    expected->levels[2].floorGrid = {};
    expected->levels[2].vWallGrid = {};
    expected->levels[2].hWallGrid = {};
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            if (r < rows && c < cols)
                expected->levels[2].floorGrid[size_t(r)][size_t(c)] = source->levels[1].floorGrid[size_t(r)][size_t(c)];
            if (r < rows)
                expected->levels[2].vWallGrid[size_t(r)][size_t(c)] = source->levels[1].vWallGrid[size_t(r)][size_t(c)];
            if (c < cols)
                expected->levels[2].hWallGrid[size_t(r)][size_t(c)] = source->levels[1].hWallGrid[size_t(r)][size_t(c)];
        }
    }
    expected->levels[2].memo = source->levels[1].memo;
    expected->levels[2].notes.clear();
    for (auto it = source->levels[1].notes.cbegin(); it != source->levels[1].notes.cend(); ++it)
        if (noteCol(it.key()) < cols && noteRow(it.key()) < rows)
            expected->levels[2].notes.insert(it.key(), it.value());
    QVERIFY(!expected->levels[2].notes.isEmpty());

    copyLevelClipped(*source, 1, *target, 2);
    QCOMPARE(slotDifference(*target, *expected), QString());
    QCOMPARE(slotDifference(*source, *sourceBefore), QString());
}

QTEST_GUILESS_MAIN(LevelMovesTest)
#include "test_core_levelmoves.moc"
