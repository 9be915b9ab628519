// The walk cursor's picture: an arrow toward each facing, inside its cell, and the trail's
// mark beside it only while the trail is on.

#include "core/constants.h"
#include "display/walkoverlay.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using namespace tess;

namespace {

constexpr int M = WalkCursorMarginPx;

int count(const QImage &picture, QRgb colour, const QRect &where)
{
    int n = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            n += picture.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// How wide the drawn arrow is across the facing, at a depth (pixels into the cell from the
// side it faces): an arrow is wider at its head than at its tail.
int widthAt(const QImage &picture, int facing, int depth)
{
    int n = 0;
    for (int across = 0; across < CellPx; ++across) {
        QPoint p;
        switch (facing) {
        case 0: p = QPoint(M + across, M + depth); break;
        case 1: p = QPoint(M + CellPx - 1 - depth, M + across); break;
        case 2: p = QPoint(M + across, M + CellPx - 1 - depth); break;
        default: p = QPoint(M + depth, M + across); break;
        }
        n += qAlpha(picture.pixel(p)) != 0 ? 1 : 0;
    }
    return n;
}

} // namespace

class TestDisplayWalkCursor : public QObject {
    Q_OBJECT
private slots:
    void arrowPointsWhereItFaces_data();
    void arrowPointsWhereItFaces();
    void trailMarkOnlyWhileOn();
    void paintedOverItsCell();
};

void TestDisplayWalkCursor::arrowPointsWhereItFaces_data()
{
    QTest::addColumn<int>("facing");
    QTest::newRow("north") << 0;
    QTest::newRow("east") << 1;
    QTest::newRow("south") << 2;
    QTest::newRow("west") << 3;
}

void TestDisplayWalkCursor::arrowPointsWhereItFaces()
{
    QFETCH(int, facing);
    const QImage picture = walkCursorPicture(facing, false);
    QCOMPARE(picture.size(), walkCursorPixels(0, 0).size());
    // Head toward the facing, tail away from it.
    QVERIFY(widthAt(picture, facing, 5) > widthAt(picture, facing, 11) + 3);
    // The arrow's colour fills it, all of it inside its cell.
    const QRect cell(M, M, CellPx, CellPx);
    const int inside = count(picture, WalkArrowColour, cell);
    QVERIFY(inside > 30);
    QCOMPARE(count(picture, WalkArrowColour, picture.rect()), inside);
    // The same arrow every way round.
    QCOMPARE(inside, count(walkCursorPicture(0, false), WalkArrowColour, cell));
}

void TestDisplayWalkCursor::trailMarkOnlyWhileOn()
{
    for (int facing = 0; facing < 4; ++facing) {
        const QImage off = walkCursorPicture(facing, false);
        const QImage on = walkCursorPicture(facing, true);
        QCOMPARE(count(off, WalkTrailColour, off.rect()), 0);
        QVERIFY(count(on, WalkTrailColour, on.rect()) > 4);
        // Beside the arrow, not over it.
        QCOMPARE(count(on, WalkArrowColour, on.rect()), count(off, WalkArrowColour, off.rect()));
    }
}

void TestDisplayWalkCursor::paintedOverItsCell()
{
    QImage canvas(2 * MarginPx + 6 * CellPx, 2 * MarginPx + 5 * CellPx, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        paintWalkCursor(painter, walkCursorPicture(2, true), 3, 2);
    }
    const QRect cell(MarginPx + 3 * CellPx, MarginPx + 2 * CellPx, CellPx, CellPx);
    QCOMPARE(count(canvas, WalkArrowColour, cell), count(canvas, WalkArrowColour, canvas.rect()));
    QVERIFY(count(canvas, WalkArrowColour, cell) > 30);
    // Everything it drew lies in the rectangle the window repaints for it.
    const QRect drawn = walkCursorPixels(3, 2);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (!drawn.contains(x, y))
                QCOMPARE(canvas.pixel(x, y), qRgb(255, 255, 255));
}

QTEST_MAIN(TestDisplayWalkCursor)
#include "test_display_walkcursor.moc"
