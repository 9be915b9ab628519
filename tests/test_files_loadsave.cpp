/*
 * Checks LoadFile and SaveFile with real files in a temporary directory and a fake window that
 * logs each step. Helpers paint a map and save it; the tests then load, damage or replace such
 * files and compare the table, tabs, memo pane, mode and log. The pane is the working copy of the
 * current level's memo and reaches the slot only through a store, which is why typing is imitated
 * by setting e.window.pane. A load or save that fails must show a message and leave paths,
 * captions and an open dialog as they were.
 */
#include "core/documentcommands.h"
#include "core/texts.h"
#include "fakeeditor.h"
#include "files/defaultsfile.h"
#include "files/loadsave.h"
#include "files/mapfile.h"
#include "files/notesfile.h"
#include "testsupport.h"

#include <QtTest>

using namespace tess;
using namespace tess::testing;

namespace {

QString msg(const QString &text) { return QStringLiteral("message:") + text; }
// Questions have a prefix of their own, so the log tells a question from a message even if their
// texts were equal.
QString ask(const QString &text) { return QStringLiteral("question:") + text; }

// Levels 0..MaxFloor over the map's own extent and the memos, compared as text so that a
// difference names its place.
QStringList contentOf(const MapSlot &s)
{
    QStringList out;
    const MapData &d = s.data;
    // MaxFloor is the index of the highest level, not a count, so it is included. Levels above it
    // are left out, and whatever their slots hold cannot make two maps differ.
    for (int level = 0; level <= d.MaxFloor; ++level) {
        // The loops go one past the floor because walls lie on cell borders: with Tate 14 the
        // floor has rows 0 to 13, but horizontal walls have rows 0 to 14. Vertical walls have the
        // extra column in the same way, and the conditions inside keep each grid to its own range.
        for (int r = 0; r <= d.Tate; ++r) {
            QString line = QStringLiteral("L%1 r%2:").arg(level).arg(r);
            for (int c = 0; c <= d.Yoko; ++c) {
                if (r < d.Tate && c < d.Yoko)
                    line += QString::number(s.levels[level].floorGrid[r][c]) + QLatin1Char('f');
                if (r < d.Tate)
                    line += QString::number(s.levels[level].vWallGrid[r][c]) + QLatin1Char('v');
                if (c < d.Yoko)
                    line += QString::number(s.levels[level].hWallGrid[r][c]) + QLatin1Char('h');
            }
            out << line;
        }
        out << QStringLiteral("memo %1: ").arg(level) + s.levels[level].memo;
    }
    return out;
}

// A program directory with the defaults file of the fixtures.
struct ProgramDir {
    QTemporaryDir dir;
    // The name must match what defaultsFilePath builds; without this copy newMap only reports an
    // unreadable defaults file, and there would be no map to paint.
    ProgramDir() { QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/defaults_small.dat"), file("defalut.dat")); }
    QString file(const QString &name) const { return dir.filePath(name); }
};

// A fresh map through the new-map command, with something on every grid and a memo.
void paintedNewMap(Editor &e, const ProgramDir &program, quint8 seed)
{
    newMap(e.ctx, defaultsFileReader(program.dir.path()));
    MapSlot &s = e.table->current();
    s.levels[0].floorGrid[0][0] = seed;
    // With 14 rows this is the last floor row, and the horizontal wall in row 14 below lies on the
    // outer border, so a reader or writer that stops one short is noticed.
    s.levels[0].floorGrid[13][9] = 15;
    s.levels[0].vWallGrid[2][10] = 16;
    s.levels[0].hWallGrid[14][3] = 4;
    s.levels[0].memo = QStringLiteral("level 0 of %1").arg(seed);
    e.window.pane = s.levels[0].memo; // the box is the working copy: a save stores it first
}

// A file on disk holding one map, written through SaveFile.
QString savedMap(const ProgramDir &program, const QString &name, quint8 seed)
{
    // An editor of its own keeps the caller's table and log out of the making of the file.
    Editor e;
    paintedNewMap(e, program, seed);
    QString path = program.file(name);
    SaveFile(e.ctx, path);
    return path;
}

// The files the maps opened were read from, as the lifecycle is told them.
struct ReadFromRecorder : MapLifecycle {
    QList<std::pair<int, ReadFrom>> told;
    void mapOpened(int) override {}
    // The slot counts from 0, while currentMap counts from 1.
    void mapOpenedFrom(int slot, const ReadFrom &file) override { told.append({slot, file}); }
    void mapSaved(int) override {}
    void mapClosed(int) override {}
    QString unsavedLine(int) override { return {}; }
    bool keepPreviousFile(const QString &) override { return true; }
};

} // namespace

// Each test builds its own directory and editors, so none depends on what another left behind. Qt
// Test pairs a slot with the one of the same name ending in _data, which supplies its rows.
class TestLoadSave : public QObject {
    Q_OBJECT
private slots:
    void saveCloseLoadGivesBackTheMap();
    void loadIntoTableWithMapsFollowsSteps();
    void loadFromNameWithoutExtension();
    void loadRefusesSeventhMap();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();
    void loadWithBrokenSheetsRestoresPreviousSheets();
    void saveAsksBeforeReplacing();
    void failedSaveKeepsPathCaptionAndFile_data();
    void failedSaveKeepsPathCaptionAndFile();
    void newMapWithMissingDefaultsFile();
    void loadTellsTheBytesItRead_data();
    void loadTellsTheBytesItRead();
};

void TestLoadSave::saveCloseLoadGivesBackTheMap()
{
    ProgramDir program;
    Editor e;
    paintedNewMap(e, program, 9);
    changeLevel(e.ctx, LevelUp); // adds level 1
    e.table->current().levels[1].floorGrid[5][5] = 12;
    // Typed with bare "\n", as the pane holds it. The store turns the line ends into "\r\n" in the
    // slot, and the load must hand them back to the pane as "\n".
    e.window.pane = QStringLiteral("typed on level 1\n\nthird line");
    QCOMPARE(e.table->current().data.FloorName[0], QStringLiteral("石畳"));

    QString path = program.file(QStringLiteral("dungeon"));
    QCOMPARE(SaveFile(e.ctx, path), FileOutcome::Done);
    // SaveFile writes the completed name back into its argument, so the rest of the test uses the
    // path of the file really written.
    QCOMPARE(path, program.file(QStringLiteral("dungeon.map")));
    QCOMPARE(e.table->mapPath[0], path);
    QCOMPARE(e.window.tabs, QStringList{"dungeon"});
    QCOMPARE(e.table->current().levels[1].memo, QStringLiteral("typed on level 1\r\n\r\nthird line"));
    // Copied after the save, which has just stored the pane into the slot, and before the close,
    // because the load will fill the same slot again.
    const auto saved = std::make_unique<MapSlot>(e.table->current());

    e.window.answers = {true};
    // A right click on the tab closes the map, with the yes prepared above; the load then starts
    // from an empty table.
    mapTabReleased(e.ctx, RightButton);
    QCOMPARE(e.table->mapCount, quint8(0));
    e.window.log.clear();
    e.window.pane = QStringLiteral("leftover");
    e.window.dialogShown = true;

    QCOMPARE(LoadFile(e.ctx, path), FileOutcome::Done);

    // No "store" comes first: with no map open the leftover pane text belongs to nobody and is
    // simply replaced. The sheets are set up before the tab is added, so a sheet failure leaves no
    // tab to take back.
    QCOMPARE(e.window.log, (QStringList{"InitSetting", "SetPosition", "SetPalet", "DrawLevel", "DrawModeIndicator",
                                        "show", "addMapTab(dungeon)", "hideFileDialog"}));
    QCOMPARE(e.table->mapCount, quint8(1));
    QCOMPARE(e.table->currentMap, quint8(1));
    QCOMPARE(e.table->current().data, saved->data);
    QCOMPARE(contentOf(e.table->current()), contentOf(*saved));
    QCOMPARE(e.table->mapPath[0], path);
    QCOMPARE(e.window.tabs, QStringList{"dungeon"});
    // This is the memo of level 1, so the file also brought back which level was shown.
    QCOMPARE(e.window.pane, QStringLiteral("typed on level 1\n\nthird line"));
    QCOMPARE(e.app.mode, qint32(ModeEdit));
    QVERIFY(!e.window.dialogShown);
}

void TestLoadSave::loadIntoTableWithMapsFollowsSteps()
{
    ProgramDir program;
    const QString path = savedMap(program, QStringLiteral("second.map"), 2);
    Editor e;
    paintedNewMap(e, program, 1);
    e.app.mode = ModeEdgeLock;
    // This text exists only in the pane. The load must store it into map 1 first, or the memo of
    // map 2 would overwrite it.
    e.window.pane = QStringLiteral("typed into map 1");
    e.window.log.clear();

    QCOMPARE(LoadFile(e.ctx, path), FileOutcome::Done);

    QCOMPARE(e.window.log.first(), QStringLiteral("store"));
    QCOMPARE(e.table->mapSlots[0].levels[0].memo, QStringLiteral("typed into map 1"));
    QCOMPARE(e.table->mapCount, quint8(2));
    // Map numbers and tabs count from 1, slots and paths from 0: map 2 lies in mapSlots[1].
    QCOMPARE(e.table->currentMap, quint8(2));
    QCOMPARE(e.table->mapSlots[1].levels[0].floorGrid[0][0], quint8(2));
    QCOMPARE(e.window.tabs, (QStringList{"NEW", "second"}));
    QCOMPARE(e.window.selectedTab, 2);
    QCOMPARE(e.window.pane, QStringLiteral("level 0 of 2"));
    QCOMPARE(e.app.mode, qint32(ModeEdit)); // a load always edits plainly
}

void TestLoadSave::loadFromNameWithoutExtension()
{
    ProgramDir program;
    const QString saved = savedMap(program, QStringLiteral("plan.map"), 3);
    const QString odd = program.file(QStringLiteral("plan.txt"));
    // Same bytes under another extension: a load goes by the content, and the caption just drops
    // the last suffix.
    QVERIFY(QFile::copy(saved, odd));
    Editor e;
    QCOMPARE(LoadFile(e.ctx, odd), FileOutcome::Done);
    QCOMPARE(e.window.tabs, QStringList{"plan"});
    QCOMPARE(e.table->mapPath[0], odd);

    // A plain save writes beside it with ".map" appended; the caption becomes the old name.
    QString &mapPath = e.table->mapPath[0];
    // The argument is the table's own entry, not a copy, so SaveFile reads and rewrites the very
    // string that the table keeps.
    QCOMPARE(SaveFile(e.ctx, mapPath), FileOutcome::Done);
    QCOMPARE(e.table->mapPath[0], odd + QStringLiteral(".map"));
    QCOMPARE(e.window.tabs, QStringList{"plan.txt"});
    QVERIFY(QFileInfo::exists(odd + QStringLiteral(".map")));
}

void TestLoadSave::loadRefusesSeventhMap()
{
    ProgramDir program;
    const QString path = savedMap(program, QStringLiteral("one.map"), 1);
    Editor e;
    // The same file opened six times gives six maps; a path that is already open is not refused.
    for (int i = 0; i < MaxOpenMaps; ++i)
        QCOMPARE(LoadFile(e.ctx, path), FileOutcome::Done);
    e.window.log.clear();
    e.window.dialogShown = true;
    e.window.pane = QStringLiteral("not stored");

    QCOMPARE(LoadFile(e.ctx, path), FileOutcome::LimitReached);

    // The limit is checked before anything else, so not even "store" is logged, and the last map's
    // memo keeps its old text although the pane has changed.
    QCOMPARE(e.window.log, QStringList{msg(QStringLiteral("6つ以上のマップを開くことはできません"))});
    QCOMPARE(e.table->mapCount, quint8(6));
    QVERIFY(e.window.dialogShown);
    QCOMPARE(e.table->mapSlots[5].levels[0].memo, QStringLiteral("level 0 of 1"));
}

void TestLoadSave::failedLoadChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("ends early") << "truncate";
    QTest::newRow("number beyond 255") << "bignumber";
    QTest::newRow("shown level beyond the slot") << "nowfloor";
}

void TestLoadSave::failedLoadChangesNothing()
{
    QFETCH(QString, damage);
    ProgramDir program;
    const QString good = savedMap(program, QStringLiteral("good.map"), 4);
    const QString bad = program.file(QStringLiteral("bad.map"));
    // The damage below relies on the exact text SaveFile writes. If a searched text were not
    // found, replace would change nothing, the file would stay good and the test would fail on the
    // outcome.
    QByteArray bytes = fileBytes(good);
    if (damage == "truncate")
        bytes.chop(40);
    else if (damage == "bignumber")
        bytes.replace("Tate = 14", "Tate = 300");
    else if (damage == "nowfloor")
        bytes.replace("NowFloor = 0", "NowFloor = 101");
    if (damage != "missing")
        putFile(bad, bytes);

    Editor e;
    QCOMPARE(LoadFile(e.ctx, good), FileOutcome::Done);
    QCOMPARE(LoadFile(e.ctx, good), FileOutcome::Done);
    // After two loads map 2 is current. Going back to map 1 makes the check sharper: a failed load
    // that fell back to the last map would be noticed.
    e.window.selectedTab = 1;
    mapTabReleased(e.ctx, LeftButton); // map 1 of 2 is current
    e.window.pane = QStringLiteral("typed");
    e.window.dialogShown = true;
    e.window.log.clear();
    const QStringList tabs = e.window.tabs;

    QCOMPARE(LoadFile(e.ctx, bad), FileOutcome::Failed);

    // The pane is stored before the file is read, so the slot holds "typed" even though the load
    // fails. No sheet, tab or dialog step may follow.
    QCOMPARE(e.window.log, (QStringList{"store", msg(QStringLiteral("読み込みに失敗しました"))}));
    QCOMPARE(e.table->mapCount, quint8(2));
    QCOMPARE(e.table->currentMap, quint8(1));
    QCOMPARE(e.window.tabs, tabs);
    QCOMPARE(e.table->mapPath[0], good);
    QCOMPARE(e.table->mapPath[1], good);
    // This is the entry the new map would have taken; it must not keep the path of the failed
    // file.
    QCOMPARE(e.table->mapPath[2], QString());
    QCOMPARE(e.table->mapSlots[0].levels[0].memo, QStringLiteral("typed"));
    QCOMPARE(e.window.pane, QStringLiteral("typed"));
    QVERIFY(e.window.dialogShown);
}

void TestLoadSave::loadWithBrokenSheetsRestoresPreviousSheets()
{
    ProgramDir program;
    const QString good = savedMap(program, QStringLiteral("good.map"), 5);
    QByteArray bytes = fileBytes(good);
    // The file still reads as a valid map; just the sheet it names is broken, so the failure comes
    // later, in InitSetting, when the window has already begun to change.
    bytes.replace("FloorFileName = floor_a.bmp", "FloorFileName = gone.bmp");
    const QString bad = program.file(QStringLiteral("gone.map"));
    putFile(bad, bytes);

    Editor e;
    QCOMPARE(LoadFile(e.ctx, good), FileOutcome::Done);
    e.window.brokenSheets << QStringLiteral("gone.bmp");
    e.window.floorSheet = QStringLiteral("floor_a.bmp");
    e.window.log.clear();

    QCOMPARE(LoadFile(e.ctx, bad), FileOutcome::Failed);

    // The staged map's wall sheet loaded before its floor sheet failed: map 1's come back.
    QCOMPARE(e.window.log,
             (QStringList{"store", "InitSetting", "InitSetting", msg(texts::readFailed())}));
    QCOMPARE(e.window.wallSheet, QStringLiteral("wall_a.bmp"));
    QCOMPARE(e.window.floorSheet, QStringLiteral("floor_a.bmp"));
    QCOMPARE(e.table->mapCount, quint8(1));
    QCOMPARE(e.table->currentMap, quint8(1));
    QCOMPARE(e.window.tabs.size(), 1);
    QCOMPARE(e.table->mapPath[1], QString());

    // With no map open before, there are no sheets to bring back: InitSetting runs once instead of
    // twice, and the table and mode stay as in a fresh editor.
    Editor empty;
    empty.window.brokenSheets << QStringLiteral("gone.bmp");
    QCOMPARE(LoadFile(empty.ctx, bad), FileOutcome::Failed);
    QCOMPARE(empty.table->mapCount, quint8(0));
    QCOMPARE(empty.table->currentMap, quint8(0));
    QCOMPARE(empty.app.mode, qint32(ModeNoMap));
    QCOMPARE(empty.window.log, (QStringList{"InitSetting", msg(texts::readFailed())}));
}

void TestLoadSave::saveAsksBeforeReplacing()
{
    ProgramDir program;
    Editor e;
    paintedNewMap(e, program, 6);
    QString path = program.file(QStringLiteral("keep.map"));
    QCOMPARE(SaveFile(e.ctx, path), FileOutcome::Done);
    const QByteArray first = fileBytes(path);
    // Both the grid and the pane change, so a file written in spite of the no would differ from
    // the first bytes.
    e.table->current().levels[0].floorGrid[1][1] = 11;
    e.window.pane = QStringLiteral("changed");
    e.window.dialogShown = true;
    e.window.log.clear();

    e.window.answers = {false};
    QCOMPARE(SaveFile(e.ctx, path), FileOutcome::Declined);
    // The question comes before the store, so a no leaves even the memo in the slot untouched.
    QCOMPARE(e.window.log, QStringList{ask(QStringLiteral("同名ファイルがあります。上書きしますか？"))});
    QCOMPARE(fileBytes(path), first);
    QVERIFY(e.window.dialogShown);

    e.window.log.clear();
    e.window.answers = {true};
    QCOMPARE(SaveFile(e.ctx, path), FileOutcome::Done);
    QCOMPARE(e.window.log, (QStringList{ask(texts::askOverwrite()), "store", "setMapTabCaption(1,keep)",
                                        "hideFileDialog"}));
    QVERIFY(fileBytes(path) != first);
    // "changed" was set in the pane alone, so finding it in the file just before the end marker
    // shows that the pane was stored ahead of the writing.
    QVERIFY(fileBytes(path).contains("\r\nchanged\r\n</MEMO>\r\n"));
}

void TestLoadSave::failedSaveKeepsPathCaptionAndFile_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("no such directory") << "directory";
    // A line "</MEMO>" inside a memo would end the block too soon when the file is read again, so
    // such a save has to fail.
    QTest::newRow("memo line that ends the block") << "marker";
}

void TestLoadSave::failedSaveKeepsPathCaptionAndFile()
{
    QFETCH(QString, cause);
    ProgramDir program;
    Editor e;
    paintedNewMap(e, program, 7);
    QString first = program.file(QStringLiteral("first.map"));
    QCOMPARE(SaveFile(e.ctx, first), FileOutcome::Done);
    const QByteArray bytes = fileBytes(first);
    e.window.dialogShown = true;
    e.window.log.clear();

    QString target = first;
    // Needed for the marker case, which saves over first.map and is asked; the missing directory
    // holds no file to replace.
    e.window.answers = {true};
    if (cause == "directory")
        target = program.file(QStringLiteral("nowhere/second"));
    else
        e.window.pane = QStringLiteral("before\n</MEMO>\nafter");

    QCOMPARE(SaveFile(e.ctx, target), FileOutcome::Failed);

    QCOMPARE(e.window.log.last(), msg(QStringLiteral("保存に失敗しました")));
    QCOMPARE(e.table->mapPath[0], first);
    QCOMPARE(e.window.tabs, QStringList{"first"});
    QVERIFY(e.window.dialogShown);
    // The user has said yes to replacing, yet the old file must keep its bytes when the new
    // content cannot be written.
    QCOMPARE(fileBytes(first), bytes);
}

void TestLoadSave::loadTellsTheBytesItRead_data()
{
    QTest::addColumn<bool>("notes");
    QTest::newRow("map alone") << false;
    QTest::newRow("notes beside") << true; // read side by side with the map
}

// The recovery keeper reads the file again later and trusts it only if it matches what the
// map was read from: each load must tell its own file's size and mark, also when it reads
// into the buffer of the load before it.
void TestLoadSave::loadTellsTheBytesItRead()
{
    QFETCH(bool, notes);
    ProgramDir program;
    QStringList paths;
    for (quint8 seed : {1, 2}) {
        Editor e;
        paintedNewMap(e, program, seed);
        // Seed 1 adds 40 letters and seed 2 adds 80, so a size or mark left over from the first
        // load cannot pass for the second. They go into the pane because the save stores it over
        // the memo.
        e.window.pane += QString(seed * 40, QLatin1Char('x')); // files of different sizes
        if (notes)
            e.table->current().levels[0].notes.insert(noteKey(3, 4), CellNote{QStringLiteral("宝"), QStringLiteral("鍵")});
        QString path = program.file(QStringLiteral("map%1.map").arg(seed));
        QCOMPARE(SaveFile(e.ctx, path), FileOutcome::Done);
        // The notes file beside the map exists only if the map has notes, so each row really tests
        // its own way of reading.
        QCOMPARE(QFileInfo::exists(notesPathFor(path)), notes);
        paths << path;
    }
    Editor e;
    ReadFromRecorder recorder;
    // Set on a fresh editor after the files are written, so the recorder hears of the two loads
    // and nothing else.
    e.ctx.lifecycle = &recorder;
    for (const QString &path : paths)
        QCOMPARE(LoadFile(e.ctx, path), FileOutcome::Done);
    QCOMPARE(recorder.told.size(), 2);
    for (int m = 0; m < 2; ++m) {
        // Read again here, apart from LoadFile, so the reported size and mark are held against
        // what is on disk.
        QFile file(paths[m]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(recorder.told[m].first, m);
        QCOMPARE(recorder.told[m].second.path, paths[m]);
        QCOMPARE(recorder.told[m].second.size, bytes.size());
        QCOMPARE(recorder.told[m].second.mark, bytesMark(bytes));
    }
}

void TestLoadSave::newMapWithMissingDefaultsFile()
{
    QTemporaryDir program; // no defalut.dat in it
    Editor e;
    newMap(e.ctx, defaultsFileReader(program.path()));
    // The message is the whole log: the missing file is noticed before the window or the table is
    // touched.
    QCOMPARE(e.window.log, QStringList{msg(texts::defaultsUnreadable())});
    QCOMPARE(e.table->mapCount, quint8(0));
    QCOMPARE(e.window.tabs, QStringList());
    // Pins the exact file name. The test directories copy their fixture to it, so changing one
    // without the other would leave newMap with no defaults.
    QCOMPARE(defaultsFilePath(program.path()), program.path() + QStringLiteral("/defalut.dat"));
}

QTEST_GUILESS_MAIN(TestLoadSave)
#include "test_files_loadsave.moc"
