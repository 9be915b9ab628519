// The canvas's picture taking a new size: the drawing stays at the top-left corner, new parts
// take the background, the previous picture becomes the spare. A size prepared on a thread of
// its own while resizes are held back gives the same pictures, whatever looks at them first.
#include "ui/mapcanvas.h"

#include <QTest>

#include <algorithm>
#include <functional>

using namespace tess;

namespace {

constexpr QRgb Background = 0xFFF0F0F0;

// A drawing whose every pixel differs, so that any shift or loss shows.
void drawInto(QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
}

// What the canvas shows after the steps, and what its spare holds.
struct Outcome {
    QImage picture;
    QImage spare;
};

// How the canvas is looked at after the last resize, before its pictures are read.
using Look = std::function<void(MapCanvas &)>;

Outcome resizedCanvas(const QList<QSize> &sizes, bool held, const Look &look)
{
    MapCanvas canvas(Background);
    canvas.resizeImage(sizes.first());
    drawInto(canvas.image());
    canvas.holdBackResizes(held);
    for (qsizetype i = 1; i < sizes.size(); ++i)
        canvas.resizeImage(sizes[i]);
    if (canvas.imageSize() != sizes.last())
        return {};
    look(canvas);
    canvas.holdBackResizes(false);
    return {canvas.image().copy(), canvas.spareImage().copy()};
}

// The drawing kept at the top-left corner through every size, the background around it.
QImage expectedPicture(const QList<QSize> &sizes, bool cleared)
{
    QImage picture(sizes.first(), QImage::Format_RGB32);
    drawInto(picture);
    for (qsizetype i = 1; i < sizes.size(); ++i) {
        QImage next(sizes[i], QImage::Format_RGB32);
        next.fill(Background);
        for (int y = 0; y < std::min(next.height(), picture.height()); ++y)
            for (int x = 0; x < std::min(next.width(), picture.width()); ++x)
                next.setPixel(x, y, picture.pixel(x, y));
        picture = next;
    }
    if (cleared)
        picture.fill(Background);
    return picture;
}

} // namespace

class CanvasResizeTest : public QObject {
    Q_OBJECT
private slots:
    void heldBackResizeGivesTheSamePictures_data();
    void heldBackResizeGivesTheSamePictures();
};

void CanvasResizeTest::heldBackResizeGivesTheSamePictures_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<Look>("look");
    QTest::addColumn<bool>("clears");
    const Look nothing = [](MapCanvas &) {};
    const Look constLook = [](MapCanvas &canvas) { QVERIFY(!std::as_const(canvas).image().isNull()); };
    const Look painted = [](MapCanvas &canvas) {
        canvas.resize(canvas.imageSize());
        QImage shot(canvas.size(), QImage::Format_RGB32);
        canvas.render(&shot);
        QCOMPARE(shot, canvas.image());
    };
    const Look swapped = [](MapCanvas &canvas) {
        canvas.showSpare();
        canvas.showSpare();
    };
    const Look cleared = [](MapCanvas &canvas) { canvas.clear(); };
    // Large enough that the picture's memory is fresh, as a full map's canvas is.
    QTest::newRow("grows") << QList<QSize>{{40, 30}, {1632, 1632}} << nothing << false;
    QTest::newRow("shrinks") << QList<QSize>{{300, 200}, {50, 70}} << nothing << false;
    QTest::newRow("wider, lower") << QList<QSize>{{64, 64}, {96, 32}} << nothing << false;
    QTest::newRow("twice in a row") << QList<QSize>{{48, 48}, {800, 600}, {100, 900}} << nothing << false;
    QTest::newRow("back to the spare's size") << QList<QSize>{{48, 48}, {96, 96}, {48, 48}} << nothing << false;
    QTest::newRow("looked at through const") << QList<QSize>{{48, 48}, {512, 512}} << constLook << false;
    QTest::newRow("painted first") << QList<QSize>{{48, 48}, {256, 128}} << painted << false;
    QTest::newRow("spare shown first") << QList<QSize>{{48, 48}, {256, 128}} << swapped << false;
    QTest::newRow("cleared first") << QList<QSize>{{48, 48}, {256, 128}} << cleared << true;
}

void CanvasResizeTest::heldBackResizeGivesTheSamePictures()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(Look, look);
    QFETCH(bool, clears);
    const Outcome atOnce = resizedCanvas(sizes, false, look);
    const Outcome aside = resizedCanvas(sizes, true, look);
    QCOMPARE(atOnce.picture, expectedPicture(sizes, clears));
    QCOMPARE(aside.picture, atOnce.picture);
    QCOMPARE(aside.spare, atOnce.spare);
    QCOMPARE(aside.spare.size(), sizes[sizes.size() - 2]);
}

QTEST_MAIN(CanvasResizeTest)
#include "test_ui_canvasresize.moc"
