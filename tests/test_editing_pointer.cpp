/*
 * Sends pointer moves, presses and releases to a PointerPainter and checks what they write into
 * the map and which effects they return. The Canvas of a test owns the map table and the app state
 * that the painter works on, so a test can change the mode or the selected item between two events
 * and the next event obeys it. A move sets the hover cell and edge, a press on a cell writes there
 * and begins a drag, moves during the drag go on writing, and a release ends it. Stray writes are
 * caught by comparing the slot with a copy taken before the event.
 */
#include "core/mapstore.h"
#include "editing/pointer.h"

#include <QtTest>

using namespace tess;

namespace {

// Neither the first nor the last of the four levels, so a write that ignores NowFloor lands on
// another level and appears in differences() with a level prefix.
constexpr int ShownLevel = 2;

// Canvas twips of the point (u, v) inside cell (col, row).
double atX(int col, int u) { return MarginTw + col * CellTw + u; }
double atY(int row, int v) { return MarginTw + row * CellTw + v; }

struct Canvas {
    // The order of these members matters: they are built from top to bottom, and pointer is given
    // the table and the app state, so both must exist before it and outlive it.
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    PointerPainter pointer{*table, app};

    explicit Canvas(qint32 mode = ModeEdit)
    {
        table->mapCount = 1;
        // currentMap counts from 1, while the array behind slot() counts from 0: map 1 is
        // mapSlots[0].
        table->currentMap = 1;
        MapData &d = slot().data;
        // Rows and columns differ in number, 14 and 10, so a mix-up of the two shows at the
        // borders: the last row is 13, the last column 9.
        d.Tate = 14;
        d.Yoko = 10;
        d.MaxFloor = 3;
        d.NowFloor = ShownLevel;
        app.mode = mode;
    }
    MapSlot &slot() { return table->mapSlots[0]; }
    PointerEffects moveTo(double x, double y, int buttons = 0) { return pointer.moved(buttons, 0, x, y); }
    // A press where the pointer is, as the canvas delivers it after a move.
    PointerEffects press(int button, double x, double y)
    {
        // The effects of this move are dropped; the test gets only those of the press.
        moveTo(x, y);
        return pointer.pressed(button, 0, x, y);
    }
    // Fills the whole arrays, places beyond the map included, on the same four levels that
    // differences() compares.
    void fill(quint8 v)
    {
        for (int level = 0; level <= 3; ++level) {
            for (auto &row : slot().levels[level].floorGrid)
                row.fill(v);
            for (auto &row : slot().levels[level].vWallGrid)
                row.fill(v);
            for (auto &row : slot().levels[level].hWallGrid)
                row.fill(v);
        }
    }
};

// Every entry of one level that differs between two slots, as "f r c v", "v r c v", "h r c v".
QStringList differences(const MapSlot &before, const MapSlot &after)
{
    QStringList out;
    for (int level = 0; level < 4; ++level) {
        // The shown level gets no prefix, so the expected lists stay short and a write to another
        // level, say "L0 f 5 4 5", can match none of them.
        const QString at = level == ShownLevel ? QString() : QStringLiteral("L%1 ").arg(level);
        // Both loops run one past the cell capacity because walls are edges: hWallGrid has one row
        // more than there are cell rows, vWallGrid one column more. The conditions below keep each
        // grid inside its own bounds.
        for (int r = 0; r < RowCapacity + 1; ++r)
            for (int c = 0; c < ColCapacity + 1; ++c) {
                if (r < RowCapacity && c < ColCapacity
                    && before.levels[level].floorGrid[r][c] != after.levels[level].floorGrid[r][c])
                    out << at + QStringLiteral("f %1 %2 %3").arg(r).arg(c).arg(after.levels[level].floorGrid[r][c]);
                if (r < RowCapacity && before.levels[level].vWallGrid[r][c] != after.levels[level].vWallGrid[r][c])
                    out << at + QStringLiteral("v %1 %2 %3").arg(r).arg(c).arg(after.levels[level].vWallGrid[r][c]);
                if (c < ColCapacity && before.levels[level].hWallGrid[r][c] != after.levels[level].hWallGrid[r][c])
                    out << at + QStringLiteral("h %1 %2 %3").arg(r).arg(c).arg(after.levels[level].hWallGrid[r][c]);
            }
    }
    return out;
}

} // namespace

class TestPointer : public QObject {
    Q_OBJECT
private slots:
    void hoverFromMove_data();
    void hoverFromMove();
    void pressPaints_data();
    void pressPaints();
    void pressOutsideMapDoesNothing_data();
    void pressOutsideMapDoesNothing();
    void dragAlongTheWay_data();
    void dragAlongTheWay();
    void dragLeavesAndReentersMap();
    void releaseEndsDragWhateverButton();
    void pressWithoutMoveUsesItsOwnPosition();
    void middleSwapsPaletteColumn_data();
    void middleSwapsPaletteColumn();
    void middleTwiceReturns();
    void viewingModesChangeNothing_data();
    void viewingModesChangeNothing();
};

void TestPointer::hoverFromMove_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("edge");
    // At the centre the four edges are equally near and the left one wins; one twip to another
    // side is enough to choose that side.
    QTest::newRow("centre") << atX(0, 120) << atY(0, 120) << 0 << 0 << int(EdgeLeft);
    QTest::newRow("just above centre") << atX(0, 120) << atY(0, 119) << 0 << 0 << int(EdgeTop);
    QTest::newRow("just below centre") << atX(0, 120) << atY(0, 121) << 0 << 0 << int(EdgeBottom);
    QTest::newRow("just right of centre") << atX(0, 121) << atY(0, 120) << 0 << 0 << int(EdgeRight);
    QTest::newRow("top-left corner") << atX(3, 0) << atY(2, 0) << 3 << 2 << int(EdgeLeft);
    QTest::newRow("top-right corner") << atX(3, 239) << atY(2, 0) << 3 << 2 << int(EdgeTop);
    QTest::newRow("bottom-left corner") << atX(3, 0) << atY(2, 239) << 3 << 2 << int(EdgeLeft);
    QTest::newRow("bottom-right corner") << atX(3, 239) << atY(2, 239) << 3 << 2 << int(EdgeBottom);
    // The far sides count from 240: at u 239, v 1 the top and the right edge are both 1 away and
    // top wins the tie. One twip lower, top is 2 away and right takes over.
    QTest::newRow("near top-right, v 1") << atX(3, 239) << atY(2, 1) << 3 << 2 << int(EdgeTop);
    QTest::newRow("near top-right, v 2") << atX(3, 239) << atY(2, 2) << 3 << 2 << int(EdgeRight);
    // The band before the map counts as column or row -1. With a margin of 240 twips, x 239 is
    // still in the band and x 240 begins column 0.
    QTest::newRow("canvas origin") << 0.0 << 0.0 << -1 << -1 << int(EdgeLeft);
    QTest::newRow("left band end") << 239.0 << 360.0 << -1 << 0 << int(EdgeRight);
    QTest::newRow("top band end") << 360.0 << 239.0 << 0 << -1 << int(EdgeBottom);
    QTest::newRow("first column at 240") << 240.0 << 360.0 << 0 << 0 << int(EdgeLeft);
    // Halves go to the even neighbour: 239.5 becomes 240 and falls in column 0, while 238.5
    // becomes 238 and stays in the band.
    QTest::newRow("239.5 rounds to 240") << 239.5 << 360.0 << 0 << 0 << int(EdgeLeft);
    QTest::newRow("238.5 rounds to 238") << 238.5 << 360.0 << -1 << 0 << int(EdgeRight);
    QTest::newRow("last column right edge") << atX(9, 239) << atY(0, 120) << 9 << 0 << int(EdgeRight);
    QTest::newRow("right of the map") << atX(10, 5) << atY(0, 120) << 10 << 0 << int(EdgeLeft);
    QTest::newRow("last row bottom edge") << atX(0, 120) << atY(13, 239) << 0 << 13 << int(EdgeBottom);
    QTest::newRow("below the map") << atX(0, 120) << atY(14, 0) << 0 << 14 << int(EdgeTop);
    // (-5000 - 240) / 240 is about -21.8, which has to be rounded down to -22; cutting toward zero
    // would give -21. The offset left in that cell is 40, nearest to the left edge.
    QTest::newRow("captured far left") << -5000.0 << 360.0 << -22 << 0 << int(EdgeLeft);
}

void TestPointer::hoverFromMove()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, edge);
    Canvas canvas;
    const PointerEffects fx = canvas.moveTo(x, y);
    QCOMPARE(canvas.pointer.hoverCol(), col);
    QCOMPARE(canvas.pointer.hoverRow(), row);
    QCOMPARE(int(canvas.pointer.hoverEdge()), edge);
    QVERIFY(fx.hideTooltip);
    // The caption gives the column first and counts from 0. It also follows the pointer off the
    // map, where it shows values such as (-1,-1).
    QCOMPARE(fx.caption, std::optional<QString>(QStringLiteral("Tessarel 2 Ver.0.11(%1,%2)").arg(col).arg(row)));
    QVERIFY(!fx.redrawCell);
    QVERIFY(!fx.redrawPalette);
}

void TestPointer::pressPaints_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QStringList>("writes");
    const double cx = atX(4, 120), cy = atY(5, 120);
    // The expected strings name the row first, so column 4, row 5 reads "5 4"; the last number is
    // the code written.
    QTest::newRow("left floor") << int(ModeEdit) << 5 << 1 << cx << cy << QStringList{"f 5 4 5"};
    QTest::newRow("left floor 0 erases") << int(ModeEdit) << 0 << 1 << cx << cy << QStringList{"f 5 4 0"};
    QTest::newRow("left floor 16") << int(ModeEdit) << 16 << 1 << cx << cy << QStringList{"f 5 4 16"};
    // Items above 16 are walls and write their number less 16: item 19 writes 3. The press is at
    // the cell's centre, where the left edge wins.
    QTest::newRow("left wall, left edge") << int(ModeEdit) << 19 << 1 << cx << cy << QStringList{"v 5 4 3"};
    QTest::newRow("left wall, top edge") << int(ModeEdit) << 19 << 1 << cx << atY(5, 30) << QStringList{"h 5 4 3"};
    // A cell's right edge is stored as the left edge of the next column, so column 4 writes v 5 5;
    // in the same way a bottom edge goes to the next row of the horizontal grid.
    QTest::newRow("left wall, right edge") << int(ModeAltEdit) << 32 << 1 << atX(4, 230) << cy
                                           << QStringList{"v 5 5 16"};
    QTest::newRow("left wall, bottom edge") << int(ModeEdgeLock) << 17 << 1 << cx << atY(5, 230)
                                            << QStringList{"h 6 4 1"};
    // The right button writes 0 to whatever the selected item would paint: the floor for a floor
    // item, the nearest edge for a wall item.
    QTest::newRow("right floor") << int(ModeEdit) << 5 << 2 << cx << cy << QStringList{"f 5 4 0"};
    QTest::newRow("right wall") << int(ModeEdgeLock) << 20 << 2 << cx << atY(5, 230) << QStringList{"h 6 4 0"};
    // The outer border has places of its own: index 10 in a map of 10 columns, and 14 below the
    // last of 14 rows.
    QTest::newRow("last column's right edge") << int(ModeEdit) << 18 << 1 << atX(9, 239) << cy
                                              << QStringList{"v 5 10 2"};
    QTest::newRow("last row's bottom edge") << int(ModeEdit) << 18 << 1 << cx << atY(13, 239)
                                            << QStringList{"h 14 4 2"};
    // 3 is left and right together. It still begins a drag and asks for a redraw, as the checks in
    // pressPaints() hold for this row too.
    QTest::newRow("two buttons write nothing") << int(ModeEdit) << 5 << 3 << cx << cy << QStringList();
}

void TestPointer::pressPaints()
{
    QFETCH(int, mode);
    QFETCH(int, item);
    QFETCH(int, button);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QStringList, writes);
    Canvas canvas(mode);
    // A code that none of the rows writes. On an empty map an erased place would go from 0 to 0
    // and leave no difference to check.
    canvas.fill(7);
    canvas.app.selectedItem = qint16(item);
    const auto before = std::make_unique<MapSlot>(canvas.slot());

    const PointerEffects fx = canvas.press(button, x, y);

    QCOMPARE(differences(*before, canvas.slot()), writes);
    QVERIFY(fx.redrawCell); // also when nothing was written
    QCOMPARE(fx.drawCol, canvas.pointer.hoverCol());
    QCOMPARE(fx.drawRow, canvas.pointer.hoverRow());
    QVERIFY(canvas.pointer.dragging());
    QVERIFY(!fx.redrawPalette);
}

void TestPointer::pressOutsideMapDoesNothing_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("left band") << 100.0 << atY(0, 120);
    QTest::newRow("top band") << atX(0, 120) << 0.0;
    QTest::newRow("right of the map") << atX(10, 0) << atY(0, 120);
    QTest::newRow("below the map") << atX(0, 120) << atY(14, 120);
}

void TestPointer::pressOutsideMapDoesNothing()
{
    QFETCH(double, x);
    QFETCH(double, y);
    Canvas canvas;
    canvas.app.selectedItem = 5;
    const auto before = std::make_unique<MapSlot>(canvas.slot());
    const PointerEffects fx = canvas.press(PointerLeft, x, y);
    QCOMPARE(differences(*before, canvas.slot()), QStringList());
    QVERIFY(!fx.redrawCell);
    // A drag has to begin on a cell. One that has begun may leave the map and come back, as
    // dragLeavesAndReentersMap() shows.
    QVERIFY(!canvas.pointer.dragging());
}

// One left drag with wall kind 3, starting on the top edge of cell (0, 0) and passing the
// other three kinds of edge.
void TestPointer::dragAlongTheWay_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("writes");
    // The lock goes by direction, not by the exact edge: a drag begun on a top edge still paints
    // the bottom edge of (1, 1) as h 2 1, but skips the two vertical edges.
    QTest::newRow("edge lock keeps horizontals")
        << int(ModeEdgeLock) << QStringList{"h 0 0 3", "h 2 1 3", "h 3 2 3"};
    QTest::newRow("edit paints every edge")
        << int(ModeEdit) << QStringList{"h 0 0 3", "v 0 2 3", "v 1 1 3", "h 2 1 3", "h 3 2 3"};
    QTest::newRow("alt edit as edit")
        << int(ModeAltEdit) << QStringList{"h 0 0 3", "v 0 2 3", "v 1 1 3", "h 2 1 3", "h 3 2 3"};
}

void TestPointer::dragAlongTheWay()
{
    QFETCH(int, mode);
    QFETCH(QStringList, writes);
    Canvas canvas(mode);
    canvas.app.selectedItem = 19;
    const auto before = std::make_unique<MapSlot>(canvas.slot());

    canvas.press(PointerLeft, atX(0, 120), atY(0, 20)); // top edge of (0, 0)
    // The edge under the press is kept for the whole drag; it is what the lock measures later
    // strokes against.
    QCOMPARE(int(canvas.pointer.dragEdge()), int(EdgeTop));
    int redraws = 0;
    // Only the positions delivered are painted. Between the last two the pointer jumps over row 2
    // of the cells, and nothing is expected there.
    const QList<QPointF> way{{atX(1, 230), atY(0, 120)},  // right edge of (1, 0)
                             {atX(1, 10), atY(1, 120)},   // left edge of (1, 1)
                             {atX(1, 120), atY(1, 230)},  // bottom edge of (1, 1)
                             {atX(2, 120), atY(3, 10)}};  // top edge of (2, 3)
    for (const QPointF &p : way) {
        const PointerEffects fx = canvas.moveTo(p.x(), p.y(), PointerLeft);
        redraws += fx.redrawCell ? 1 : 0;
    }
    QCOMPARE(redraws, int(way.size())); // every stroke redraws, also a locked-out one

    // differences() goes by grid position and the expected list by the path of the drag; sorting
    // both leaves only the set of writes to compare.
    QStringList got = differences(*before, canvas.slot());
    got.sort();
    writes.sort();
    QCOMPARE(got, writes);
}

void TestPointer::dragLeavesAndReentersMap()
{
    Canvas canvas;
    canvas.app.selectedItem = 6;
    canvas.press(PointerLeft, atX(0, 120), atY(0, 120));
    // x 100 lies in the left band, column -1: nothing is drawn, but the drag stays alive for the
    // move back.
    const PointerEffects outside = canvas.moveTo(100.0, atY(1, 120), PointerLeft);
    QVERIFY(!outside.redrawCell);
    QVERIFY(canvas.pointer.dragging());
    const PointerEffects back = canvas.moveTo(atX(1, 120), atY(1, 120), PointerLeft);
    QVERIFY(back.redrawCell);
    QCOMPARE(back.drawCol, 1);
    QCOMPARE(back.drawRow, 1);
    QCOMPARE(canvas.slot().levels[ShownLevel].floorGrid[1][1], quint8(6));
}

void TestPointer::releaseEndsDragWhateverButton()
{
    // The drag is begun with button 2, so 1, 4 and 0 are releases that do not match it; they must
    // end it all the same.
    for (int button : {1, 2, 4, 0}) {
        Canvas canvas;
        canvas.app.selectedItem = 6;
        canvas.press(PointerRight, atX(0, 120), atY(0, 120));
        canvas.app.mode = ModeDoubleView; // released in another mode, far away
        canvas.pointer.released(button, 0, -900.0, 99999.0);
        QVERIFY(!canvas.pointer.dragging());
        // Back to an editing mode, so that the quiet move below is due to the ended drag and not
        // to the mode. A stroke there would have written 6.
        canvas.app.mode = ModeEdit;
        const PointerEffects fx = canvas.moveTo(atX(2, 120), atY(2, 120), PointerLeft);
        QVERIFY(!fx.redrawCell);
        QCOMPARE(canvas.slot().levels[ShownLevel].floorGrid[2][2], quint8(0));
    }
}

void TestPointer::pressWithoutMoveUsesItsOwnPosition()
{
    Canvas canvas;
    canvas.app.selectedItem = 9;
    // Leaves the hover on (0, 0). The press that follows skips Canvas::press() and its move, so a
    // painter relying on the old hover would paint here instead of at column 3, row 4.
    canvas.moveTo(atX(0, 120), atY(0, 120));
    const PointerEffects fx = canvas.pointer.pressed(PointerLeft, 0, atX(3, 120), atY(4, 120));
    QCOMPARE(canvas.slot().levels[ShownLevel].floorGrid[4][3], quint8(9));
    QCOMPARE(canvas.slot().levels[ShownLevel].floorGrid[0][0], quint8(0));
    QCOMPARE(fx.drawCol, 3);
    QCOMPARE(fx.drawRow, 4);
}

void TestPointer::middleSwapsPaletteColumn_data()
{
    QTest::addColumn<int>("floorKinds");
    QTest::addColumn<int>("wallKinds");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("swapped");
    // The two palette columns lie 17 items apart: floor 3 becomes 3 + 17 = 20, which is wall 4,
    // and 20 goes back to 3.
    QTest::newRow("floor 3 -> wall 4") << 16 << 16 << 3 << 20;
    QTest::newRow("wall 4 -> floor 3") << 16 << 16 << 20 << 3;
    QTest::newRow("floor 15 -> wall 16") << 16 << 16 << 15 << 32;
    // 16 + 17 = 33 is past the last wall, so the result is held at 32.
    QTest::newRow("floor 16 -> last wall") << 16 << 16 << 16 << 32;
    QTest::newRow("wall 1 -> floor 0") << 16 << 16 << 17 << 0;
    // The kinds in use set the limit: with 4 walls, 10 + 17 = 27 comes down to 20, and in the next
    // row, with 4 floors, 26 - 17 = 9 comes down to 3.
    QTest::newRow("few walls") << 16 << 4 << 10 << 20;
    QTest::newRow("few floors") << 4 << 16 << 26 << 3;
}

void TestPointer::middleSwapsPaletteColumn()
{
    QFETCH(int, floorKinds);
    QFETCH(int, wallKinds);
    QFETCH(int, item);
    QFETCH(int, swapped);
    Canvas canvas;
    canvas.app.floorKinds = qint16(floorKinds);
    canvas.app.wallKinds = qint16(wallKinds);
    canvas.app.selectedItem = qint16(item);
    const auto before = std::make_unique<MapSlot>(canvas.slot());
    // The swap does not depend on the position, so it works off the map too, where a left press
    // does nothing.
    const PointerEffects fx = canvas.press(PointerMiddle, 50.0, 50.0); // over the label band
    QCOMPARE(int(canvas.app.selectedItem), swapped);
    QVERIFY(fx.redrawPalette);
    QVERIFY(!fx.redrawCell);
    QVERIFY(!canvas.pointer.dragging());
    QCOMPARE(differences(*before, canvas.slot()), QStringList());
}

void TestPointer::middleTwiceReturns()
{
    Canvas canvas;
    canvas.app.selectedItem = 7;
    canvas.press(PointerMiddle, atX(1, 120), atY(1, 120));
    // 7 + 17 = 24, and the second press takes the 17 off again. Items held at a limit do not
    // return like this: 16 goes to 32, and 32 to 15.
    QCOMPARE(int(canvas.app.selectedItem), 24);
    QVERIFY(!canvas.pointer.dragging());
    canvas.press(PointerMiddle, atX(1, 120), atY(1, 120));
    QCOMPARE(int(canvas.app.selectedItem), 7);
    QCOMPARE(canvas.slot().levels[ShownLevel].floorGrid[1][1], quint8(0));
}

void TestPointer::viewingModesChangeNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("double view") << int(ModeDoubleView);
    QTest::newRow("no map") << int(ModeNoMap);
}

void TestPointer::viewingModesChangeNothing()
{
    QFETCH(int, mode);
    Canvas canvas;
    canvas.app.selectedItem = 5;
    // This press does paint (0, 0), so the copy for the comparison is taken only after it.
    canvas.press(PointerLeft, atX(0, 120), atY(0, 120)); // a drag begun while editing
    canvas.app.mode = mode;
    const auto before = std::make_unique<MapSlot>(canvas.slot());
    const int col = canvas.pointer.hoverCol();

    // A viewing mode still hides the tooltip but leaves the hover cell at column 0, gives no
    // caption and does not continue the drag.
    const PointerEffects moved = canvas.moveTo(atX(5, 120), atY(5, 120), PointerLeft);
    QVERIFY(moved.hideTooltip);
    QVERIFY(!moved.caption);
    QVERIFY(!moved.redrawCell);
    QCOMPARE(canvas.pointer.hoverCol(), col);
    for (int button : {PointerLeft, PointerRight, PointerMiddle}) {
        // Calls the painter directly, without the move that Canvas::press() sends first, so that
        // only the press is examined. A middle press must not swap item 5 either.
        const PointerEffects pressed = canvas.pointer.pressed(button, 0, atX(5, 120), atY(5, 120));
        QVERIFY(!pressed.redrawCell && !pressed.redrawPalette && !pressed.caption && !pressed.hideTooltip);
    }
    QCOMPARE(int(canvas.app.selectedItem), 5);
    QCOMPARE(differences(*before, canvas.slot()), QStringList());
    QVERIFY(canvas.pointer.dragging()); // only a release ends it
}

QTEST_GUILESS_MAIN(TestPointer)
#include "test_editing_pointer.moc"
