// The zoomed view's pixels, drawn part by part from the canvas, checked pixel by pixel
// against a plain per-pixel reference on pictures with a distinct value in every pixel.
#include "display/zoomdraw.h"

#include <QRandomGenerator>
#include <QTest>

using namespace tess;

namespace {

constexpr QRgb Background = 0xFF8040C0;

QImage patterned(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xFF000000 | (random.generate() & 0xFFFFFF));
    return image;
}

QRgb canvasPixel(const QImage &canvas, int x, int y)
{
    return canvas.rect().contains(x, y) ? canvas.pixel(x, y) : Background;
}

// Pixel (x, y) of the zoomed picture, straight from its definition.
QRgb zoomedPixel(const QImage &canvas, int percent, int x, int y)
{
    if (percent >= 100)
        return canvasPixel(canvas, x * 100 / percent, y * 100 / percent);
    int sums[3] = {0, 0, 0};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const QRgb p = canvasPixel(canvas, 2 * x + dx, 2 * y + dy);
            sums[0] += qRed(p);
            sums[1] += qGreen(p);
            sums[2] += qBlue(p);
        }
    return qRgb((sums[0] + 2) / 4, (sums[1] + 2) / 4, (sums[2] + 2) / 4);
}

} // namespace

class ZoomDrawTest : public QObject {
    Q_OBJECT
private slots:
    void matchesReference_data();
    void matchesReference();
    void halfAveragesBlocks();
    void keepsLargerTarget();
};

void ZoomDrawTest::matchesReference_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QSize>("size");
    // Origins off the block grid, parts reaching past the canvas's far edges.
    QTest::newRow("100 inside") << 100 << QPoint(3, 5) << QSize(20, 11);
    QTest::newRow("200 from 0") << 200 << QPoint(0, 0) << QSize(33, 17);
    QTest::newRow("200 odd origin") << 200 << QPoint(7, 3) << QSize(30, 30);
    QTest::newRow("300 mid block") << 300 << QPoint(4, 8) << QSize(41, 29);
    QTest::newRow("300 past the edges") << 300 << QPoint(100, 80) << QSize(40, 40);
    QTest::newRow("400 whole") << 400 << QPoint(0, 0) << QSize(160, 128);
    QTest::newRow("400 one pixel") << 400 << QPoint(13, 9) << QSize(1, 1);
    QTest::newRow("50 whole") << 50 << QPoint(0, 0) << QSize(20, 16);
    QTest::newRow("50 part") << 50 << QPoint(3, 2) << QSize(9, 7);
    QTest::newRow("50 past the edges") << 50 << QPoint(15, 12) << QSize(10, 10);
    QTest::newRow("50 odd canvas edge") << 50 << QPoint(0, 0) << QSize(21, 17);
}

void ZoomDrawTest::matchesReference()
{
    QFETCH(int, percent);
    QFETCH(QPoint, origin);
    QFETCH(QSize, size);
    const QImage canvas = patterned(40, 32, 7);
    QImage to;
    drawZoomed(canvas, percent, origin, to, size, Background);
    QVERIFY(to.width() >= size.width() && to.height() >= size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (to.pixel(x, y) != zoomedPixel(canvas, percent, origin.x() + x, origin.y() + y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

// A worked block, so that the reference's own rounding is pinned too.
void ZoomDrawTest::halfAveragesBlocks()
{
    QImage canvas(2, 2, QImage::Format_RGB32);
    canvas.setPixel(0, 0, qRgb(0, 255, 1));
    canvas.setPixel(1, 0, qRgb(0, 255, 1));
    canvas.setPixel(0, 1, qRgb(255, 0, 0));
    canvas.setPixel(1, 1, qRgb(255, 0, 0));
    QImage to;
    drawZoomed(canvas, 50, QPoint(0, 0), to, QSize(1, 1), Background);
    QCOMPARE(to.pixel(0, 0), qRgb(128, 128, 1));
}

// A target already large enough is drawn into, not replaced, and only its top-left part
// changes.
void ZoomDrawTest::keepsLargerTarget()
{
    const QImage canvas = patterned(8, 8, 3);
    QImage to(50, 40, QImage::Format_RGB32);
    to.fill(0xFF123456);
    const uchar *bits = to.constBits();
    drawZoomed(canvas, 200, QPoint(0, 0), to, QSize(10, 10), Background);
    QCOMPARE(to.constBits(), bits);
    QCOMPARE(to.size(), QSize(50, 40));
    QCOMPARE(to.pixel(9, 9), canvas.pixel(4, 4));
    QCOMPARE(to.pixel(10, 0), 0xFF123456u);
    QCOMPARE(to.pixel(0, 10), 0xFF123456u);
}

QTEST_GUILESS_MAIN(ZoomDrawTest)
#include "test_display_zoom.moc"
