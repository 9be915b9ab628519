// The map settings dialog driven as a user drives it, offscreen, beside a stand-in main window
// whose InitSetting really loads the sheets of a temporary program directory.

#include "core/rounding.h"
#include "core/texts.h"
#include "app/mapsettingsdialog.h"
#include "display/tilesheets.h"
#include "fakeeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;
using tess::testing::FakeEditor;

namespace {

// Tile t of a drawn sheet is one colour, different for every sheet (seed) and tile.
QRgb tileColour(int seed, int tile)
{
    // Red carries the seed and blue the tile: seed 2, tile 3 gives 0xFF02001C. The + 1 keeps blue
    // above zero for tile 0, and the last wall tile, 16, gives 17 * 7 = 119, so the value never
    // spills into green.
    return 0xFF000000u | quint32(seed << 16) | quint32((tile + 1) * 7);
}

// The colour depends on x alone, so a sheet is a row of vertical bands and a tile reads the same
// at any height. A test can therefore tell from one pixel which sheet and which tile it is looking
// at.
QImage drawnSheet(int seed, int width, int height)
{
    QImage sheet(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            sheet.setPixel(x, y, tileColour(seed, x / CellPx));
    return sheet;
}

// The main window's routines: the log of the fake, with InitSetting loading real pictures
// into the main window's holders, as the main window does.
class SheetLoadingEditor : public FakeEditor {
public:
    // Table and sheets are kept by reference, so both must outlive this object. Fixture declares
    // them before it for that reason.
    SheetLoadingEditor(MapTable &table, TileSheets &sheets, QString programDir)
        : FakeEditor(table), m_table(table), m_sheets(sheets), m_dir(std::move(programDir))
    {
    }
    bool InitSetting() override
    {
        // Logged before the load is tried, so a load that fails still leaves its entry;
        // failedSheetKeepsTheDialogOpen relies on that.
        log << QStringLiteral("InitSetting");
        // The current map is looked up at call time, so the file names that OK has just written
        // are the ones loaded.
        return loadTileSheets(m_dir, m_table.current().data, m_sheets);
    }

private:
    MapTable &m_table;
    TileSheets &m_sheets;
    QString m_dir;
};

// A program directory with floor sheets a.bmp (seed 1), b.bmp (seed 2), narrow.bmp (seed 3,
// five tiles) and broken.bmp (not a picture), wall sheets a.bmp (seed 4) and b.bmp (seed 5),
// and one open 30 x 20 map on sheets a.bmp whose sheets the main window has loaded.
struct Fixture {
    // Declaration order matters from here on: members are built top to bottom, and window and form
    // take references to the ones above them. Destruction runs the other way, so form goes first,
    // while everything it refers to still exists.
    QTemporaryDir program;
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    TileSheets mainSheets;
    SheetLoadingEditor window{*table, mainSheets, program.path()};
    QWidget mainWindow;
    // Built before the constructor body below writes any sheet file, so the dialog can list the
    // directories only when it opens. The callback captures this and makes a fresh context for
    // each OK.
    MapSettingsDialog form{*table, app, window, mainSheets, &mainWindow, program.path(),
                           [this](const SettingsEntries &entries) {
                               DocumentContext ctx{*table, app, window};
                               return applySettings(ctx, entries);
                           }};

    Fixture()
    {
        QDir dir(program.path());
        dir.mkpath(QStringLiteral("floor"));
        dir.mkpath(QStringLiteral("wall"));
        // 256 px is 16 tiles of 16 px, one for each floor name.
        drawnSheet(1, 256, 16).save(dir.filePath(QStringLiteral("floor/a.bmp")), "BMP");
        drawnSheet(2, 256, 16).save(dir.filePath(QStringLiteral("floor/b.bmp")), "BMP");
        drawnSheet(3, 80, 16).save(dir.filePath(QStringLiteral("floor/narrow.bmp")), "BMP");
        // The name matches *.bmp, so the file appears in the list, and it starts with the BMP
        // signature; it fails only when its content is decoded.
        QFile junk(dir.filePath(QStringLiteral("floor/broken.bmp")));
        junk.open(QIODevice::WriteOnly);
        junk.write("BM not really");
        junk.close();
        // 272 px is 17 tiles, one more than a floor sheet, because wall preview i shows tile i + 1
        // and preview 15 needs tile 16.
        drawnSheet(4, 272, 64).save(dir.filePath(QStringLiteral("wall/a.bmp")), "BMP");
        drawnSheet(5, 272, 64).save(dir.filePath(QStringLiteral("wall/b.bmp")), "BMP");

        table->mapCount = 1;
        table->currentMap = 1;
        MapData &m = map();
        m.Yoko = 30;
        m.Tate = 20;
        // The number in each name, and the different first character for floor and wall, make a
        // swapped or shifted name box show up in a comparison.
        for (int i = 0; i < NameCount; ++i) {
            m.FloorName[i] = QStringLiteral("床%1").arg(i);
            m.WallName[i] = QStringLiteral("壁%1").arg(i);
        }
        m.FloorFileName = QStringLiteral("a.bmp");
        m.WallFileName = QStringLiteral("a.bmp");
        // Must come after the files are written and the names are set, since it reads both. It
        // leaves mainSheets filled without an InitSetting entry in the log.
        loadTileSheets(program.path(), m, mainSheets);
        app.mode = ModeEdit;
        mainWindow.show();
    }

    MapData &map() { return table->current().data; }
    // Finds a control by its object name and type, and gives null when there is no match. The
    // names used in the tests are thus part of what the dialog must keep.
    template <typename W>
    W *get(const QString &name) { return form.findChild<W *>(name); }
    QLineEdit *box(const QString &name) { return get<QLineEdit>(name); }
    QComboBox *list(const QString &name) { return get<QComboBox>(name); }
    QImage strip(const QString &name) { return get<QLabel>(name)->pixmap().toImage(); }
    // Tiles are 16 px high at a pitch of 24 px, and the sample is taken at the tile's centre: tile
    // 2 covers rows 48 to 63 and is read at 56.
    QRgb tileShown(const QString &strip, int i) { return this->strip(strip).pixel(8, 24 * i + 8); }

    // A real mouse click, handled before the call returns, so a test can check the result on the
    // next line.
    void click(const QString &button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    // setText bypasses any validator on the box, so texts that are no numbers reach the dialog's
    // own check.
    void setSize(const QString &x, const QString &y)
    {
        box(QStringLiteral("txtMapSizeX"))->setText(x);
        box(QStringLiteral("txtMapSizeY"))->setText(y);
    }
    // A choice in a list, as the list reports the user's pick.
    void choose(const QString &listName, const QString &entry)
    {
        QComboBox *l = list(listName);
        const int index = l->findText(entry);
        // A missing entry records the failure and returns from this helper only; the calling test
        // carries on.
        QVERIFY2(index >= 0, qPrintable(entry));
        l->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice, so it
        // is sent by hand. Without it, whatever the dialog hangs on that signal would not run.
        emit l->activated(index);
    }
    // The log holds messages and routine calls together. Taking the messages out lets a test
    // compare the exact sequence of calls, whatever was said to the user in between.
    QStringList routines() const
    {
        QStringList calls = window.log;
        calls.removeIf([](const QString &c) { return c.startsWith(QLatin1String("message:")); });
        return calls;
    }
    // While the dialog is up the main window is disabled, and the dialog itself must still take
    // input, so all three states are checked together.
    bool shownAsOpen() const { return form.isVisible() && form.isEnabled() && !mainWindow.isEnabled(); }
    // Closed means hidden with the main window enabled again. The dialog object lives on and can
    // be opened once more.
    bool closed() const { return !form.isVisible() && mainWindow.isEnabled(); }
};

// Keeps the order of the list, which openingFillsFromTheMap compares with the order of the
// directory.
QStringList entriesOf(const QComboBox *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

} // namespace

// Each test builds its own Fixture, so no test sees the map, files or log of another. The slots
// ending in _data supply the rows for the slot of the same name, which Qt Test then runs once per
// row.
class MapSettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void noMapNoDialog();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void dialogWindow();
    void openingFillsFromTheMap();
    void mapSheetMissingFromTheDirectory();
    void sizeTexts_data();
    void sizeTexts();
    void badHeightThenCancelKeepsTheWidth();
    void okRunsTheRoutinesInOrder_data();
    void okRunsTheRoutinesInOrder();
    void listChoiceThenCancelChangesNothing();
    void listChoiceThenOkLoadsTheSheets();
    void unloadableAndNarrowSheets();
    void failedSheetKeepsTheDialogOpen();
    void closeBoxAndEscapeActAsCancel();
    void greyedCompassSwitch();
    void shrinkAndGrowKeepsTheCells();
};

void MapSettingsDialogTest::noMapNoDialog()
{
    Fixture f;
    // Set after the dialog was built: open() has to look at the mode each time it is called.
    f.app.mode = ModeNoMap;
    f.form.open();
    QCOMPARE(f.window.messages(), QStringList{"message:" + texts::noMapToSet()});
    QVERIFY(!f.form.isVisible());
    QVERIFY(f.mainWindow.isEnabled());
}

void MapSettingsDialogTest::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // on the dialog; name boxes lie in their frames
    QTest::newRow("Label1") << "Label1" << QRect(120, 120, 1815, 255);
    QTest::newRow("txtMapSizeX") << "txtMapSizeX" << QRect(1920, 120, 735, 270);
    QTest::newRow("Label2") << "Label2" << QRect(2760, 120, 375, 255);
    QTest::newRow("txtMapSizeY") << "txtMapSizeY" << QRect(3120, 120, 735, 270);
    QTest::newRow("Frame2") << "Frame2" << QRect(120, 480, 2295, 6015);
    // Written as frame position plus offset inside the frame. Boxes follow each other every 360
    // twips, so box 15 lies 15 * 360 = 5400 below box 0, and wall box 7 lies 2520 below its first.
    QTest::newRow("txtFloorName0") << "txtFloorName0" << QRect(120 + 480, 480 + 240, 1695, 270);
    QTest::newRow("txtFloorName15") << "txtFloorName15" << QRect(120 + 480, 480 + 240 + 5400, 1695, 270);
    QTest::newRow("FloorView") << "FloorView" << QRect(240, 720, 375, 5655);
    QTest::newRow("Frame1") << "Frame1" << QRect(2520, 480, 2295, 6015);
    QTest::newRow("txtWallName7") << "txtWallName7" << QRect(2520 + 480, 480 + 240 + 2520, 1695, 270);
    QTest::newRow("WallView") << "WallView" << QRect(2640, 720, 375, 5655);
    QTest::newRow("chkSetting0") << "chkSetting0" << QRect(4920, 600, 2175, 255);
    QTest::newRow("Label3") << "Label3" << QRect(4920, 960, 2055, 255);
    QTest::newRow("cmbFloor") << "cmbFloor" << QRect(4920, 1200, 2295, 300);
    QTest::newRow("Label4") << "Label4" << QRect(4920, 1560, 2295, 255);
    QTest::newRow("cmbWall") << "cmbWall" << QRect(4920, 1800, 2295, 300);
    QTest::newRow("cmdOk") << "cmdOk" << QRect(4920, 6120, 1095, 375);
    QTest::newRow("cmdCancel") << "cmdCancel" << QRect(6120, 6120, 1095, 375);
}

void MapSettingsDialogTest::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Fixture f;
    QWidget *w = f.get<QWidget>(name);
    QVERIFY(w);
    // A name box's own position is relative to its frame, so it is mapped to the dialog before
    // comparing.
    const QRect onDialog(w->mapTo(&f.form, QPoint(0, 0)), w->size());
    QCOMPARE(onDialog, pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void MapSettingsDialogTest::dialogWindow()
{
    Fixture f;
    QCOMPARE(f.form.windowTitle(), QStringLiteral("設定"));
    QCOMPARE(f.form.size(), QSize(487, 437));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
    // The mask covers both hints, so either button alone fails the check.
    QVERIFY(!(f.form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.form.font().pointSizeF(), 9.0);
    // QFontInfo reports the font actually used, not the one asked for, so this needs one of the
    // three families installed on the machine running the test.
    QVERIFY(QStringList({"IPAGothic", "MS Gothic", "ＭＳ ゴシック"}).contains(QFontInfo(f.form.font()).family()));

    const QList<QPair<QString, QString>> captions{
        {"Label1", "マップのサイズ　横："}, {"Label2", "縦："}, {"Label3", "床のファイル名："},
        {"Label4", "壁のファイル名"}};
    for (const auto &[name, text] : captions)
        QCOMPARE(f.get<QLabel>(name)->text(), text);
    QCOMPARE(f.get<QGroupBox>("Frame2")->title(), QStringLiteral("床の名前"));
    QCOMPARE(f.get<QGroupBox>("Frame1")->title(), QStringLiteral("壁の名前"));
    QCOMPARE(f.get<QCheckBox>("chkSetting0")->text(), QStringLiteral("方角を表示する"));
    QCOMPARE(f.get<QPushButton>("cmdOk")->text(), QStringLiteral("設定"));
    QCOMPARE(f.get<QPushButton>("cmdCancel")->text(), QStringLiteral("キャンセル"));
    QVERIFY(!f.list("cmbFloor")->isEditable());
    QVERIFY(!f.list("cmbWall")->isEditable());

    // Each preview tile sits level with its name box.
    const int stripTop = f.get<QWidget>("FloorView")->mapTo(&f.form, QPoint(0, 0)).y();
    // The 24 px step is the 360 twips between name boxes, the same pitch that tileShown uses to
    // find a tile in the strip.
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(f.box(QStringLiteral("txtFloorName%1").arg(i))->mapTo(&f.form, QPoint(0, 0)).y(), stripTop + 24 * i);
        QCOMPARE(f.box(QStringLiteral("txtWallName%1").arg(i))->mapTo(&f.form, QPoint(0, 0)).y(), stripTop + 24 * i);
    }
}

void MapSettingsDialogTest::openingFillsFromTheMap()
{
    Fixture f;
    // Must be set before open(), which is when the controls are filled from the map.
    f.map().Setting[0] = 1;
    f.form.open();
    QVERIFY(f.shownAsOpen());
    QVERIFY(f.window.messages().isEmpty());

    QCOMPARE(f.box("txtMapSizeX")->text(), QStringLiteral("30"));
    QCOMPARE(f.box("txtMapSizeY")->text(), QStringLiteral("20"));
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(f.box(QStringLiteral("txtFloorName%1").arg(i))->text(), QStringLiteral("床%1").arg(i));
        QCOMPARE(f.box(QStringLiteral("txtWallName%1").arg(i))->text(), QStringLiteral("壁%1").arg(i));
        QCOMPARE(f.tileShown("FloorView", i), tileColour(1, i));
        // Wall preview i shows wall kind i + 1, one tile further right on the sheet.
        QCOMPARE(f.tileShown("WallView", i), tileColour(4, i + 1));
    }
    QCOMPARE(f.get<QCheckBox>("chkSetting0")->checkState(), Qt::Checked);

    QStringList floors = entriesOf(f.list("cmbFloor"));
    // Sorted only for checking which files are listed. The line after the next checks the order,
    // which is the directory's unsorted one.
    floors.sort();
    QCOMPARE(floors, (QStringList{"a.bmp", "b.bmp", "broken.bmp", "narrow.bmp"}));
    QCOMPARE(entriesOf(f.list("cmbFloor")), QDir(f.program.path() + "/floor").entryList({"*.bmp"}, QDir::Files, QDir::Unsorted));
    QCOMPARE(f.list("cmbFloor")->currentText(), QStringLiteral("a.bmp"));
    // The map's sheet is already among the two files, so its name is not added a second time.
    QCOMPARE(f.list("cmbWall")->count(), 2);
    QCOMPARE(f.list("cmbWall")->currentText(), QStringLiteral("a.bmp"));
    // Opening shows the main window's pictures and loads nothing of its own.
    QVERIFY(f.form.previewSheets().floor.isNull());
    QVERIFY(f.routines().isEmpty());
}

void MapSettingsDialogTest::mapSheetMissingFromTheDirectory()
{
    Fixture f;
    f.map().WallFileName = QStringLiteral("lost.bmp");
    f.form.open();
    QCOMPARE(f.list("cmbWall")->currentText(), QStringLiteral("lost.bmp"));
    // Two files from the directory and the map's own name, which is added because no file carries
    // it.
    QCOMPARE(f.list("cmbWall")->count(), 3);
    // OK keeps the name; the sheet cannot load, so OK ends with the message.
    f.click("cmdOk");
    // The settings are written to the map before the sheets are loaded, and a failed load does not
    // take them back.
    QCOMPARE(f.map().WallFileName, QStringLiteral("lost.bmp"));
    QCOMPARE(f.window.messages(), QStringList{"message:" + texts::badMapSize()});
    QVERIFY(f.shownAsOpen());
    // A next opening lists the directory again, the map's name once.
    f.click("cmdCancel");
    f.form.open();
    QCOMPARE(f.list("cmbWall")->count(), 3);
}

void MapSettingsDialogTest::sizeTexts_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("cols"); // the map starts at 30 x 20
    QTest::addColumn<int>("rows");
    QTest::newRow("plain") << "12" << "34" << true << 12 << 34;
    QTest::newRow("limits") << "5" << "100" << true << 5 << 100;
    // The limits are tested on the number as typed, and rounding comes after: 99.5 is within 100
    // and becomes 100.
    QTest::newRow("99.5 -> 100") << "99.5" << "20" << true << 100 << 20;
    // Halves go to the even neighbour: 5.5 and 6.5 both become 6.
    QTest::newRow("5.5 -> 6, 6.5 -> 6") << "5.5" << "6.5" << true << 6 << 6;
    // Blanks are passed over even between digits, so " 1 2 " reads as 12, and reading stops at the
    // first character that cannot belong to a number.
    QTest::newRow("blanks skipped") << " 1 2 " << "12abc" << true << 12 << 12;
    QTest::newRow("exponent") << "1e1" << "+1.5E1" << true << 10 << 15;
    // 4.6 would round to 5 but is refused, because it is below 5 before rounding. In the same way
    // 100.4 is refused although it would round to 100.
    QTest::newRow("4.6") << "4.6" << "20" << false << 30 << 20;
    QTest::newRow("100.4") << "100.4" << "20" << false << 30 << 20;
    QTest::newRow("empty") << "" << "20" << false << 30 << 20;
    QTest::newRow("no number") << "abc" << "20" << false << 30 << 20;
    QTest::newRow("width 4, height 20") << "4" << "20" << false << 30 << 20;
    // The width is checked and written before the height is looked at, so a good width stays in
    // the map when the height is refused. With a bad width, as in the row above, neither changes.
    QTest::newRow("width 20, empty height") << "20" << "" << false << 20 << 20;
    QTest::newRow("width 20, height 1e9") << "20" << "1e9" << false << 20 << 20;
}

void MapSettingsDialogTest::sizeTexts()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, accepted);
    QFETCH(int, cols);
    QFETCH(int, rows);
    Fixture f;
    f.form.open();
    f.setSize(width, height);
    f.click("cmdOk");

    QCOMPARE(int(f.map().Yoko), cols);
    QCOMPARE(int(f.map().Tate), rows);
    if (accepted) {
        QVERIFY(f.window.messages().isEmpty());
        QVERIFY(f.closed());
        return;
    }
    QCOMPARE(f.window.messages(), QStringList{"message:" + texts::badMapSize()});
    QCOMPARE(texts::badMapSize(), QStringLiteral("マップのサイズが不正な値です。5～100の数値を入力してください。"));
    // A refused size stops OK before InitSetting, even in the rows where the width has already
    // been written.
    QVERIFY(f.routines().isEmpty());
    QVERIFY(f.shownAsOpen());
    // The user's entries stay in the boxes.
    QCOMPARE(f.box("txtMapSizeX")->text(), width);
    QCOMPARE(f.box("txtMapSizeY")->text(), height);
}

void MapSettingsDialogTest::badHeightThenCancelKeepsTheWidth()
{
    Fixture f;
    f.form.open();
    // 20 is a valid width and 4 is one below the smallest height, so OK stops between the two.
    f.setSize("20", "4");
    f.box("txtFloorName3")->setText("変えた名前");
    f.click("cmdOk");
    QCOMPARE(f.map().Yoko, quint8(20));
    QCOMPARE(f.map().Tate, quint8(20));
    QVERIFY(f.shownAsOpen());

    f.click("cmdCancel");
    QVERIFY(f.closed());
    // Cancel throws away what is in the controls but does not undo the width that the refused OK
    // has written.
    QCOMPARE(f.map().Yoko, quint8(20));
    // Names are written only once both sizes have passed, so the new name never reached the map.
    QCOMPARE(f.map().FloorName[3], QStringLiteral("床3"));
    QVERIFY(f.routines().isEmpty());

    f.form.open();
    QCOMPARE(f.box("txtMapSizeX")->text(), QStringLiteral("20"));
    QCOMPARE(f.box("txtFloorName3")->text(), QStringLiteral("床3"));
}

void MapSettingsDialogTest::okRunsTheRoutinesInOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("calls");
    const QStringList first{"InitSetting", "SetPalet", "SetPosition", "DrawLevel"};
    // The large steps are a quarter of width and height, rounded with halves to even: 5 / 4 = 1.25
    // gives 1 and 100 / 4 gives 25. In the next rows 6 / 4 = 1.5 and 10 / 4 = 2.5 both give 2, and
    // 14 / 4 = 3.5 gives 4.
    QTest::newRow("5 x 100") << int(ModeEdit) << "5" << "100" << (QStringList(first) << "setLargeSteps(1,25)");
    QTest::newRow("6 x 10") << int(ModeAltEdit) << "6" << "10" << (QStringList(first) << "setLargeSteps(2,2)");
    QTest::newRow("14 x 14") << int(ModeEdgeLock) << "14" << "14" << (QStringList(first) << "setLargeSteps(4,4)");
    // Only the double view adds a SetView call, and it comes after the steps have been set.
    QTest::newRow("double view") << int(ModeDoubleView) << "10" << "6"
                                 << (QStringList(first) << "setLargeSteps(2,2)" << "SetView");
}

void MapSettingsDialogTest::okRunsTheRoutinesInOrder()
{
    QFETCH(int, mode);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QStringList, calls);
    Fixture f;
    f.app.mode = mode;
    f.form.open();
    f.setSize(width, height);
    f.click("cmdOk");
    // The whole list is compared, so a missing, extra or swapped call fails.
    QCOMPARE(f.routines(), calls);
    QVERIFY(f.closed());
    QCOMPARE(f.app.mode, mode);
}

void MapSettingsDialogTest::listChoiceThenCancelChangesNothing()
{
    Fixture f;
    const MapSlot before = f.table->current();
    // QImage shares its pixels until one side is changed, so this copy is cheap and still keeps
    // the old pictures if the main window's are replaced.
    const TileSheets mainBefore = f.mainSheets;
    f.form.open();
    f.choose("cmbFloor", "b.bmp");
    f.choose("cmbWall", "b.bmp");
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(f.tileShown("FloorView", i), tileColour(2, i));
        QCOMPARE(f.tileShown("WallView", i), tileColour(5, i + 1));
    }
    // The chosen sheet goes into the dialog's own holders; the checks after Cancel show that the
    // main window's were left alone.
    QCOMPARE(f.form.previewSheets().floor.pixel(0, 0), tileColour(2, 0));

    f.click("cmdCancel");
    QVERIFY(f.closed());
    QVERIFY(f.table->current().data == before.data);
    QCOMPARE(f.mainSheets.floor, mainBefore.floor);
    QCOMPARE(f.mainSheets.wall, mainBefore.wall);
    QVERIFY(f.routines().isEmpty());

    // The next opening shows the map's sheets again.
    f.form.open();
    // The list and the strip are filled again from the map, whose file names the earlier choice
    // never touched.
    QCOMPARE(f.list("cmbFloor")->currentText(), QStringLiteral("a.bmp"));
    QCOMPARE(f.tileShown("FloorView", 0), tileColour(1, 0));
    QCOMPARE(f.tileShown("WallView", 0), tileColour(4, 1));
}

void MapSettingsDialogTest::listChoiceThenOkLoadsTheSheets()
{
    Fixture f;
    f.form.open();
    f.choose("cmbFloor", "b.bmp");
    f.click("cmdOk");
    QVERIFY(f.closed());
    QCOMPARE(f.map().FloorFileName, QStringLiteral("b.bmp"));
    QCOMPARE(f.map().WallFileName, QStringLiteral("a.bmp"));
    // Tile 3 starts at x = 48. The main window gets the new picture through InitSetting, which
    // loads by the name that OK stored in the map.
    QCOMPARE(f.mainSheets.floor.pixel(16 * 3, 0), tileColour(2, 3));
    QCOMPARE(f.mainSheets.wall.pixel(16, 0), tileColour(4, 1));
}

void MapSettingsDialogTest::unloadableAndNarrowSheets()
{
    Fixture f;
    f.form.open();
    const QImage shown = f.strip("FloorView");
    f.choose("cmbFloor", "broken.bmp");
    QCOMPARE(f.window.messages(), QStringList{"message:" + texts::previewSheetUnreadable("floor", "broken.bmp")});
    // The strip must come through a failed load pixel for pixel, not blank or half drawn.
    QCOMPARE(f.strip("FloorView"), shown);
    QVERIFY(f.shownAsOpen());

    // Five tiles: kinds 0..4 from the narrow sheet, the rest as the strip showed them.
    f.choose("cmbFloor", "narrow.bmp");
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.tileShown("FloorView", i), tileColour(3, i));
    for (int i = 5; i < 16; ++i)
        QCOMPARE(f.tileShown("FloorView", i), tileColour(1, i));
}

void MapSettingsDialogTest::failedSheetKeepsTheDialogOpen()
{
    Fixture f;
    f.form.open();
    f.setSize("12", "13");
    f.choose("cmbFloor", "broken.bmp");
    f.choose("cmbWall", "b.bmp");
    // Choosing broken.bmp has already logged a message about the preview. Clearing the log leaves
    // only what OK does for the checks below.
    f.window.log.clear();
    f.click("cmdOk");

    QCOMPARE(f.window.messages(), QStringList{"message:" + texts::badMapSize()});
    // The failed InitSetting ends the sequence: no palette, position, drawing or step call follows
    // it.
    QCOMPARE(f.routines(), QStringList{"InitSetting"});
    QVERIFY(f.shownAsOpen());
    // Size and file names are already in the map when the load fails, and they stay there while
    // the dialog waits for another choice.
    QCOMPARE(f.map().Yoko, quint8(12));
    QCOMPARE(f.map().FloorFileName, QStringLiteral("broken.bmp"));
    // The wall sheet came first and loaded; the floor holder kept its picture.
    QCOMPARE(f.mainSheets.wall.pixel(16, 0), tileColour(5, 1));
    QCOMPARE(f.mainSheets.floor.pixel(0, 0), tileColour(1, 0));

    // Choosing again and OK goes through.
    f.choose("cmbFloor", "b.bmp");
    f.click("cmdOk");
    QVERIFY(f.closed());
    QCOMPARE(f.mainSheets.floor.pixel(0, 0), tileColour(2, 0));
}

void MapSettingsDialogTest::closeBoxAndEscapeActAsCancel()
{
    Fixture f;
    // The pointer turns null if the dialog is destroyed, so the check after closing proves that it
    // was only hidden.
    QPointer<MapSettingsDialog> form(&f.form);
    // Round 0 uses the close request and round 1 Escape, on the same dialog, so the second round
    // also starts from a form that has been discarded and reopened.
    for (int round = 0; round < 2; ++round) {
        f.form.open();
        f.setSize("50", "60");
        f.box("txtWallName0")->setText("捨てる");
        f.get<QCheckBox>("chkSetting0")->click();
        f.choose("cmbWall", "b.bmp");
        if (round == 0)
            QVERIFY(!f.form.close()); // the close request is refused: hidden, not closed
        else
            QTest::keyClick(&f.form, Qt::Key_Escape);
        QVERIFY(form);
        QVERIFY(f.closed());
        QCOMPARE(f.map().Yoko, quint8(30));
        QCOMPARE(f.map().WallName[0], QStringLiteral("壁0"));
        QCOMPARE(f.map().Setting[0], quint8(0));
        QCOMPARE(f.map().WallFileName, QStringLiteral("a.bmp"));

        // Reopening must show the map's values in every kind of control that was changed, not the
        // entries just thrown away.
        f.form.open();
        QCOMPARE(f.box("txtMapSizeX")->text(), QStringLiteral("30"));
        QCOMPARE(f.box("txtWallName0")->text(), QStringLiteral("壁0"));
        QCOMPARE(f.get<QCheckBox>("chkSetting0")->checkState(), Qt::Unchecked);
        QCOMPARE(f.list("cmbWall")->currentText(), QStringLiteral("a.bmp"));
        QCOMPARE(f.tileShown("WallView", 0), tileColour(4, 1));
        f.click("cmdCancel");
    }
    QVERIFY(f.routines().isEmpty());
}

void MapSettingsDialogTest::greyedCompassSwitch()
{
    Fixture f;
    // The map's numbers differ from Qt's: here 1 is ticked and 2 is grey, while Qt::Checked is 2
    // and Qt::PartiallyChecked is 1. A plain cast between them would swap the two.
    f.map().Setting[0] = 2;
    f.form.open();
    QCheckBox *box = f.get<QCheckBox>("chkSetting0");
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    f.click("cmdOk");
    // An untouched grey box goes back to the map as 2, not as ticked or clear.
    QCOMPARE(f.map().Setting[0], quint8(2));

    // Clicks tick and clear; they never bring the grey back.
    const QPoint indicator(6, box->height() / 2);
    // Each pass starts from the value that the last OK stored: grey 2, then 1, then 0. If the box
    // were still tristate, Qt's cycle would go from clear to grey and the third pass would store 2
    // instead of 1.
    for (quint8 expected : {quint8(1), quint8(0), quint8(1)}) {
        f.form.open();
        // The click is aimed at the indicator near the left edge, because the default point, the
        // middle of the widget, depends on how far the caption reaches.
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
        f.click("cmdOk");
        QCOMPARE(f.map().Setting[0], expected);
    }
}

void MapSettingsDialogTest::shrinkAndGrowKeepsTheCells()
{
    Fixture f;
    MapSlot &slot = f.table->current();
    // One row and one column more than the 20 x 30 map, so the cells just past its edge are
    // checked as well.
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 31; ++c) {
            // Values run from 1 to 15 and are never 0, so a cell that was cleared would differ
            // from its saved value. The wall grids likewise use 1 to 16.
            slot.levels[0].floorGrid[r][c] = quint8(1 + (r + c) % 15);
            slot.levels[0].vWallGrid[r][c] = quint8(1 + c % 16);
            slot.levels[0].hWallGrid[r][c] = quint8(1 + r % 16);
        }
    const auto floors = slot.levels[0].floorGrid;
    const auto vWalls = slot.levels[0].vWallGrid;
    const auto hWalls = slot.levels[0].hWallGrid;
    // The first pass leaves columns 10 and up outside the map and the second brings them back.
    // Their contents survive only if a resize changes the size and not the grids.
    for (const char *width : {"10", "30"}) {
        f.form.open();
        f.setSize(width, "20");
        f.click("cmdOk");
        QVERIFY(f.closed());
    }
    // Confirms that the second pass really restored the width before the grids are compared.
    QCOMPARE(f.map().Yoko, quint8(30));
    QVERIFY(slot.levels[0].floorGrid == floors);
    QVERIFY(slot.levels[0].vWallGrid == vWalls);
    QVERIFY(slot.levels[0].hWallGrid == hWalls);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MapSettingsDialogTest)
#include "test_app_mapsettingsdialog.moc"
