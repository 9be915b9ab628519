// The map settings dialog's decisions without a window: the OK sequence, the size checks, what
// the boxes and lists show, and the preview tiles.

#include "editing/mapsettings.h"
#include "core/texts.h"
#include "fakeeditor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

using namespace tess;
using tess::testing::Editor;

namespace {

// An open 30 x 20 map with names, settings and sheet names that OK must not disturb.
void openMap(Editor &e, qint32 mode = ModeEdit)
{
    // Slot 1 becomes the one open map before current() is asked for it, so the data filled in
    // below belongs to the map OK will change.
    e.table->mapCount = 1;
    e.table->currentMap = 1;
    MapData &m = e.table->current().data;
    m.Yoko = 30;
    m.Tate = 20;
    m.NowFloor = 2;
    m.MaxFloor = 3;
    // Each name carries its own index and list letter, so a name stored at the wrong index or in
    // the wrong list fails a comparison.
    for (int i = 0; i < NameCount; ++i) {
        m.FloorName[i] = QStringLiteral("f%1").arg(i);
        m.WallName[i] = QStringLiteral("w%1").arg(i);
    }
    // The settings become 10, 11, 12 and so on, all different, so a shifted or overwritten one is
    // noticed.
    for (int i = 0; i < SettingCount; ++i)
        m.Setting[i] = quint8(10 + i);
    // Setting 0 starts at 0 because entriesOf ticks the box: a stored 1 is then a visible change.
    m.Setting[0] = 0;
    m.FloorFileName = QStringLiteral("old_floor.bmp");
    m.WallFileName = QStringLiteral("old_wall.bmp");
    e.app.mode = mode;
}

// What the user typed and chose when pressing OK. Names, files and tick differ from what openMap
// stores, so a test can tell a stored value from an untouched one. The sizes are doubles so that
// fractions, infinity and NaN can be passed as well.
SettingsEntries entriesOf(double width, double height)
{
    SettingsEntries s;
    s.width = width;
    s.height = height;
    for (int i = 0; i < KindsOffered; ++i) {
        s.floorNames << QStringLiteral("床%1").arg(i);
        s.wallNames << QStringLiteral("壁%1").arg(i);
    }
    s.checkState = Qt::Checked;
    s.floorFile = QStringLiteral("new_floor.bmp");
    s.wallFile = QStringLiteral("new_wall.bmp");
    return s;
}

// Works on a copy of the window's log and drops the message entries, leaving the routines in the
// order they ran. The log itself stays whole, so messages() can still be checked afterwards.
QStringList routinesRun(const Editor &e)
{
    QStringList calls = e.window.log;
    calls.removeIf([](const QString &c) { return c.startsWith(QLatin1String("message:")); });
    return calls;
}

// A sheet row whose tile t is filled with colour 0xFF000000 | (t + 1) * 0x010203.
QImage numberedSheet(int width, int height)
{
    QImage sheet(width, height, QImage::Format_RGB32);
    // Integer division turns a pixel column into its tile number: x = 20 is in tile 1 and gets 2 *
    // 0x010203 = 0x020406. The colour is the same down the whole height.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            sheet.setPixel(x, y, 0xFF000000u | quint32((x / CellPx + 1) * 0x010203));
    return sheet;
}

// Must stay the same formula as in numberedSheet. The top byte is set because pixel() reports an
// RGB32 image as fully opaque.
QRgb tileColour(int tile)
{
    return 0xFF000000u | quint32((tile + 1) * 0x010203);
}

} // namespace

// Qt Test runs each slot once per row of the _data slot with the same name plus "_data", and once
// if there is none. Each test builds its own Editor, so no row sees what another stored.
class MapSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void okStoresAndRunsRoutinesInOrder_data();
    void okStoresAndRunsRoutinesInOrder();
    void sizeChecks_data();
    void sizeChecks();
    void sheetFailureKeepsWhatWasStored_data();
    void sheetFailureKeepsWhatWasStored();
    void largeSteps_data();
    void largeSteps();
    void compassSwitchStates_data();
    void compassSwitchStates();
    void boxesShowTheMap();
    void sheetListSelection_data();
    void sheetListSelection();
    void sheetFilesOfADirectory();
    void previewTiles();
};

void MapSettingsTest::okStoresAndRunsRoutinesInOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("calls");
    // The last entry follows from the 10 x 14 size the test enters: a quarter of each side with
    // halves going to even, so 2.5 gives 2 and 3.5 gives 4.
    const QStringList normal{"InitSetting", "SetPalet", "SetPosition", "DrawLevel", "setLargeSteps(2,4)"};
    QTest::newRow("edit") << int(ModeEdit) << normal;
    QTest::newRow("edge lock") << int(ModeEdgeLock) << normal;
    QTest::newRow("double view ends with the view refresh") << int(ModeDoubleView)
                                                            << (QStringList(normal) << "SetView");
}

void MapSettingsTest::okStoresAndRunsRoutinesInOrder()
{
    QFETCH(int, mode);
    QFETCH(QStringList, calls);
    Editor e;
    openMap(e, mode);
    // A copy, not a reference: applySettings changes the slot in place, and the checks below need
    // the old values.
    const MapSlot before = e.table->current();

    QVERIFY(applySettings(e.ctx, entriesOf(10, 14)));

    QCOMPARE(routinesRun(e), calls);
    QVERIFY(e.window.messages().isEmpty());
    const MapData &m = e.table->current().data;
    QCOMPARE(m.Yoko, quint8(10));
    QCOMPARE(m.Tate, quint8(14));
    for (int i = 0; i < KindsOffered; ++i) {
        QCOMPARE(m.FloorName[i], QStringLiteral("床%1").arg(i));
        QCOMPARE(m.WallName[i], QStringLiteral("壁%1").arg(i));
    }
    for (int i = KindsOffered; i < NameCount; ++i) { // carried, never shown
        QCOMPARE(m.FloorName[i], before.data.FloorName[i]);
        QCOMPARE(m.WallName[i], before.data.WallName[i]);
    }
    // The tick is stored as 1, not as the number behind Qt::Checked, which is 2.
    QCOMPARE(m.Setting[0], quint8(1));
    for (int i = 1; i < SettingCount; ++i)
        QCOMPARE(m.Setting[i], before.data.Setting[i]);
    QCOMPARE(m.FloorFileName, QStringLiteral("new_floor.bmp"));
    QCOMPARE(m.WallFileName, QStringLiteral("new_wall.bmp"));
    QCOMPARE(m.NowFloor, before.data.NowFloor);
    QCOMPARE(m.MaxFloor, before.data.MaxFloor);
    // The new name must reach the window's sheet holder too, not just the map's own field checked
    // above.
    QCOMPARE(e.window.floorSheet, QStringLiteral("new_floor.bmp"));
    QCOMPARE(e.app.mode, mode);
}

void MapSettingsTest::sizeChecks_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("cols"); // after OK; the map starts at 30 x 20
    QTest::addColumn<int>("rows");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Both limits are themselves allowed: 5 is the smallest side and 100 the largest.
    QTest::newRow("limits") << 5.0 << 100.0 << true << 5 << 100;
    QTest::newRow("99.5 rounds up to 100") << 99.5 << 99.5 << true << 100 << 100;
    // 5.5 goes up to 6 and 6.5 goes down to 6. Rounding halves upwards would give 7 rows.
    QTest::newRow("halves to even") << 5.5 << 6.5 << true << 6 << 6;
    // Rounding first would turn 4.6 into 5 and let it through, so the limits have to be applied to
    // the number as typed.
    QTest::newRow("4.6 is below 5 before rounding") << 4.6 << 20.0 << false << 30 << 20;
    QTest::newRow("100.4 is above 100 before rounding") << 100.4 << 20.0 << false << 30 << 20;
    QTest::newRow("empty box reads 0") << 0.0 << 20.0 << false << 30 << 20;
    QTest::newRow("negative") << -10.0 << 20.0 << false << 30 << 20;
    // Comparisons with NaN are false, so a check written as "below 5 or above 100" would accept
    // it. The test for the range has to be one that NaN fails.
    QTest::newRow("not a number") << nan << 20.0 << false << 30 << 20;
    QTest::newRow("huge exponent") << inf << 20.0 << false << 30 << 20;
    // The width is stored before the height is looked at, so a refused OK can still change the
    // map: 30 x 20 becomes 20 x 20 here.
    QTest::newRow("bad height keeps the new width") << 20.0 << 4.0 << false << 20 << 20;
    QTest::newRow("height 100.4") << 50.0 << 100.4 << false << 50 << 20;
    QTest::newRow("height infinite") << 50.0 << inf << false << 50 << 20;
}

void MapSettingsTest::sizeChecks()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, accepted);
    QFETCH(int, cols);
    QFETCH(int, rows);
    Editor e;
    openMap(e);

    QCOMPARE(applySettings(e.ctx, entriesOf(width, height)), accepted);

    const MapData &m = e.table->current().data;
    QCOMPARE(int(m.Yoko), cols);
    QCOMPARE(int(m.Tate), rows);
    if (accepted) {
        QVERIFY(e.window.messages().isEmpty());
        return;
    }
    // Exactly one message, whichever of the two sides is refused.
    QCOMPARE(e.window.messages(), QStringList{"message:" + texts::badMapSize()});
    QVERIFY(routinesRun(e).isEmpty());
    // Nothing after the sizes is stored.
    QCOMPARE(m.FloorName[0], QStringLiteral("f0"));
    QCOMPARE(m.Setting[0], quint8(0));
    QCOMPARE(m.FloorFileName, QStringLiteral("old_floor.bmp"));
}

void MapSettingsTest::sheetFailureKeepsWhatWasStored_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("wallHolder"); // what the main window's holders hold afterwards
    QTest::addColumn<QString>("floorHolder");
    // The wall sheet is loaded first, so when it fails the floor sheet is not tried and both
    // holders keep their old pictures.
    QTest::newRow("wall sheet") << "new_wall.bmp" << "old_wall.bmp" << "old_floor.bmp";
    QTest::newRow("floor sheet, after the new wall sheet") << "new_floor.bmp" << "new_wall.bmp"
                                                           << "old_floor.bmp";
}

void MapSettingsTest::sheetFailureKeepsWhatWasStored()
{
    QFETCH(QString, broken);
    QFETCH(QString, wallHolder);
    QFETCH(QString, floorHolder);
    Editor e;
    openMap(e);
    // The holders start with the old names, so that "kept" and "replaced" can be told apart after
    // the failure.
    e.window.wallSheet = QStringLiteral("old_wall.bmp");
    e.window.floorSheet = QStringLiteral("old_floor.bmp");
    e.window.brokenSheets << broken;

    QVERIFY(!applySettings(e.ctx, entriesOf(12, 13)));

    // A sheet that cannot be loaded is reported with the same text as a bad size.
    QCOMPARE(e.window.messages(), QStringList{"message:" + texts::badMapSize()});
    // InitSetting has already run when the loading fails; SetPalet and the routines after it in
    // the normal order are left out.
    QCOMPARE(routinesRun(e), QStringList{"InitSetting"});
    const MapData &m = e.table->current().data;
    QCOMPARE(m.Yoko, quint8(12));
    QCOMPARE(m.Tate, quint8(13));
    QCOMPARE(m.WallName[15], QStringLiteral("壁15"));
    QCOMPARE(m.Setting[0], quint8(1));
    // Nothing is rolled back. Both new file names stay in the map even for the sheet that failed,
    // so the map and the window's holders can name different sheets afterwards.
    QCOMPARE(m.FloorFileName, QStringLiteral("new_floor.bmp"));
    QCOMPARE(m.WallFileName, QStringLiteral("new_wall.bmp"));
    QCOMPARE(e.window.wallSheet, wallHolder);
    QCOMPARE(e.window.floorSheet, floorHolder);
}

void MapSettingsTest::largeSteps_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("steps");
    // Each step is a quarter of the side, rounded with halves to even: 5 / 4 = 1.25 gives 1, and
    // 100 / 4 gives 25.
    QTest::newRow("5 and 100") << 5.0 << 100.0 << "setLargeSteps(1,25)";
    // Two ties that go opposite ways: 1.5 goes up to 2 and 2.5 goes down to 2.
    QTest::newRow("6 and 10") << 6.0 << 10.0 << "setLargeSteps(2,2)";
    QTest::newRow("14 and 5") << 14.0 << 5.0 << "setLargeSteps(4,1)";
    // 13.5 is first rounded to 14, and 14 / 4 = 3.5 gives 4. Taking a quarter of the typed 13.5
    // would give 3.375 and so 3.
    QTest::newRow("of the rounded size: 9.6 is 10") << 9.6 << 13.5 << "setLargeSteps(2,4)";
}

void MapSettingsTest::largeSteps()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, steps);
    Editor e;
    openMap(e);
    QVERIFY(applySettings(e.ctx, entriesOf(width, height)));
    // The step call is last only because openMap uses the edit mode here; in double view SetView
    // follows it.
    QCOMPARE(routinesRun(e).last(), steps);
}

void MapSettingsTest::compassSwitchStates_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");       // Qt::CheckState
    QTest::addColumn<int>("keptAs");      // stored back when the box is left alone
    QTest::addColumn<int>("afterClick");  // the state one click gives
    QTest::newRow("0 clear") << 0 << int(Qt::Unchecked) << 0 << int(Qt::Checked);
    QTest::newRow("1 ticked") << 1 << int(Qt::Checked) << 1 << int(Qt::Unchecked);
    QTest::newRow("2 greyed") << 2 << int(Qt::PartiallyChecked) << 2 << int(Qt::Checked);
    // The greyed state stands for every value above 1 in these rows, so it cannot tell 3 from 255.
    // That is why settingOf is also given the stored value and hands it back while the box is
    // untouched.
    QTest::newRow("3 greyed, kept") << 3 << int(Qt::PartiallyChecked) << 3 << int(Qt::Checked);
    QTest::newRow("255 greyed, kept") << 255 << int(Qt::PartiallyChecked) << 255 << int(Qt::Checked);
}

void MapSettingsTest::compassSwitchStates()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, keptAs);
    QFETCH(int, afterClick);
    const auto state = checkStateOf(quint8(stored));
    QCOMPARE(int(state), shown);
    QCOMPARE(int(settingOf(state, quint8(stored))), keptAs);
    const auto clicked = clickedCheckState(state);
    QCOMPARE(int(clicked), afterClick);
    // A click stores 0 or 1 whatever was stored before.
    QCOMPARE(int(settingOf(clicked, quint8(stored))), afterClick == Qt::Checked ? 1 : 0);
    // A second click goes to the other plain state, not back to grey. A stored 3 becomes 1 after
    // one click and 0 after two.
    QCOMPARE(int(settingOf(clickedCheckState(clicked), quint8(stored))), afterClick == Qt::Checked ? 0 : 1);
}

void MapSettingsTest::boxesShowTheMap()
{
    Editor e;
    openMap(e);
    MapData &m = e.table->current().data;
    m.Yoko = 7;
    m.Tate = 100;
    // A setting of 2 must show as the greyed box, the state that is neither ticked nor clear.
    m.Setting[0] = 2;
    const SettingsView v = settingsViewOf(m, e.app);
    QCOMPARE(v.width, QStringLiteral("7"));
    QCOMPARE(v.height, QStringLiteral("100"));
    // The map holds NameCount names of each sort, but the view offers just the first 16.
    QCOMPARE(v.floorNames.size(), 16);
    QCOMPARE(v.wallNames.size(), 16);
    QCOMPARE(v.floorNames.first(), QStringLiteral("f0"));
    QCOMPARE(v.floorNames.last(), QStringLiteral("f15"));
    QCOMPARE(v.wallNames.first(), QStringLiteral("w0")); // wall box 0 names wall kind 1
    QCOMPARE(v.wallNames.last(), QStringLiteral("w15"));
    QCOMPARE(v.checkState, Qt::PartiallyChecked);
}

void MapSettingsTest::sheetListSelection_data()
{
    QTest::addColumn<QStringList>("listing");
    QTest::addColumn<QString>("mapSheet");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");
    // Deliberately not in alphabetical order: the entries are expected in the order of the
    // listing, and the selected index counts in that order.
    const QStringList listing{"stone.bmp", "standard.bmp", "cave.bmp"};
    QTest::newRow("in the listing") << listing << "standard.bmp" << listing << 1;
    QTest::newRow("first") << listing << "stone.bmp" << listing << 0;
    // The three listed files take indexes 0 to 2, so the added name is selected at 3.
    QTest::newRow("missing: added and kept")
        << listing << "gone.bmp" << (QStringList(listing) << "gone.bmp") << 3;
    QTest::newRow("case differs: a different file here")
        << listing << "Stone.BMP" << (QStringList(listing) << "Stone.BMP") << 3;
    // An empty name is not added as an entry, and -1 marks that no row is selected.
    QTest::newRow("empty name selects nothing") << listing << "" << listing << -1;
    QTest::newRow("empty directory") << QStringList{} << "standard.bmp" << QStringList{"standard.bmp"} << 0;
}

void MapSettingsTest::sheetListSelection()
{
    QFETCH(QStringList, listing);
    QFETCH(QString, mapSheet);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    const SheetList list = sheetListFor(listing, mapSheet);
    QCOMPARE(list.entries, entries);
    QCOMPARE(list.selected, selected);
}

void MapSettingsTest::sheetFilesOfADirectory()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    QDir dir(program.path());
    // One call makes both the floor directory and, inside it, a directory called sub.bmp. Its name
    // fits the pattern, but it is no file and must not be listed.
    QVERIFY(dir.mkpath(QStringLiteral("floor/sub.bmp")));
    // B.BMP shows that the ending is matched whatever its case, and c.bmp.txt that ".bmp" has to
    // be at the very end.
    for (const char *name : {"a.bmp", "B.BMP", "notes.txt", "c.bmp.txt", "d.bmp"}) {
        QFile f(dir.filePath(QStringLiteral("floor/") + QLatin1String(name)));
        // Opening for writing is what creates the file; it stays empty, so the listing goes by
        // name and not by content.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QStringList files = listSheetFiles(program.path(), QStringLiteral("floor"));
    // Sorted so that the test does not depend on the listing's order. The sort is case-sensitive,
    // which puts B.BMP before a.bmp.
    files.sort();
    QCOMPARE(files, (QStringList{"B.BMP", "a.bmp", "d.bmp"}));
    // The wall directory was not created: a missing directory gives an empty list.
    QVERIFY(listSheetFiles(program.path(), QStringLiteral("wall")).isEmpty());
}

void MapSettingsTest::previewTiles()
{
    const QRgb face = 0xFFF0F0F0u;
    // Sixteen tiles at a spacing of 24 pixels: the last starts at 360 and ends at 375, inside the
    // height of 377.
    QImage strip(25, 377, QImage::Format_RGB32);
    strip.fill(face);

    // The wall preview starts one tile in: tile i shows wall kind i + 1.
    copyPreviewTiles(strip, numberedSheet(272, 64), 16, WallPreviewFirstX);
    // The sheet is 272 pixels wide, which is 17 tiles, so the sixteenth preview tile can still
    // take tile 16. Opposite corners are probed to catch a tile that is shifted or too small.
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(strip.pixel(0, 24 * i), tileColour(i + 1));
        QCOMPARE(strip.pixel(15, 24 * i + 15), tileColour(i + 1));
        QCOMPARE(strip.pixel(16, 24 * i), face);         // right of the tile
        QCOMPARE(strip.pixel(0, 24 * i + 16), face);     // the gap below it
    }

    // A narrower floor sheet (6.5 tiles) replaces tiles 0..5 and leaves the rest as they were.
    copyPreviewTiles(strip, numberedSheet(104, 16), 16, FloorPreviewFirstX);
    // Floors start at the sheet's first tile, so preview tile i shows tile i, without the wall's
    // offset of one.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(strip.pixel(8, 24 * i + 8), tileColour(i));
    // The sheet's pixels 96 to 103 are only the left half of tile 6, so the middle of that preview
    // tile, like those after it, still has the wall colour from the first copy.
    for (int i = 6; i < 16; ++i)
        QCOMPARE(strip.pixel(8, 24 * i + 8), tileColour(i + 1));

    // No picture at all changes nothing.
    const QImage kept = strip;
    copyPreviewTiles(strip, QImage(), 16, FloorPreviewFirstX);
    QCOMPARE(strip, kept);
}

QTEST_MAIN(MapSettingsTest)
#include "test_editing_mapsettings.moc"
