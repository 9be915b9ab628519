// Block transfers and the 2x enlargement, checked pixel by pixel against plain per-pixel
// references on pictures with a distinct value in every pixel.
#include "display/blit.h"
#include "display/enlarge.h"

#include <QRandomGenerator>
#include <QTest>

using namespace tess;

namespace {

// Checks the block transfers and the 2x enlargement against slow loops that decide each pixel
// separately. Pictures come from a seeded random generator, so a run repeats exactly, and
// different seeds keep target and source unlike each other. The transfer tests give the same
// canvas to the function under test and to the reference, then compare whole images, which also
// catches writes outside the block. Qt Test runs each function ending in _data first and then its
// test once per row, so column names and types must match what QFETCH asks for.
QImage patterned(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xFF000000 | (random.generate() & 0xFFFFFF));
    return image;
}

// The first three take the same arguments and share one loop in clippedTransfers(); OrAnd needs a
// second source row, passed to the reference as imageY.
enum class Op { Copy, Or, And, OrAnd };

// The pixel rule of each transfer, applied where the target pixel and every source pixel it
// reads exist. Copy, OR and AND read the source at (sx, sy); the masked transfer ORs the mask
// at (sx, sy) and then ANDs the image at (sx, imageY).
QImage reference(QImage dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h,
                 const QRect &clip, Op op, int imageY = 0)
{
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QPoint to(dx + x, dy + y);
            const QPoint from(sx + x, sy + y);
            const QPoint image(sx + x, imageY + y);
            // Each pixel is tested by itself instead of trimming the block first, so the reference
            // shares no clipping arithmetic with a fast transfer. With dx = -8, x = 0 to 7 are
            // skipped and target column 0 receives source column sx + 8.
            if (!dst.rect().contains(to) || !clip.contains(to) || !src.rect().contains(from))
                continue;
            // A row whose mask exists but whose image row does not leaves the target as it was;
            // the OR is not applied alone.
            if (op == Op::OrAnd && !src.rect().contains(image))
                continue;
            const QRgb a = dst.pixel(to);
            const QRgb b = src.pixel(from);
            switch (op) {
            case Op::Copy: dst.setPixel(to, b); break;
            case Op::Or: dst.setPixel(to, a | b); break;
            case Op::And: dst.setPixel(to, a & b); break;
            case Op::OrAnd: dst.setPixel(to, (a | b) & src.pixel(image)); break;
            }
        }
    }
    // The picture was passed by value, so the caller's canvas keeps its pixels and can serve the
    // next comparison.
    return dst;
}

} // namespace

class BlitTest : public QObject {
    Q_OBJECT

private slots:
    void clippedTransfers_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("sx");
        QTest::addColumn<int>("sy");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QRect>("clip");
        // The size of the canvas in clippedTransfers(), so this clip cuts nothing that the canvas
        // edges do not cut already.
        const QRect all(0, 0, 40, 30);
        QTest::newRow("inside") << 5 << 6 << 3 << 2 << 16 << 16 << all;
        QTest::newRow("odd width, vector tail") << 1 << 1 << 0 << 0 << 7 << 3 << all;
        QTest::newRow("half off the left") << -8 << 4 << 0 << 0 << 16 << 16 << all;
        QTest::newRow("half off the top") << 4 << -8 << 0 << 0 << 16 << 16 << all;
        QTest::newRow("half off the right") << 32 << 4 << 0 << 0 << 16 << 16 << all;
        QTest::newRow("half off the bottom") << 4 << 22 << 0 << 0 << 16 << 16 << all;
        QTest::newRow("wholly outside") << 50 << 4 << 0 << 0 << 16 << 16 << all;
        // The sheet is 30 wide, so only source columns 20 to 29 exist and target columns 2 to 11
        // change.
        QTest::newRow("source past its right edge") << 2 << 2 << 20 << 0 << 16 << 8 << all;
        // The first source pixel that exists, (0, 0), must land on (15, 13): skipped source pixels
        // shift the target start by the same amount.
        QTest::newRow("source before its origin") << 10 << 10 << -5 << -3 << 16 << 16 << all;
        QTest::newRow("larger than both") << -3 << -3 << 0 << 0 << 100 << 100 << all;
        // Only columns 7 to 15 and rows 5 to 8 may change.
        QTest::newRow("clip rectangle") << 0 << 0 << 0 << 0 << 30 << 20 << QRect(7, 5, 9, 4);
        QTest::newRow("empty block") << 3 << 3 << 0 << 0 << 0 << 5 << all;
    }
    void clippedTransfers()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, sx);
        QFETCH(int, sy);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QRect, clip);
        const QImage canvas = patterned(40, 30, 1);
        const QImage sheet = patterned(30, 20, 2);
        for (Op op : {Op::Copy, Op::Or, Op::And}) {
            // A new copy for each operation, so that no result builds on the one before.
            QImage got = canvas;
            if (op == Op::Copy)
                copyBlock(got, dx, dy, sheet, sx, sy, w, h, clip);
            else if (op == Op::Or)
                orBlock(got, dx, dy, sheet, sx, sy, w, h, clip);
            else
                andBlock(got, dx, dy, sheet, sx, sy, w, h, clip);
            QCOMPARE(got, reference(canvas, dx, dy, sheet, sx, sy, w, h, clip, op));
        }
        // The masked transfer with its two source rows apart either way: the image row above
        // or below the mask row, and the mask row above or below the image row, so that each
        // of them in turn crosses the sheet's top or bottom first.
        for (int apart : {-6, 6}) {
            // With sy = 2 and the mask unmoved, apart = -6 puts the image at row -4 and loses the
            // first four rows; apart = 6 puts it at row 8, and the last four of 16 rows pass the
            // end of the 20-row sheet.
            for (bool maskMoved : {false, true}) {
                const int maskY = maskMoved ? sy + apart : sy;
                const int imageY = maskMoved ? sy : sy + apart;
                QImage got = canvas;
                orAndBlock(got, dx, dy, sheet, sx, maskY, imageY, w, h, clip);
                QCOMPARE(got, reference(canvas, dx, dy, sheet, sx, maskY, w, h, clip, Op::OrAnd, imageY));
            }
        }
    }

    void orAndEqualsOrThenAnd_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("inside") << 9 << 3;
        QTest::newRow("off the top left") << -8 << -5;
        QTest::newRow("off the bottom right") << 30 << 25;
    }
    void orAndEqualsOrThenAnd()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        const QImage canvas = patterned(40, 30, 3);
        // Large enough to hold both source blocks whole, the mask ending exactly at row 63. The
        // two ways agree only then: with an image row off the sheet, two passes would still OR the
        // mask in.
        const QImage sheet = patterned(48, 64, 4);
        QImage twoPasses = canvas;
        orBlock(twoPasses, dx, dy, sheet, 16, 48, 16, 16);
        andBlock(twoPasses, dx, dy, sheet, 16, 16, 16, 16);
        QImage onePass = canvas;
        orAndBlock(onePass, dx, dy, sheet, 16, 48, 16, 16, 16, onePass.rect());
        QCOMPARE(onePass, twoPasses);
        // Guards against an empty success, where both ways leave the canvas untouched and so
        // compare equal.
        QVERIFY(onePass != canvas);
    }

    void otherDepthsAreLeftAlone()
    {
        QImage canvas = patterned(20, 20, 5);
        const QImage before = canvas;
        const QImage indexed = patterned(20, 20, 6).convertToFormat(QImage::Format_Indexed8);
        copyBlock(canvas, 0, 0, indexed, 0, 0, 16, 16);
        QCOMPARE(canvas, before);
        QImage nothing;
        orBlock(nothing, 0, 0, before, 0, 0, 16, 16); // must not crash
        QVERIFY(nothing.isNull());
    }

    void blockInsideTable()
    {
        // Left unfilled, as the expected answers follow from the 100 x 16 size alone.
        const QImage sheet(100, 16, QImage::Format_RGB32);
        QVERIFY(blockInside(sheet, 80, 0, 16, 16));
        // 84 + 16 = 100 touches the right edge exactly and still counts as inside.
        QVERIFY(blockInside(sheet, 84, 0, 16, 16));
        QVERIFY(!blockInside(sheet, 96, 0, 16, 16));
        QVERIFY(!blockInside(sheet, 0, 1, 16, 16));
        QVERIFY(!blockInside(sheet, -1, 0, 16, 16));
        QVERIFY(!blockInside(QImage(), 0, 0, 16, 16));
    }

    void enlargement_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("even, vector rows") << QSize(64, 48);
        QTest::newRow("odd both ways") << QSize(37, 23);
        QTest::newRow("one row") << QSize(13, 1);
        QTest::newRow("one column") << QSize(1, 9);
        QTest::newRow("one pixel") << QSize(1, 1);
        QTest::newRow("a 5 x 5 map doubled") << QSize(224, 224);
    }
    void enlargement()
    {
        QFETCH(QSize, size);
        // The enlargement works in place, so the expected pixels need this separate copy.
        const QImage before = patterned(size.width(), size.height(), 7);
        QImage canvas = before;
        enlarge2x(canvas);
        QCOMPARE(canvas.size(), before.size());
        // The canvas keeps its size, so only the top-left quarter survives: at width 64 source
        // columns 0 to 31 are shown. At width 37 the last column, 36, shows source column 18 once
        // instead of twice.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(canvas.pixel(x, y), before.pixel(x / 2, y / 2));
    }

    // Drawn into another picture: the pixels of enlarging in place a canvas of the target's
    // size that holds the source at its top-left over background, whatever the two sizes.
    void enlargementInto_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("exactly double") << QSize(64, 48) << QSize(128, 96);
        QTest::newRow("odd source, exactly double") << QSize(37, 23) << QSize(74, 46);
        // The doubled source covers 40 x 20, leaving columns 40 to 46 and rows 20 to 28 as
        // background.
        QTest::newRow("target past the doubled source") << QSize(20, 10) << QSize(47, 29);
        QTest::newRow("target smaller, odd") << QSize(40, 30) << QSize(33, 17);
        QTest::newRow("same size") << QSize(24, 24) << QSize(24, 24);
        QTest::newRow("empty source") << QSize(0, 0) << QSize(9, 5);
    }
    void enlargementInto()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        const QRgb background = 0xFF123456;
        const QImage source = from.isEmpty() ? QImage() : patterned(from.width(), from.height(), 5);
        QImage expected(to, QImage::Format_RGB32);
        expected.fill(background);
        for (int y = 0; y < std::min(from.height(), to.height()); ++y)
            for (int x = 0; x < std::min(from.width(), to.width()); ++x)
                expected.setPixel(x, y, source.pixel(x, y));
        // The expected picture relies on enlarge2x(), which enlargement() checks by pixel on its
        // own.
        enlarge2x(expected);

        QImage target = patterned(to.width(), to.height(), 6); // kept memory, old drawing
        // constBits() does not detach the image, so the address can be compared afterwards to show
        // that a target of the right size was drawn into without reallocation.
        const uchar *memory = target.constBits();
        enlarge2xInto(source, target, to, background);
        QCOMPARE(target, expected);
        QCOMPARE(target.constBits(), memory);
        // A null target has no memory to keep, so the call must create the picture itself.
        QImage fresh;
        enlarge2xInto(source, fresh, to, background);
        QCOMPARE(fresh, expected);
    }

    void enlargementOfAnotherFormat()
    {
        QImage canvas = patterned(10, 10, 8).convertToFormat(QImage::Format_ARGB32);
        // The pattern is fully opaque, so converting between the two formats keeps its colours.
        const QImage before = canvas.convertToFormat(QImage::Format_RGB32);
        enlarge2x(canvas);
        QCOMPARE(canvas.format(), QImage::Format_RGB32);
        QCOMPARE(canvas.pixel(9, 9), before.pixel(4, 4));
    }
};

// Supplies main() and the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(BlitTest)
#include "test_display_blit.moc"
