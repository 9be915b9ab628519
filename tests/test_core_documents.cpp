#include "core/documentcommands.h"
#include "core/texts.h"
#include "fakeeditor.h"
#include "testsupport.h"

#include <QtTest>

using namespace tess;
using namespace tess::testing;

namespace {

// The log entries for storing the memo box into a level and for refilling it from one; memoMoments
// filters the log by these two.
const QString Store = QStringLiteral("store");
const QString Show = QStringLiteral("show");

// Build the log entry expected for a message or question, so a test can compare the wording and
// the place in the order at once.
QString msg(const QString &text) { return QStringLiteral("message:") + text; }
QString ask(const QString &text) { return QStringLiteral("question:") + text; }

// Looks at the grids only; a level with a leftover memo still counts as empty, so tests that care
// check the memo separately.
bool levelIsEmpty(const MapSlot &slot, int level)
{
    for (int r = 0; r < FixedExtent; ++r)
        for (int c = 0; c < FixedExtent; ++c)
            if (slot.levels[level].floorGrid[r][c] || slot.levels[level].vWallGrid[r][c] || slot.levels[level].hWallGrid[r][c])
                return false;
    // Vertical walls have one column more than the floor and horizontal walls one row more, at
    // index FixedExtent; the loop stops before them, so the first cell of each border is sampled
    // here.
    return slot.levels[level].vWallGrid[0][FixedExtent] == 0 && slot.levels[level].hWallGrid[FixedExtent][0] == 0;
}

// Map number `number` (1-based) with recognisable levels, memos, sheets and path.
void putMap(Editor &e, int number, quint8 topLevel, quint8 shownLevel)
{
    MapSlot &s = e.table->mapSlots[number - 1];
    s.data = MapData{};
    s.data.MaxFloor = topLevel;
    s.data.NowFloor = shownLevel;
    // Height and width differ from each other and from map to map (map 2 is 12 by 22), so mixed-up
    // maps or swapped sides show in a comparison.
    s.data.Tate = quint8(10 + number);
    s.data.Yoko = quint8(20 + number);
    s.data.FloorFileName = QStringLiteral("floor%1.bmp").arg(number);
    s.data.WallFileName = QStringLiteral("wall%1.bmp").arg(number);
    for (int level = 0; level <= topLevel; ++level) {
        // Map 2 level 3 is filled with 23. The value is at least 10 for a map number from 1, so a
        // filled level is never taken for an empty one, and map 6 tops out at 69, well inside a
        // quint8.
        fillLevel(s, level, quint8(number * 10 + level % 10));
        // Memos are kept with CRLF line ends while the box uses plain LF, so the second line makes
        // each store and refill show its conversion.
        s.levels[level].memo = QStringLiteral("map %1 level %2\r\nsecond line").arg(number).arg(level);
    }
    e.table->mapPath[number - 1] = QStringLiteral("/maps/m%1.map").arg(number);
}

// n maps open, map `current` shown, tabs as the window would have them.
void openMaps(Editor &e, int n, int current, quint8 topLevel = 3, quint8 shownLevel = 1)
{
    for (int m = 1; m <= n; ++m) {
        putMap(e, m, topLevel, shownLevel);
        e.window.tabs << QStringLiteral("m%1").arg(m);
    }
    // putMap fills only the slots; count, current map, tabs and mode must be set to agree with
    // them here, because the commands read them together.
    e.table->mapCount = quint8(n);
    e.table->currentMap = quint8(current);
    e.window.selectedTab = current;
    e.window.tabsShown = n > 0;
    e.app.mode = n > 0 ? ModeEdit : ModeNoMap;
}

// The sides are chosen to land on halves when quartered: 10 / 4 = 2.5 and 14 / 4 = 3.5, which give
// the steps 2 and 4 expected after newMap.
MapData smallDefaults()
{
    MapData d;
    d.Tate = 14;
    d.Yoko = 10;
    d.FloorFileName = QStringLiteral("floor_a.bmp");
    d.WallFileName = QStringLiteral("wall_a.bmp");
    d.FloorName[0] = QStringLiteral("石畳");
    d.WallName[0] = QStringLiteral("壁");
    d.Setting[0] = 1;
    return d;
}

// Copies just the fields listed, so comparing the whole record with smallDefaults() also checks
// that the fields a reader leaves alone hold their MapData defaults.
DefaultsReader goodDefaults()
{
    return [](MapData &target) {
        const MapData d = smallDefaults();
        target.Tate = d.Tate;
        target.Yoko = d.Yoko;
        target.FloorFileName = d.FloorFileName;
        target.WallFileName = d.WallFileName;
        target.FloorName = d.FloorName;
        target.WallName = d.WallName;
        target.Setting = d.Setting;
        return true;
    };
}

// Changes its target and then reports failure, so newMap must not let the 99 reach a slot of the
// table.
DefaultsReader missingDefaults()
{
    return [](MapData &target) {
        target.Tate = 99; // a reader may have filled part of the record before it failed
        return false;
    };
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, which Qt Test then runs
// once per row; the two names must stay in step.
class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    void newMapWithoutMapsStartsEditing();
    void newMapKeepsOrEntersMode_data();
    void newMapKeepsOrEntersMode();
    void newMapStoresPaneIntoPreviousMap();
    void newMapRefusesSeventhMap();
    void newMapWithUnreadableDefaultsChangesNothing();
    void newMapWithBrokenSheetsStaysOpenAndSaysSo();
    void largeSteps_data();
    void largeSteps();

    void clearLevelNeedsMap();
    void clearLevelDeclinedChangesNothing();
    void clearLevelEmptiesShownLevelOnly();

    void levelMoves_data();
    void levelMoves();
    void addedLevelIsEmptyOverOldContent();
    void levelButtonRedrawsEvenWithoutChange();
    void levelButtonWithoutMapDoesNothing();

    void closeCurrent_data();
    void closeCurrent();
    void closeOnlyMapReturnsToNoMap();
    void closeDeclinedChangesNothing();
    void switchShowsSelectedMap();
    void otherTabButtonsDoNothing();
    void switchToMapWithBrokenSheetsSaysSo();

    void memoMoments_data();
    void memoMoments();
};

void TestDocuments::newMapWithoutMapsStartsEditing()
{
    Editor e;
    e.window.pane = QStringLiteral("typed with no map");
    // Slots are reused without being wiped on close, so newMap has to empty level 0 itself and
    // reset the path.
    fillLevel(e.table->mapSlots[0], 0, 7); // left by a map closed earlier
    fillLevel(e.table->mapSlots[0], 1, 7);
    e.table->mapPath[0] = QStringLiteral("/old.map");

    newMap(e.ctx, goodDefaults());

    // There is no store at the front, since no map is open to take the text. In setLargeSteps(2,4)
    // the first step comes from Yoko 10 and the second from Tate 14.
    QCOMPARE(e.window.log,
             (QStringList{"InitSetting", "SetPosition", "SetPalet", "DrawLevel", Show, "setLargeSteps(2,4)",
                          "addMapTab(NEW)", "DrawModeIndicator"}));
    QCOMPARE(e.table->mapCount, quint8(1));
    QCOMPARE(e.table->currentMap, quint8(1));
    MapData expected = smallDefaults();
    QCOMPARE(e.table->mapSlots[0].data, expected);
    QVERIFY(levelIsEmpty(e.table->mapSlots[0], 0));
    QVERIFY(!levelIsEmpty(e.table->mapSlots[0], 1)); // cleared only when the level is added
    QCOMPARE(e.table->mapPath[0], QString());
    // The text typed with no map open belongs to no level and is dropped when the box is refilled
    // from the new map's empty memo.
    QCOMPARE(e.window.pane, QString());
    QCOMPARE(e.window.tabs, QStringList{"NEW"});
    QCOMPARE(e.window.selectedTab, 1);
    QCOMPARE(e.app.mode, qint32(ModeEdit));
    QCOMPARE(e.window.floorSheet, QStringLiteral("floor_a.bmp"));
}

// Only the unset and no-map modes turn into ModeEdit; a mode the user is already working in
// survives opening another map.
void TestDocuments::newMapKeepsOrEntersMode_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("unset") << 0 << int(ModeEdit);
    QTest::newRow("no map") << int(ModeNoMap) << int(ModeEdit);
    QTest::newRow("edit") << int(ModeEdit) << int(ModeEdit);
    QTest::newRow("edge lock") << int(ModeEdgeLock) << int(ModeEdgeLock);
    QTest::newRow("alt edit") << int(ModeAltEdit) << int(ModeAltEdit);
    QTest::newRow("double view") << int(ModeDoubleView) << int(ModeDoubleView);
}

void TestDocuments::newMapKeepsOrEntersMode()
{
    QFETCH(int, before);
    QFETCH(int, after);
    Editor e;
    openMaps(e, 1, 1);
    // Replaces the ModeEdit that openMaps set. The "no map" row therefore runs with a map open,
    // which shows that the mode value decides and not the map count.
    e.app.mode = before;
    newMap(e.ctx, goodDefaults());
    QCOMPARE(e.app.mode, qint32(after));
    QCOMPARE(e.table->mapCount, quint8(2));
}

void TestDocuments::newMapStoresPaneIntoPreviousMap()
{
    Editor e;
    openMaps(e, 2, 1);
    e.window.pane = QStringLiteral("edited\nin the box");
    newMap(e.ctx, goodDefaults());
    // The store has to come before currentMap changes, or the text typed for map 1 would go to the
    // new map.
    QCOMPARE(e.window.log.first(), Store);
    QCOMPARE(e.table->mapSlots[0].levels[1].memo, QStringLiteral("edited\r\nin the box"));
    // The new map goes behind the last open one, not next to map 1, which was current; map 2 keeps
    // its slot and path.
    QCOMPARE(e.table->currentMap, quint8(3));
    QCOMPARE(e.window.tabs, (QStringList{"m1", "m2", "NEW"}));
    QCOMPARE(e.window.selectedTab, 3);
    QCOMPARE(e.table->mapPath[1], QStringLiteral("/maps/m2.map"));
}

void TestDocuments::newMapRefusesSeventhMap()
{
    Editor e;
    openMaps(e, 6, 4);
    e.window.pane = QStringLiteral("kept");
    newMap(e.ctx, goodDefaults());
    // The message is the whole log: the limit of six is checked before the box is stored, so a
    // refused command leaves even the memo alone.
    QCOMPARE(e.window.log, QStringList{msg(QStringLiteral("6つ以上のマップを開くことはできません"))});
    QCOMPARE(e.table->mapCount, quint8(6));
    QCOMPARE(e.table->currentMap, quint8(4));
    QCOMPARE(e.table->mapSlots[3].levels[1].memo, QStringLiteral("map 4 level 1\r\nsecond line"));
}

void TestDocuments::newMapWithUnreadableDefaultsChangesNothing()
{
    Editor e;
    openMaps(e, 2, 2);
    e.app.mode = ModeEdgeLock;
    e.window.pane = QStringLiteral("not stored");
    // Index 2 is the slot a third map would take. Comparing it afterwards shows that the
    // half-filled record of the failed reader did not stay there.
    const MapData slotBefore = e.table->mapSlots[2].data;

    newMap(e.ctx, missingDefaults());

    QCOMPARE(e.window.log, QStringList{msg(texts::defaultsUnreadable())});
    // The file name is matched exactly as spelt here; changing the spelling in the text makes this
    // check fail.
    QVERIFY(texts::defaultsUnreadable().contains(QStringLiteral("defalut.dat")));
    QCOMPARE(e.table->mapCount, quint8(2));
    QCOMPARE(e.table->currentMap, quint8(2));
    QCOMPARE(e.table->mapSlots[2].data, slotBefore);
    QCOMPARE(e.table->mapSlots[1].levels[1].memo, QStringLiteral("map 2 level 1\r\nsecond line"));
    QCOMPARE(e.window.tabs.size(), 2);
    QCOMPARE(e.app.mode, qint32(ModeEdgeLock));

    // The same failure with nothing open must end in ModeNoMap, not in an edit mode without a map.
    Editor empty;
    newMap(empty.ctx, missingDefaults());
    QCOMPARE(empty.table->mapCount, quint8(0));
    QCOMPARE(empty.app.mode, qint32(ModeNoMap));
}

void TestDocuments::newMapWithBrokenSheetsStaysOpenAndSaysSo()
{
    Editor e;
    e.window.brokenSheets << QStringLiteral("floor_a.bmp");
    newMap(e.ctx, goodDefaults());
    QCOMPARE(e.table->mapCount, quint8(1));
    QCOMPARE(e.window.tabs, QStringList{"NEW"});
    // A sheet that fails to load does not undo the new map. The message comes last, after the tab
    // and mode indicator are done, and names both sheets, wall first, though only the floor sheet
    // is broken.
    QCOMPARE(e.window.log.last(), msg(texts::sheetsUnreadable("wall_a.bmp", "floor_a.bmp")));
    QCOMPARE(e.window.log.at(e.window.log.size() - 2), QStringLiteral("DrawModeIndicator"));
}

void TestDocuments::largeSteps_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("step");
    QTest::newRow("10 -> 2.5 -> 2") << 10 << 2;
    QTest::newRow("14 -> 3.5 -> 4") << 14 << 4;
    QTest::newRow("6 -> 1.5 -> 2") << 6 << 2;
    QTest::newRow("5 -> 1.25 -> 1") << 5 << 1;
    QTest::newRow("7 -> 1.75 -> 2") << 7 << 2;
    QTest::newRow("100 -> 25") << 100 << 25;
}

void TestDocuments::largeSteps()
{
    QFETCH(int, cells);
    QFETCH(int, step);
    QCOMPARE(largeStepFor(cells), step);
}

void TestDocuments::clearLevelNeedsMap()
{
    Editor e;
    clearLevelCommand(e.ctx);
    QCOMPARE(e.window.log, QStringList{msg(QStringLiteral("マップが表示されていません"))});
}

void TestDocuments::clearLevelDeclinedChangesNothing()
{
    Editor e;
    openMaps(e, 1, 1);
    e.window.answers = {false};
    clearLevelCommand(e.ctx);
    // Only the question is logged: the box is not stored and nothing is redrawn before the user
    // agrees.
    QCOMPARE(e.window.log, QStringList{ask(QStringLiteral("現在のマップを初期化します。よろしいですか？"))});
    QVERIFY(!levelIsEmpty(e.table->mapSlots[0], 1));
}

void TestDocuments::clearLevelEmptiesShownLevelOnly()
{
    Editor e;
    // Level 2 of 0 to 3 is shown, so there is a filled level on both sides to prove untouched.
    openMaps(e, 1, 1, 3, 2);
    e.window.pane = QStringLiteral("still shown");
    const MapData before = e.table->mapSlots[0].data;
    e.window.answers = {true};
    clearLevelCommand(e.ctx);
    QCOMPARE(e.window.log, (QStringList{ask(texts::askClearLevel()), "DrawLevel"}));
    const MapSlot &s = e.table->mapSlots[0];
    QVERIFY(levelIsEmpty(s, 2));
    QCOMPARE(s.levels[2].memo, QString());
    QVERIFY(!levelIsEmpty(s, 1));
    QVERIFY(!levelIsEmpty(s, 3));
    QCOMPARE(s.levels[3].memo, QStringLiteral("map 1 level 3\r\nsecond line"));
    // The level is emptied, not removed: the top level, the shown level and the size stay as they
    // were.
    QCOMPARE(s.data, before);
    // Clearing neither stores nor refills the box, so the level's memo is empty while the box
    // still holds its text.
    QCOMPARE(e.window.pane, QStringLiteral("still shown"));
}

// Buttons 0 to 3 are <<, <, > and >>. The double ones move five levels and stop at the ends: 6
// goes to 1, 3 goes to 0, and 3 of 10 goes to 8. Only > adds a level, and only from the top one,
// up to level 99, which makes 100 levels counted from 0.
void TestDocuments::levelMoves_data()
{
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("newNow");
    QTest::addColumn<int>("newMax");
    QTest::newRow("<< from 3") << 3 << 10 << 0 << 0 << 10;
    QTest::newRow("<< from 5") << 5 << 10 << 0 << 0 << 10;
    QTest::newRow("<< from 6") << 6 << 10 << 0 << 1 << 10;
    QTest::newRow("< from 0") << 0 << 10 << 1 << 0 << 10;
    QTest::newRow("< from 4") << 4 << 10 << 1 << 3 << 10;
    QTest::newRow("> inside") << 4 << 10 << 2 << 5 << 10;
    QTest::newRow("> on top adds") << 10 << 10 << 2 << 11 << 11;
    QTest::newRow("> adds level 99") << 98 << 98 << 2 << 99 << 99;
    QTest::newRow("> at 100 levels") << 99 << 99 << 2 << 99 << 99;
    QTest::newRow(">> max 4 from 0") << 0 << 4 << 3 << 4 << 4;
    QTest::newRow(">> max 10 from 3") << 3 << 10 << 3 << 8 << 10;
    QTest::newRow(">> max 10 from 5") << 5 << 10 << 3 << 10 << 10;
    QTest::newRow(">> on top never adds") << 10 << 10 << 3 << 10 << 10;
}

void TestDocuments::levelMoves()
{
    QFETCH(int, now);
    QFETCH(int, max);
    QFETCH(int, button);
    QFETCH(int, newNow);
    QFETCH(int, newMax);
    Editor e;
    // Both maps get the same top and shown level, so a move applied to map 1 by mistake would show
    // in the last check.
    openMaps(e, 2, 2, quint8(max), quint8(now));
    e.table->mapSlots[1].levels[now].memo = QStringLiteral("old");
    e.window.pane = QStringLiteral("typed");

    changeLevel(e.ctx, button);

    const MapSlot &s = e.table->mapSlots[1];
    QCOMPARE(int(s.data.NowFloor), newNow);
    QCOMPARE(int(s.data.MaxFloor), newMax);
    // The log is the same for each row, including those where the level cannot move.
    QCOMPARE(e.window.log, (QStringList{Store, "SetPosition", "DrawLevel", Show, "SetView"}));
    if (newNow != now)
        QCOMPARE(s.levels[now].memo, QStringLiteral("typed"));
    // On a row without a move this is the text just stored, so the refill gives back what was
    // typed and not "old".
    QCOMPARE(e.window.pane, memoToBoxText(s.levels[newNow].memo));
    QCOMPARE(int(e.table->mapSlots[0].data.NowFloor), now); // the other map keeps its level
}

void TestDocuments::addedLevelIsEmptyOverOldContent()
{
    Editor e;
    openMaps(e, 1, 1, 98, 98);
    MapSlot &s = e.table->mapSlots[0];
    // openMaps fills levels 0 to 98 only, so level 99 is the next to be added and must be emptied
    // at that moment.
    fillLevel(s, 99, 9); // a level of a map that lived in this slot before
    s.levels[99].memo = QStringLiteral("someone else's memo");
    changeLevel(e.ctx, LevelUp);
    QCOMPARE(s.data.MaxFloor, quint8(99));
    QCOMPARE(s.data.NowFloor, quint8(99));
    QVERIFY(levelIsEmpty(s, 99));
    QCOMPARE(s.levels[99].memo, QString());
    QCOMPARE(e.window.pane, QString());
}

void TestDocuments::levelButtonRedrawsEvenWithoutChange()
{
    Editor e;
    openMaps(e, 1, 1, 99, 99);
    // Level 99 is the highest that can be added. Filling the one behind it shows that a further
    // press neither adds nor clears anything there.
    fillLevel(e.table->mapSlots[0], 100, 5);
    changeLevel(e.ctx, LevelUp);
    QCOMPARE(e.table->mapSlots[0].data.MaxFloor, quint8(99));
    QVERIFY(!levelIsEmpty(e.table->mapSlots[0], 100));
    QCOMPARE(e.window.log, (QStringList{Store, "SetPosition", "DrawLevel", Show, "SetView"}));
}

void TestDocuments::levelButtonWithoutMapDoesNothing()
{
    Editor e;
    for (int i = 0; i < 4; ++i)
        changeLevel(e.ctx, i);
    QCOMPARE(e.window.log, QStringList());
}

// Later maps move down to close the gap. The current number stays, so the next map is shown,
// unless the last map was closed, when it drops by one: 3 of 3 gives 2.
void TestDocuments::closeCurrent_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("newCurrent");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("paths"); // of the maps left open
    QTest::newRow("2 of 3") << 3 << 2 << 2 << QStringList{"m1", "m3"}
                            << QStringList{"/maps/m1.map", "/maps/m3.map"};
    QTest::newRow("3 of 3") << 3 << 3 << 2 << QStringList{"m1", "m2"}
                            << QStringList{"/maps/m1.map", "/maps/m2.map"};
    QTest::newRow("1 of 2") << 2 << 1 << 1 << QStringList{"m2"} << QStringList{"/maps/m2.map"};
}

void TestDocuments::closeCurrent()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, newCurrent);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, paths);
    Editor e;
    openMaps(e, count, current);
    e.window.pane = QStringLiteral("dropped");
    e.window.answers = {true};

    mapTabReleased(e.ctx, RightButton);

    // No store appears, so the text in the box is lost with the closed map. The tab is removed
    // before the new one is selected, because newCurrent counts the tabs that remain.
    QCOMPARE(e.window.log,
             (QStringList{ask(QStringLiteral("現在のタブを閉じますか？")), QStringLiteral("removeMapTab(%1)").arg(current),
                          QStringLiteral("selectMapTab(%1)").arg(newCurrent), "InitSetting", "SetPalet",
                          "SetPosition", "DrawLevel", Show, "SetView"}));
    QCOMPARE(int(e.table->mapCount), count - 1);
    QCOMPARE(int(e.table->currentMap), newCurrent);
    QCOMPARE(e.window.tabs, tabs);
    QCOMPARE(e.window.selectedTab, newCurrent);
    // Paths must move down together with their slots, or a map would carry the path of its
    // neighbour.
    for (int m = 0; m < paths.size(); ++m)
        QCOMPARE(e.table->mapPath[m], paths[m]);
    const QString shownPath = paths[newCurrent - 1];
    // The digit is the character at index 7, so "/maps/m3.map" gives "3"; the memo and the sheet
    // name must then belong to that same map.
    const QString number = shownPath.mid(7, 1); // "/maps/mN.map"
    QCOMPARE(e.window.pane, QStringLiteral("map %1 level 1\nsecond line").arg(number));
    QCOMPARE(e.window.floorSheet, QStringLiteral("floor%1.bmp").arg(number));
    QCOMPARE(e.app.mode, qint32(ModeEdit));
}

void TestDocuments::closeOnlyMapReturnsToNoMap()
{
    Editor e;
    openMaps(e, 1, 1);
    e.window.pane = QStringLiteral("last words");
    e.window.answers = {true};
    mapTabReleased(e.ctx, RightButton);
    // With no map left there is nothing to select or draw, so the tabs are hidden and the canvas
    // cleared; the box is not refilled and keeps its text.
    QCOMPARE(e.window.log, (QStringList{ask(texts::askCloseTab()), "removeMapTab(1)", "hideMapTabs", "clearCanvas"}));
    QCOMPARE(e.table->mapCount, quint8(0));
    QCOMPARE(e.table->currentMap, quint8(0));
    QCOMPARE(e.app.mode, qint32(ModeNoMap));
    QVERIFY(!e.window.tabsShown);
    QCOMPARE(e.window.pane, QStringLiteral("last words"));

    // The strip is hidden now; a stray release there asks nothing.
    e.window.log.clear();
    mapTabReleased(e.ctx, RightButton);
    mapTabReleased(e.ctx, LeftButton);
    QCOMPARE(e.window.log, QStringList());
}

void TestDocuments::closeDeclinedChangesNothing()
{
    Editor e;
    openMaps(e, 3, 2);
    e.window.answers = {false};
    mapTabReleased(e.ctx, RightButton);
    // The question comes before any change, so after a "no" the log holds nothing else.
    QCOMPARE(e.window.log, QStringList{ask(texts::askCloseTab())});
    QCOMPARE(e.table->mapCount, quint8(3));
    QCOMPARE(e.table->mapPath[1], QStringLiteral("/maps/m2.map"));
    QCOMPARE(e.window.tabs.size(), 3);
}

void TestDocuments::switchShowsSelectedMap()
{
    Editor e;
    openMaps(e, 3, 3);
    e.window.pane = QStringLiteral("edited map 3");
    e.window.selectedTab = 1; // the strip has already selected the clicked tab
    mapTabReleased(e.ctx, LeftButton);
    // The box is stored while currentMap is still 3, though tab 1 is already selected; storing by
    // the selected tab would overwrite map 1's memo. No tab selection is logged, as the strip has
    // done it.
    QCOMPARE(e.window.log,
             (QStringList{Store, "InitSetting", "SetPalet", "SetPosition", "DrawLevel", Show, "SetView"}));
    QCOMPARE(e.table->currentMap, quint8(1));
    QCOMPARE(e.table->mapSlots[2].levels[1].memo, QStringLiteral("edited map 3"));
    QCOMPARE(e.window.pane, QStringLiteral("map 1 level 1\nsecond line"));
    QCOMPARE(e.window.wallSheet, QStringLiteral("wall1.bmp"));
}

void TestDocuments::otherTabButtonsDoNothing()
{
    Editor e;
    openMaps(e, 2, 1);
    // The selected tab differs from the current map, so a button wrongly taken for the left one
    // would switch to map 2 and be noticed.
    e.window.selectedTab = 2;
    mapTabReleased(e.ctx, 4);
    mapTabReleased(e.ctx, 3);
    QCOMPARE(e.window.log, QStringList());
    QCOMPARE(e.table->currentMap, quint8(1));
}

void TestDocuments::switchToMapWithBrokenSheetsSaysSo()
{
    Editor e;
    openMaps(e, 2, 1);
    e.window.brokenSheets << QStringLiteral("wall2.bmp");
    e.window.wallSheet = QStringLiteral("wall1.bmp");
    e.window.selectedTab = 2;
    mapTabReleased(e.ctx, LeftButton);
    QCOMPARE(e.table->currentMap, quint8(2));
    QCOMPARE(e.window.wallSheet, QStringLiteral("wall1.bmp")); // the holder keeps its picture
    // The switch stands despite the broken sheet; the message names both sheets of map 2 and comes
    // after the drawing.
    QCOMPARE(e.window.log.last(), msg(texts::sheetsUnreadable("wall2.bmp", "floor2.bmp")));
    QVERIFY(e.window.log.contains(QStringLiteral("SetView")));
}

// When the memo box is stored into a level and when it is refilled, for each command, and
// where the typed text ends up.
void TestDocuments::memoMoments_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("moments");
    QTest::addColumn<QString>("memoOfMap2"); // level 1 of the map that was current
    QTest::addColumn<QString>("paneAfter");
    const QString typed = QStringLiteral("typed");
    const QString original = QStringLiteral("map 2 level 1\r\nsecond line");
    // The new map's memo is empty, so the box ends empty while the typed text is safe in map 2.
    QTest::newRow("new map") << "new" << QStringList{Store, Show} << typed << QString();
    QTest::newRow("switch") << "switch" << QStringList{Store, Show} << typed << "map 1 level 1\nsecond line";
    // Closing map 2 discards the typed text. The memo is read from its slot afterwards, which is
    // no longer counted as open but keeps its old contents.
    QTest::newRow("close, maps remain") << "close" << QStringList{Show} << original << "map 1 level 1\nsecond line";
    QTest::newRow("level button") << "level" << QStringList{Store, Show} << typed << "map 2 level 2\nsecond line";
    QTest::newRow("level button, no change") << "level-same" << QStringList{Store, Show} << typed << typed;
    QTest::newRow("clear level") << "clear" << QStringList() << QString() << typed;
}

void TestDocuments::memoMoments()
{
    QFETCH(QString, command);
    QFETCH(QStringList, moments);
    QFETCH(QString, memoOfMap2);
    QFETCH(QString, paneAfter);
    Editor e;
    openMaps(e, 2, 2);
    e.window.pane = QStringLiteral("typed");
    // Only the switch goes by the selected tab; closing acts on the current map 2 even though tab
    // 1 is selected.
    e.window.selectedTab = 1;
    // Used by the two commands that ask first, close and clear.
    e.window.answers = {true};
    if (command == "new")
        newMap(e.ctx, goodDefaults());
    else if (command == "switch")
        mapTabReleased(e.ctx, LeftButton);
    else if (command == "close")
        mapTabReleased(e.ctx, RightButton);
    else if (command == "level")
        changeLevel(e.ctx, LevelUp);
    else if (command == "level-same") {
        e.table->mapSlots[1].data.MaxFloor = 1; // ">>" on the top level stays there
        changeLevel(e.ctx, LevelUpFive);
    }
    else if (command == "clear")
        clearLevelCommand(e.ctx);

    // Keeps the order of the two entries, so a refill before the store would fail and not just a
    // missing one.
    QStringList seen;
    for (const QString &entry : e.window.log)
        if (entry == Store || entry == Show)
            seen << entry;
    QCOMPARE(seen, moments);
    // Map 1 is shown by some of these commands but must never receive the text typed for map 2.
    QCOMPARE(e.table->mapSlots[0].levels[1].memo, QStringLiteral("map 1 level 1\r\nsecond line"));
    QCOMPARE(e.table->mapSlots[1].levels[1].memo, memoOfMap2);
    QCOMPARE(e.window.pane, paneAfter);
}

QTEST_GUILESS_MAIN(TestDocuments)
#include "test_core_documents.moc"
