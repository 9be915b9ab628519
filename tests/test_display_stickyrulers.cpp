// The rulers kept in sight on a scrolled map: the picture's bands drawn again along the
// visible part's edges, nothing at all at the scroll position 0, and the picture untouched.
#include "display/stickyrulers.h"

#include <QPainter>
#include <QtTest>

using namespace tess;

namespace {

// A picture whose every pixel differs: which pixel went where shows.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, (x * 7 + y) % 256));
    return image;
}

QImage shown(const QImage &picture, QPoint topLeft, int band)
{
    QImage screen = picture.copy();
    QPainter painter(&screen);
    paintStickyRulers(painter, picture, topLeft, band);
    return screen;
}

} // namespace

class TestStickyRulers : public QObject {
    Q_OBJECT
private slots:
    void nothingAtTheStart()
    {
        const QImage picture = numbered(100, 80);
        QCOMPARE(shown(picture, QPoint(0, 0), 16), picture);
    }

    void bandsFollowTheView_data()
    {
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("scrolled down") << QPoint(0, 30);
        QTest::newRow("scrolled right") << QPoint(25, 0);
        QTest::newRow("both") << QPoint(25, 30);
    }
    void bandsFollowTheView()
    {
        QFETCH(QPoint, topLeft);
        const int band = 16;
        const QImage picture = numbered(100, 80);
        const QImage before = picture.copy();
        const QImage screen = shown(picture, topLeft, band);
        QCOMPARE(picture, before);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inTop = topLeft.y() > 0 && y >= topLeft.y() && y < topLeft.y() + band;
                const bool inLeft = topLeft.x() > 0 && x >= topLeft.x() && x < topLeft.x() + band;
                const int fromX = inLeft ? x - topLeft.x() : x;
                const int fromY = inTop ? y - topLeft.y() : y;
                if (screen.pixel(x, y) != picture.pixel(fromX, fromY))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    // Scrolled to where the band would lie past the picture's end, nothing is drawn there.
    void noBandPastTheEnd()
    {
        const QImage picture = numbered(40, 40);
        QCOMPARE(shown(picture, QPoint(30, 0), 16), picture);
    }
};

QTEST_GUILESS_MAIN(TestStickyRulers)
#include "test_display_stickyrulers.moc"
