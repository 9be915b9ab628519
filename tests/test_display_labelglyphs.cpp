// The row and column labels rendered once: each label's pixels and bounds are those of
// drawing that label alone with the painter, for several faces and sizes, also when they are
// rendered on a thread of their own; an anti-aliased face gives no glyphs.
#include "display/canvasstyle.h"
#include "display/labelglyphcache.h"
#include "display/labelglyphs.h"
#include "display/printat.h"

#include <QFontMetrics>
#include <QTest>

#include <future>

using namespace tess;

namespace {

struct Drawn {
    std::vector<QPoint> pixels;
    QRect bounds;
};

// Label n drawn by itself in white on black with room all around, read back pixel by pixel.
Drawn drawnAlone(const QFont &font, int n)
{
    const QFontMetrics metrics(font);
    const QString text = labelText(n);
    const int pad = 2 * (metrics.height() + metrics.maxWidth());
    QImage image(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad, QImage::Format_RGB32);
    image.fill(Qt::black);
    PrintAt(image, pad, pad, text, font, 0xFFFFFFFF);
    Drawn drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFF000000) {
                drawn.pixels.emplace_back(x - pad, y - pad);
                drawn.bounds |= QRect(x - pad, y - pad, 1, 1);
            }
    return drawn;
}

QFont face(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

class LabelGlyphsTest : public QObject {
    Q_OBJECT

private slots:
    void everyLabelAsThePainterDrawsIt_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("canvas font") << labelFont();
        QTest::newRow("Gothic 9 px") << face(QStringLiteral("IPAGothic"), 9, false);
        QTest::newRow("Gothic 17 px bold") << face(QStringLiteral("IPAGothic"), 17, true);
        QTest::newRow("proportional 12 px") << face(QStringLiteral("DejaVu Sans"), 12, false);
        QTest::newRow("serif 24 px") << face(QStringLiteral("DejaVu Serif"), 24, false);
        QFont italic = face(QStringLiteral("DejaVu Sans Mono"), 15, false);
        italic.setItalic(true); // leans past its advance
        QTest::newRow("mono 15 px italic") << italic;
    }
    void everyLabelAsThePainterDrawsIt()
    {
        QFETCH(QFont, font);
        const auto glyphs = LabelGlyphs::render(font);
        QVERIFY(glyphs);
        QCOMPARE(glyphs->font(), font);
        QRect united;
        for (int n = 0; n < LabelGlyphs::LabelCount; ++n) {
            const Drawn drawn = drawnAlone(font, n);
            QVERIFY2(!drawn.pixels.empty(), qPrintable(labelText(n)));
            QVERIFY2(glyphs->pixels(n) == drawn.pixels, qPrintable(labelText(n)));
            QCOMPARE(glyphs->bounds(n), drawn.bounds);
            united |= drawn.bounds;
        }
        QCOMPARE(glyphs->unitedBounds(), united);
    }

    void renderedAsideAsHere_data() { everyLabelAsThePainterDrawsIt_data(); }
    void renderedAsideAsHere()
    {
        QFETCH(QFont, font);
        LabelGlyphCache cache(font);
        auto aside = std::async(std::launch::async, [other = cache] { return other.get(); });
        const LabelGlyphCache copy = cache; // shares the rendering under way
        cache.reset();
        const auto here = LabelGlyphs::render(font);
        QVERIFY(here);
        const LabelGlyphs *glyphs = copy.get(); // waits for the other thread if it renders still
        QCOMPARE(aside.get(), glyphs);
        QVERIFY(glyphs);
        QCOMPARE(glyphs->font(), font);
        for (int n = 0; n < LabelGlyphs::LabelCount; ++n) {
            QVERIFY2(glyphs->pixels(n) == here->pixels(n), qPrintable(labelText(n)));
            QCOMPARE(glyphs->bounds(n), here->bounds(n));
        }
        QCOMPARE(glyphs->unitedBounds(), here->unitedBounds());
    }

    void antialiasedFaceGivesNoGlyphs()
    {
        QFont font = face(QStringLiteral("DejaVu Serif"), 24, false);
        font.setStyleStrategy(QFont::PreferAntialias);
        QVERIFY(!LabelGlyphs::render(font));
    }
};

QTEST_MAIN(LabelGlyphsTest)
#include "test_display_labelglyphs.moc"
