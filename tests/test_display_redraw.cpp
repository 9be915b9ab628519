// A second full redraw is known to repeat the first exactly when nothing it draws from has
// changed and the canvas is untouched since; any change anywhere makes it draw again.
#include "display/redrawrecord.h"
#include "display/renderer.h"

#include "display_fixture.h"

#include <QtTest>

#include <functional>

using namespace tess;
using namespace tess::fixture;

namespace {

struct Scene {
    std::unique_ptr<MapSlot> slot = map(6, 7);
    TileSheets tiles = sheets();
    CanvasStyle look = style();
    QImage canvas = canvasFor(*slot);
    int level = 0;

    Scene() { slot->levels[0].notes.insert(noteKey(4, 4), {QStringLiteral("T"), QStringLiteral("a trap")}); }
};

using Change = std::function<void(Scene &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class RedrawRecordTest : public QObject {
    Q_OBJECT
private slots:
    void repeatsOnlyWhenNothingChanged_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("repeats");
        QTest::newRow("nothing") << Change([](Scene &) {}) << true;
        QTest::newRow("a canvas pixel") << Change([](Scene &s) { s.canvas.setPixel(3, 3, 0xFF00FF00); }) << false;
        QTest::newRow("the canvas cleared") << Change([](Scene &s) { s.canvas.fill(s.look.background); }) << false;
        QTest::newRow("a floor cell") << Change([](Scene &s) { s.slot->levels[0].floorGrid[2][2] ^= 1; }) << false;
        QTest::newRow("a wall edge") << Change([](Scene &s) { s.slot->levels[0].hWallGrid[6][0] = 3; }) << false;
        QTest::newRow("another level") << Change([](Scene &s) { s.level = 1; }) << false;
        QTest::newRow("the record") << Change([](Scene &s) { s.slot->data.Yoko = 6; }) << false;
        QTest::newRow("another sheet") << Change([](Scene &s) { s.tiles.floor = floorSheet(128); }) << false;
        QTest::newRow("the text colour") << Change([](Scene &s) { s.look.text = 0xFF0000FF; }) << false;
        QTest::newRow("a note added") << Change([](Scene &s) { s.slot->levels[0].notes.insert(noteKey(1, 2), {}); }) << false;
        QTest::newRow("a marker changed") << Change([](Scene &s) {
            s.slot->levels[0].notes[noteKey(1, 2)].marker = QStringLiteral("K");
        }) << false;
        // A note's text is shown only in a tooltip, and a note of another level not at all.
        QTest::newRow("a note's text") << Change([](Scene &s) {
            s.slot->levels[0].notes[noteKey(4, 4)].text = QStringLiteral("changed");
        }) << true;
        QTest::newRow("a note on another level") << Change([](Scene &s) {
            s.slot->levels[1].notes.insert(noteKey(1, 1), {QStringLiteral("K"), {}});
        }) << true;
        QTest::newRow("a stroke") << Change([](Scene &s) {
            paintAround(s.canvas, s.tiles, *s.slot, 0, 2, 2, s.look);
        }) << false;
    }
    void repeatsOnlyWhenNothingChanged()
    {
        QFETCH(Change, change);
        QFETCH(bool, repeats);
        Scene s;
        FullRedrawRecord record;
        QVERIFY(!record.wouldRepeat(s.canvas, s.tiles, *s.slot, s.level, s.look)); // nothing drawn yet
        paintLevel(s.canvas, s.tiles, *s.slot, s.level, s.look);
        record.drawn(s.canvas, s.tiles, *s.slot, s.level, s.look);
        change(s);
        QCOMPARE(record.wouldRepeat(s.canvas, s.tiles, *s.slot, s.level, s.look), repeats);
        if (repeats) { // and leaving the redraw out indeed leaves the pixels of a fresh one
            QImage fresh = canvasFor(*s.slot);
            paintLevel(fresh, s.tiles, *s.slot, s.level, s.look);
            QCOMPARE(s.canvas, fresh);
        }
    }
};

QTEST_MAIN(RedrawRecordTest)
#include "test_display_redraw.moc"
