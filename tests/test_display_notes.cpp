// Notes drawn into the level's picture: each in its own cell over the floor and walls, the
// same through the local redraw as through a full one, and a level without notes exactly as
// before.
#include "display/levelpainter.h"
#include "display/levelsweep.h"
#include "display/notemarks.h"
#include "display/renderer.h"

#include "display_fixture.h"

#include <QRandomGenerator>
#include <QTest>
#include <set>

using namespace tess;
using namespace tess::fixture;

namespace {

QRect cellRect(int col, int row) { return QRect(MarginPx + col * CellPx, MarginPx + row * CellPx, CellPx, CellPx); }

// A map with walls on some edges, so that notes are drawn over walls too.
std::unique_ptr<MapSlot> walledMap(int rows, int cols)
{
    auto slot = map(rows, cols);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            if (r < rows && (r + c) % 3 == 0)
                slot->levels[0].vWallGrid[r][c] = quint8(1 + (r + c) % 5);
            if (c < cols && (r * c) % 4 == 1)
                slot->levels[0].hWallGrid[r][c] = quint8(2 + c % 4);
        }
    return slot;
}

std::set<std::pair<int, int>> inkCells(const std::vector<NoteMarkPixel> &pixels, QRgb colour)
{
    std::set<std::pair<int, int>> cells;
    for (const NoteMarkPixel &p : pixels)
        if (p.colour == colour)
            cells.insert({p.x, p.y});
    return cells;
}

} // namespace

class NotesDrawingTest : public QObject {
    Q_OBJECT

private slots:
    // A marker's picture: ink in black fitted inside the cell with a white rim around every
    // ink pixel; a note without a marker (or a blank one) is the corner triangle.
    void markPictures_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("triangle");
        QTest::newRow("one letter") << QStringLiteral("K") << false;
        QTest::newRow("two digits") << QStringLiteral("12") << false;
        QTest::newRow("a kanji") << QStringLiteral("宝") << false;
        QTest::newRow("two kanji") << QStringLiteral("階段") << false;
        QTest::newRow("beyond the basic plane") << QStringLiteral("\U0002000Bx") << false;
        QTest::newRow("none") << QString() << true;
        QTest::newRow("spaces") << QStringLiteral("  ") << true;
    }
    void markPictures()
    {
        QFETCH(QString, marker);
        QFETCH(bool, triangle);
        const std::vector<NoteMarkPixel> pixels = renderNoteMark(marker);
        const auto ink = inkCells(pixels, NoteInk);
        const auto rim = inkCells(pixels, NoteRim);
        const auto red = inkCells(pixels, NoteTriangle);
        std::set<std::pair<int, int>> all;
        for (const NoteMarkPixel &p : pixels) {
            QVERIFY(p.x >= 0 && p.y >= 0 && p.x < CellPx && p.y < CellPx);
            QVERIFY2(all.insert({p.x, p.y}).second, "a pixel set twice");
        }
        if (triangle) {
            QVERIFY(ink.empty());
            QVERIFY(red.count({CellPx - 1, 0}));   // the corner itself
            QVERIFY(!red.count({0, CellPx - 1})); // and nothing at the opposite one
            for (const auto &[x, y] : red)
                QVERIFY(x >= CellPx / 2 && y < CellPx / 2);
            return;
        }
        QVERIFY(red.empty());
        QVERIFY(ink.size() >= 6);
        for (const auto &[x, y] : ink) {
            QVERIFY(x >= 1 && y >= 1 && x < CellPx - 1 && y < CellPx - 1);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    QVERIFY2(ink.count({x + dx, y + dy}) || rim.count({x + dx, y + dy}), "ink not rimmed");
        }
    }

    // Only the shown characters count: a third character changes nothing, a surrogate pair is
    // never cut in half, and different markers look different.
    void markersAreTheirCharacters()
    {
        QCOMPARE(shownMarker(QStringLiteral("ABC")), QStringLiteral("AB"));
        QCOMPARE(shownMarker(QStringLiteral("\U0002000B\U0002000Bz")), QStringLiteral("\U0002000B\U0002000B"));
        QCOMPARE(shownMarker(QStringLiteral("a")), QStringLiteral("a"));
        QCOMPARE(renderNoteMark(QStringLiteral("ABC")), renderNoteMark(QStringLiteral("AB")));
        QVERIFY(renderNoteMark(QStringLiteral("K")) != renderNoteMark(QStringLiteral("T")));
        QVERIFY(renderNoteMark(QStringLiteral("1")) != renderNoteMark(QStringLiteral("11")));
    }

    // The full redraw draws each note in its own cell, over the walls, and changes no pixel
    // outside the noted cells; notes of other levels and of cells outside the map draw nothing.
    void fullRedrawDrawsEachNoteInItsCell()
    {
        const TileSheets tiles = sheets();
        const CanvasStyle look = style();
        auto plain = walledMap(6, 7);
        auto noted = walledMap(6, 7);
        const std::pair<int, int> cells[] = {{0, 0}, {6, 5}, {3, 2}, {4, 2}};
        noted->levels[0].notes.insert(noteKey(0, 0), {QStringLiteral("K"), QStringLiteral("key")});
        noted->levels[0].notes.insert(noteKey(6, 5), {QString(), QStringLiteral("corner")});
        noted->levels[0].notes.insert(noteKey(3, 2), {QStringLiteral("宝"), {}});
        noted->levels[0].notes.insert(noteKey(4, 2), {QStringLiteral("12"), {}});
        noted->levels[0].notes.insert(noteKey(7, 2), {QStringLiteral("X"), {}}); // past the last column
        noted->levels[0].notes.insert(noteKey(2, 6), {QStringLiteral("X"), {}}); // below the last row
        noted->levels[1].notes.insert(noteKey(1, 1), {QStringLiteral("X"), {}});
        const QImage before = drawn(*plain, tiles, look);
        const QImage after = drawn(*noted, tiles, look);
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                const bool inNoted = std::any_of(std::begin(cells), std::end(cells),
                                                 [&](auto c) { return cellRect(c.first, c.second).contains(x, y); });
                QVERIFY2(inNoted, qPrintable(QStringLiteral("pixel (%1, %2) changed").arg(x).arg(y)));
            }
        for (const auto &[col, row] : cells) {
            const CellNote &note = noted->levels[0].notes[noteKey(col, row)];
            for (const NoteMarkPixel &p : renderNoteMark(note.marker))
                QCOMPARE(after.pixel(cellRect(col, row).topLeft() + QPoint(p.x, p.y)), p.colour);
        }
    }

    // A level without notes draws as it always has: a slot whose notes were all removed, and
    // one whose only notes are on other levels, draw what a slot that never had one draws.
    void levelWithoutNotesIsUnchanged()
    {
        const TileSheets tiles = sheets();
        const CanvasStyle look = style();
        auto never = walledMap(6, 7);
        auto emptied = walledMap(6, 7);
        emptied->levels[0].notes.insert(noteKey(2, 2), {QStringLiteral("K"), {}});
        emptied->levels[0].notes.remove(noteKey(2, 2));
        auto elsewhere = walledMap(6, 7);
        elsewhere->levels[1].notes.insert(noteKey(2, 2), {QStringLiteral("K"), {}});
        elsewhere->levels[100].notes.insert(noteKey(0, 0), {});
        const QImage reference = drawn(*never, tiles, look);
        QCOMPARE(drawn(*emptied, tiles, look), reference);
        QCOMPARE(drawn(*elsewhere, tiles, look), reference);
        QImage stroked = reference;
        paintAround(stroked, tiles, *elsewhere, 0, 2, 2, look);
        QCOMPARE(stroked, reference);
        // And it is the redraw as it was before levels had notes: the bands, the labels and
        // the sweep of the floors and walls, nothing after them.
        QImage before = canvasFor(*never);
        LevelPainter painter(before, tiles, *never, 0, look);
        painter.clearAroundCells();
        painter.labels(painter.canvasRect());
        QVERIFY(sweepLevel(painter.pixels()));
        QCOMPARE(reference, before);
    }

    // Random note edits and strokes anywhere, borders included, each followed by the local
    // redraw of its cell, leave the canvas as a full redraw draws it.
    void localRedrawEqualsFullRedraw()
    {
        const TileSheets tiles = sheets();
        const CanvasStyle look = style();
        const int rows = 6;
        const int cols = 7;
        auto slot = walledMap(rows, cols);
        const QString markers[] = {QString(), QStringLiteral("K"), QStringLiteral("宝"), QStringLiteral("99"),
                                   QStringLiteral(" ")};
        QRandomGenerator random(2612);
        QImage canvas = drawn(*slot, tiles, look);
        for (int step = 0; step < 300; ++step) {
            const int row = random.bounded(rows);
            const int col = random.bounded(cols);
            const int what = random.bounded(4);
            if (what == 0)
                slot->levels[0].notes.remove(noteKey(col, row));
            else if (what == 1)
                slot->levels[0].floorGrid[row][col] = quint8(random.bounded(16));
            else if (what == 2)
                slot->levels[0].vWallGrid[row][col + random.bounded(2)] = quint8(random.bounded(6));
            else
                slot->levels[0].notes.insert(noteKey(col, row), {markers[random.bounded(5)], {}});
            paintAround(canvas, tiles, *slot, 0, col, row, look);
            if (canvas != drawn(*slot, tiles, look))
                QFAIL(qPrintable(QStringLiteral("step %1: change %2 on cell (%3, %4)").arg(step).arg(what).arg(col).arg(row)));
        }
    }

    // A canvas smaller than the level (drawn tile by tile) still gets the notes that fit.
    void smallCanvasGetsTheNotesThatFit()
    {
        auto slot = walledMap(6, 7);
        slot->levels[0].notes.insert(noteKey(0, 0), {QStringLiteral("K"), {}});
        slot->levels[0].notes.insert(noteKey(6, 5), {QStringLiteral("K"), {}});
        QImage small(3 * CellPx, 3 * CellPx, QImage::Format_RGB32);
        paintLevel(small, sheets(), *slot, 0, style());
        const QImage whole = drawn(*slot, sheets(), style());
        QCOMPARE(small, whole.copy(small.rect()));
    }
};

QTEST_MAIN(NotesDrawingTest)
#include "test_display_notes.moc"
