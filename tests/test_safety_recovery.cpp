// Recovery copies: the index's round trip, copies written only when their map changed, the
// memo box's text in a copy without touching the store, and the lock of the owner.
#include "core/gridentry.h"
#include "core/maphistory.h"
#include "core/memopane.h"
#include "core/notestep.h"
#include "core/strokestep.h"
#include "core/texts.h"
#include "files/mapfile.h"
#include "files/notesfile.h"
#include "movingslots.h"
#include "safety/recoveryindex.h"
#include "safety/recoverykeeper.h"
#include "safety/usedcopy.h"

#include "fakeeditor.h"
#include "files/defaultsfile.h"
#include "files/filecommands.h"
#include "safety/mapsafety.h"

#include "jobsatonce.h"
#include "testsupport.h"
#include "files/textfile.h"

#include <QProcess>
#include <deque>
#include <cstring>
#include <sys/stat.h>
#include <QRegularExpression>
#include <QtTest>

using namespace tess;

Q_DECLARE_METATYPE(tess::RecoveryEntry)

namespace {

struct Pane : MemoText {
    QString text;
    QString memoText() const override { return text; }
    void setMemoText(const QString &t) override { text = t; }
};

// One open 5 x 5 map with two levels, loaded from "/maps/地下迷宮.map".
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MapTable> table = MapTable::create();
    Pane pane;
    testing::JobsAtOnce jobs;
    testing::MovingSlots maps{MaxOpenMaps};
    std::unique_ptr<RecoveryKeeper> keeper;

    Fixture()
    {
        MapSlot &s = table->mapSlots[0];
        s.data.Tate = 5;
        s.data.Yoko = 5;
        s.data.MaxFloor = 1;
        s.levels[0].memo = QStringLiteral("一階\r\n二行目");
        s.levels[1].memo = QStringLiteral("level two");
        table->mapCount = 1;
        table->currentMap = 1;
        table->mapPath[0] = QStringLiteral("/maps/地下迷宮.map");
        pane.text = memoToBoxText(s.levels[0].memo);
        keeper = std::make_unique<RecoveryKeeper>(*table, pane, folder(), jobs, maps);
        keeper->mapOpened(0);
    }
    QString folder() const { return dir.filePath("recovery"); }
    MapSlot &slot() { return table->mapSlots[0]; }
    QList<RecoveryEntry> index() const
    {
        const auto bytes = readFileBytes(keeper->session().indexPath());
        return bytes ? readRecoveryIndex(*bytes).value_or(QList<RecoveryEntry>()) : QList<RecoveryEntry>();
    }
    QString copyPath() const
    {
        const QList<RecoveryEntry> entries = index();
        return entries.isEmpty() ? QString() : keeper->session().filePath(entries[0].copyFile);
    }
    // The copy as the disk holds it: each write replaces the file by a new one, so a copy
    // written again has another inode (0 while there is no copy).
    ino_t copyInode() const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(copyPath()).constData(), &st) == 0 ? st.st_ino : 0;
    }
};

// Jobs kept until the test runs them, as a writer that is slow to get to them.
struct HeldJobs : WriteJobs {
    std::deque<std::function<void()>> held;
    void post(std::function<void()> job) override { held.push_back(std::move(job)); }
    void waitForAll() override
    {
        while (!held.empty()) {
            const std::function<void()> job = std::move(held.front());
            held.pop_front();
            job();
        }
    }
};

// The notices a keeper made since last asked, as "failed: …", "written: …" and "over".
QStringList noticesOf(RecoveryKeeper &keeper)
{
    QStringList told;
    for (const CopyNotice &n : keeper.takeNotices())
        told << (n.kind == CopyNotice::Kind::Failed    ? QStringLiteral("failed: ") + n.text
                     : n.kind == CopyNotice::Kind::Written ? QStringLiteral("written: ") + n.text
                                                           : QStringLiteral("over") + n.text);
    return told;
}

QString deadPid()
{
    QProcess p;
    p.start(QStringLiteral("true"));
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.waitForFinished();
    return QString::number(pid);
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void indexRoundTrip_data();
    void indexRoundTrip();
    void indexRefused_data();
    void indexRefused();
    void copyOnlyWhenChanged();
    void copyHoldsTypedMemoWithoutStoring();
    void changeCountDecidesACopy();
    void keptSnapshotCopiesWhatChanged_data();
    void keptSnapshotCopiesWhatChanged();
    void usedPartWritesTheSameFile_data();
    void usedPartWritesTheSameFile();
    void unsavedWork_data();
    void unsavedWork();
    void closedMapLosesCopy();
    void failedCopyTriedAgainAndToldOnce();
    void copyFailureNamesItsReason_data();
    void copyFailureNamesItsReason();
    void troubleOverWhenNoFailingMapNeedsACopy();
    void oneCopyOfAMapOnItsWay();
    void questionsSayWhichCopyIsMissing();
    void savedMapLosesCopyAtOnce();
    void copyKeepsItsNotesBesideIt();
    void ownerLock();
    void finishWithoutUnsavedWorkLeavesNothing();
};

void TestRecovery::indexRoundTrip_data()
{
    QTest::addColumn<QList<RecoveryEntry>>("entries");
    QTest::newRow("none") << QList<RecoveryEntry>{};
    QTest::newRow("new map") << QList<RecoveryEntry>{{"a_1-1.map", "", "NEW", 0, ""}};
    QTest::newRow("japanese, commas, quotes")
        << QList<RecoveryEntry>{{"a_1-2.map", "/home/利用者/地下,迷宮 \"第2版\".map", "地下,迷宮 \"第2版\"", 7,
                                 "一行目, \"引用\"\r\n二行目"}};
    QTest::newRow("line ends and escapes")
        << QList<RecoveryEntry>{{"a_1-3.map", "C:\\maps\\x.map", " spaced ", 100,
                                 "\r\n\r\nCR LF\r\nlone LF\nlone CR\r\\n is not a line end\\\r\n"}};
    QTest::newRow("characters cp932 lacks")
        << QList<RecoveryEntry>{{"a_1-4.map", "/m/♥.map", "〜", 1, "𠮷野家 ♥ \\u{41} 〜−"},
                                {"a_1-5.map", "/m/b.map", "b", 2, "second"}};
}

void TestRecovery::indexRoundTrip()
{
    QFETCH(QList<RecoveryEntry>, entries);
    const QByteArray bytes = recoveryIndexBytes(entries);
    QVERIFY(bytes.endsWith("\r\n"));
    // Every value on its one line: the header and five lines per entry.
    QCOMPARE(bytes.count("\r\n"), 1 + 5 * entries.size());
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const auto back = readRecoveryIndex(bytes);
    QVERIFY(back);
    QCOMPARE(*back, entries);
}

void TestRecovery::indexRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray entry = "Copy = a-1.map\r\nPath = \r\nCaption = NEW\r\nLevel = 0\r\nMemo = \r\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other header") << "TessarelRecovery = 2\r\n" + entry;
    QTest::newRow("no last line end") << ("TessarelRecovery = 1\r\n" + entry).chopped(2);
    QTest::newRow("entry cut short") << "TessarelRecovery = 1\r\n" + entry.left(entry.indexOf("Level"));
    QTest::newRow("bad escape") << "TessarelRecovery = 1\r\n" + QByteArray(entry).replace("Memo = ", "Memo = \\x");
    QTest::newRow("level beyond capacity") << "TessarelRecovery = 1\r\n" + QByteArray(entry).replace("Level = 0", "Level = 101");
    QTest::newRow("level not a number") << "TessarelRecovery = 1\r\n" + QByteArray(entry).replace("Level = 0", "Level = +0");
    QTest::newRow("copy outside the folder") << "TessarelRecovery = 1\r\n" + QByteArray(entry).replace("a-1.map", "../a-1.map");
    QTest::newRow("copy not a map") << "TessarelRecovery = 1\r\n" + QByteArray(entry).replace("a-1.map", "a-1.dat");
    QTest::newRow("not cp932") << "TessarelRecovery = 1\r\n" + QByteArray(entry).replace("NEW", "\x81\x7f");
}

void TestRecovery::indexRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!readRecoveryIndex(bytes));
}

void TestRecovery::copyOnlyWhenChanged()
{
    Fixture f;
    f.keeper->flush();
    QVERIFY(!QFileInfo::exists(f.folder())); // nothing unsaved: nothing written at all
    f.slot().levels[1].floorGrid[2][3] = 9;
    f.keeper->flush();
    const ino_t first = f.copyInode();
    QVERIFY(first != 0);
    f.keeper->flush();
    f.keeper->flush();
    QCOMPARE(f.copyInode(), first); // not written again
    f.slot().data.NowFloor = 1; // a level change is in the copy, though not unsaved work
    f.keeper->flush();
    QVERIFY(f.copyInode() != first);
    QCOMPARE(f.index().value(0).shownLevel, 1);
    f.slot().data.NowFloor = 0;
    f.slot().levels[1].floorGrid[2][3] = 0; // back to what was loaded: the copy goes
    f.keeper->flush();
    QVERIFY(QDir(f.folder()).entryList(QDir::Files).filter(".map").isEmpty());
    QVERIFY(!QFileInfo::exists(f.keeper->session().indexPath()));
}

// With a history, its count of changes stands for the grids: a copy follows the count, and a
// stroke under way (no count) is read from the grids themselves.
void TestRecovery::changeCountDecidesACopy()
{
    Fixture f;
    std::optional<quint64> changes = 0;
    f.keeper->setHistoryModified([](int) { return true; });
    f.keeper->setContentChanges([&changes](int) { return changes; });
    f.slot().levels[0].floorGrid[1][1] = 4;
    f.keeper->flush();
    const auto copied = [&f] {
        const auto back = std::make_unique<MapSlot>();
        return readMapFileAt(f.copyPath(), *back) == ReadError::None ? back->levels[0].floorGrid[1][1] : quint8(99);
    };
    QCOMPARE(copied(), quint8(4));
    f.slot().levels[0].floorGrid[1][1] = 5; // not counted: no hashing finds it
    f.keeper->flush();
    QCOMPARE(copied(), quint8(4));
    changes = 1;
    f.keeper->flush();
    QCOMPARE(copied(), quint8(5));
    changes.reset(); // a stroke under way
    f.slot().levels[0].floorGrid[1][1] = 6;
    f.keeper->flush();
    QCOMPARE(copied(), quint8(6));
}

namespace {

// A step of no single level, as the settings and level commands make: its change is done by
// the test before it is pushed.
struct EveryLevelStep : HistoryStep {
    void undo(DocumentContext &) override {}
    void redo(DocumentContext &) override {}
    qsizetype bytes() const override { return 0; }
};

} // namespace

void TestRecovery::keptSnapshotCopiesWhatChanged_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("new map: the first copy takes all") << QString();
    QTest::newRow("loaded: the snapshot read from the file again") << QStringLiteral("as read");
    // The same size, one level's cell otherwise: a snapshot read from it would copy that
    // level wrong.
    QTest::newRow("loaded, the file changed since: the first copy takes all") << QStringLiteral("changed");
}

// The snapshot stays between copies and each copy refreshes only the levels the history
// names (and the shown level of the current map): after every kind of change the copy on
// disk is still the file of the whole map as it stands, memo box included.
void TestRecovery::keptSnapshotCopiesWhatChanged()
{
    QFETCH(QString, source);
    Fixture f;
    MapHistories histories;
    histories.opened(0);
    f.keeper->setHistoryModified([](int) { return true; });
    bool drawing = false; // a stroke under way: no count, as the workspace tells it
    f.keeper->setContentChanges([&](int slot) { return drawing ? std::nullopt : std::optional(histories.changes(slot)); });
    f.keeper->setChangedLevels([&histories](int slot, quint64 since) {
        const MapHistory *h = histories.of(slot);
        return std::optional(RecoveryKeeper::LevelChanges{h->changes(), h->levelsChangedSince(since)});
    });
    f.slot().data.MaxFloor = 2; // a level no change below names
    f.slot().levels[2].memo = QStringLiteral("三階");
    f.slot().levels[2].floorGrid[2][2] = 3; // what the copy has from the opened map alone
    f.slot().levels[2].vWallGrid[1][5] = 4;
    f.slot().levels[2].hWallGrid[5][1] = 5;
    f.slot().levels[2].notes.insert(noteKey(3, 3), CellNote{QStringLiteral("鍵"), QStringLiteral("opened with it")});
    QByteArray opened;
    QCOMPARE(mapFileBytes(f.slot(), texts::editorVersion(), opened), WriteError::None);
    ReadFrom file;
    if (!source.isEmpty()) {
        file = ReadFrom{f.dir.filePath(QStringLiteral("opened.map")), opened.size(), bytesMark(opened)};
        QByteArray onDisk = opened;
        if (source == QStringLiteral("changed")) {
            f.slot().levels[2].floorGrid[2][2] = 4;
            QCOMPARE(mapFileBytes(f.slot(), texts::editorVersion(), onDisk), WriteError::None);
            f.slot().levels[2].floorGrid[2][2] = 3;
            QCOMPARE(onDisk.size(), opened.size());
        }
        QCOMPARE(writeFileBytes(file.path, onDisk), WriteError::None);
    }
    f.keeper->mapOpened(0, file);
    const auto stroke = [&](int level, int row, int col, quint8 value) {
        quint8 &cell = f.slot().levels[level].floorGrid[row][col];
        const quint8 before = std::exchange(cell, value);
        histories.push(0, StrokeStep::create(level, {StrokeStep::pack(entryPlace(GridKind::Floor, row, col), before, value)}));
    };
    const auto copyIsWhole = [&f] {
        QByteArray expected;
        const LevelMemo shown{f.slot().data.NowFloor, boxTextToMemo(f.pane.text)};
        if (mapFileBytes(f.slot(), texts::editorVersion(), expected, shown) != WriteError::None)
            return false;
        f.keeper->flush();
        const auto actual = readFileBytes(f.copyPath());
        // The notes beside it too, those of levels no change named included.
        const auto notes = readFileBytes(notesPathFor(f.copyPath()));
        return actual && *actual == expected && notes && *notes == notesFileBytes(f.slot());
    };
    stroke(1, 2, 2, 7); // the first copy takes the whole map
    QVERIFY(copyIsWhole());
    stroke(1, 3, 3, 8); // a level that is not shown
    f.slot().levels[1].memo = QStringLiteral("typed, no step"); // memos change without one
    QVERIFY(copyIsWhole());
    applyNoteChanges(f.slot().levels[1].notes, {{noteKey(0, 0), std::nullopt, CellNote{QString(), QStringLiteral("new")}}}, true);
    histories.push(0, std::make_unique<NoteStep>(1, std::vector<NoteChange>{{noteKey(0, 0), std::nullopt, CellNote{QString(), QStringLiteral("new")}}}));
    QVERIFY(copyIsWhole());
    stroke(0, 1, 1, 5);
    stroke(1, 4, 4, 6); // two levels between copies
    QVERIFY(copyIsWhole());
    f.slot().levels[1].floorGrid[4][4] = 0; // an undo names its step's level, and so does a redo
    histories.of(0)->stepUndone();
    QVERIFY(copyIsWhole());
    f.slot().levels[1].floorGrid[4][4] = 6;
    histories.of(0)->stepRedone();
    QVERIFY(copyIsWhole());
    drawing = true;
    f.slot().levels[0].floorGrid[0][0] = 9; // on the shown level, before its step is made
    QVERIFY(copyIsWhole());
    drawing = false;
    f.slot().data.Tate = 4; // a step of the whole map
    f.slot().levels[1].floorGrid[0][0] = 3;
    histories.push(0, std::make_unique<EveryLevelStep>());
    QVERIFY(copyIsWhole());
    f.slot().data.NowFloor = 1; // the other level shown and drawn on
    f.pane.text = memoToBoxText(f.slot().levels[1].memo);
    f.slot().levels[1].floorGrid[1][0] = 2;
    QVERIFY(copyIsWhole());
}

void TestRecovery::usedPartWritesTheSameFile_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("levels");
    QTest::newRow("one cell") << 1 << 1 << 1;
    QTest::newRow("narrow, three levels") << 7 << 2 << 3;
    QTest::newRow("full capacity") << RowCapacity << ColCapacity << LevelCapacity;
}

// A map file written from the copy of the used part is the one written from the map, though
// the copy's memory held other bytes everywhere beforehand.
void TestRecovery::usedPartWritesTheSameFile()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, levels);
    const auto from = std::make_unique<MapSlot>();
    from->data.Tate = quint8(rows);
    from->data.Yoko = quint8(cols);
    from->data.MaxFloor = quint8(levels - 1);
    int n = 0;
    for (int level = 0; level < LevelCapacity; ++level) {
        for (auto &row : from->levels[level].vWallGrid)
            for (auto &v : row)
                v = quint8(n++ % 36);
        for (auto &row : from->levels[level].hWallGrid)
            for (auto &v : row)
                v = quint8(n++ % 35);
        for (auto &row : from->levels[level].floorGrid)
            for (auto &v : row)
                v = quint8(n++ % 34);
        from->levels[level].memo = QStringLiteral("階 %1").arg(level);
    }
    const auto to = std::make_unique<MapSlot>();
    for (Level &level : to->levels) {
        std::memset(level.floorGrid.data(), 0xEE, sizeof level.floorGrid);
        std::memset(level.vWallGrid.data(), 0xEE, sizeof level.vWallGrid);
        std::memset(level.hWallGrid.data(), 0xEE, sizeof level.hWallGrid);
        level.memo = QStringLiteral("old");
    }
    copyUsedPart(*from, *to);
    QByteArray expected, actual;
    QCOMPARE(mapFileBytes(*from, QStringLiteral("0.11"), expected), WriteError::None);
    QCOMPARE(mapFileBytes(*to, QStringLiteral("0.11"), actual), WriteError::None);
    QCOMPARE(actual, expected);
}

void TestRecovery::copyHoldsTypedMemoWithoutStoring()
{
    Fixture f;
    f.pane.text = QStringLiteral("typed\nnot stored");
    f.keeper->flush();
    const QList<RecoveryEntry> index = f.index();
    QCOMPARE(index.size(), 1);
    QCOMPARE(index[0], (RecoveryEntry{index[0].copyFile, "/maps/地下迷宮.map", "地下迷宮", 0, "typed\nnot stored"}));
    QCOMPARE(f.slot().levels[0].memo, QStringLiteral("一階\r\n二行目"));
    auto copy = std::make_unique<MapSlot>();
    QCOMPARE(readMapFileAt(f.copyPath(), *copy), ReadError::None);
    QCOMPARE(copy->levels[0].memo, QStringLiteral("typed\r\nnot stored"));
    QCOMPARE(copy->levels[1].memo, QStringLiteral("level two"));
    // What a save of the same state writes, the memo box stored first.
    f.slot().levels[0].memo = boxTextToMemo(f.pane.text);
    QByteArray saved;
    QCOMPARE(mapFileBytes(f.slot(), QStringLiteral("0.11"), saved), WriteError::None);
    QCOMPARE(*readFileBytes(f.copyPath()), saved);
}

void TestRecovery::unsavedWork_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("memo box typed") << "pane" << true;
    QTest::newRow("stored memo of another level") << "memo1" << true;
    QTest::newRow("stored memo of the shown level only") << "memo0" << false; // the box has the say
    QTest::newRow("a wall") << "wall" << true;
    QTest::newRow("a kind name") << "name" << true;
    QTest::newRow("history says so") << "history" << true;
    QTest::newRow("restored") << "restored" << true;
    QTest::newRow("restored, then saved") << "restored saved" << false;
}

void TestRecovery::unsavedWork()
{
    QFETCH(QString, change);
    QFETCH(bool, unsaved);
    Fixture f;
    bool history = false;
    if (change.contains("history") || change.contains("restored"))
        f.keeper->setHistoryModified([&history](int) { return history; });
    if (change == "pane")
        f.pane.text += "!";
    if (change == "memo1")
        f.slot().levels[1].memo += "!";
    if (change == "memo0")
        f.slot().levels[0].memo += "!";
    if (change == "wall")
        f.slot().levels[0].hWallGrid[5][4] = 3;
    if (change == "name")
        f.slot().data.FloorName[3] = "溶岩";
    if (change == "history")
        history = true;
    if (change.startsWith("restored"))
        f.keeper->markRestored(0);
    if (change.endsWith("saved"))
        f.keeper->mapSaved(0);
    QCOMPARE(f.keeper->unsaved(0), unsaved);
    QCOMPARE(f.keeper->unsavedCaptions(), unsaved ? QStringList{"地下迷宮"} : QStringList{});
}

void TestRecovery::closedMapLosesCopy()
{
    Fixture f;
    // A second map, new and unsaved, as the second tab.
    f.table->mapSlots[1] = f.table->mapSlots[0];
    f.table->mapPath[1].clear();
    f.table->mapCount = 2;
    f.keeper->mapOpened(1);
    f.table->mapSlots[1].levels[0].floorGrid[0][0] = 1;
    f.slot().levels[0].floorGrid[0][0] = 2;
    f.keeper->flush();
    QCOMPARE(f.index().size(), 2);
    QCOMPARE(f.index()[1].caption, QStringLiteral("NEW"));
    const QString firstCopy = f.copyPath();
    // Closing map 1 as the close command does: later slots move down, then the count.
    f.table->mapSlots[0] = f.table->mapSlots[1];
    f.table->mapPath[0].clear();
    f.keeper->mapClosed(f.maps.close(0));
    f.table->mapCount = 1;
    f.keeper->flush();
    QVERIFY(!QFileInfo::exists(firstCopy));
    QCOMPARE(f.index().size(), 1);
    QCOMPARE(f.index()[0].caption, QStringLiteral("NEW"));
    QVERIFY(QFileInfo::exists(f.copyPath()));
}

// A copy that cannot be written is logged at its second failure in a row, and the window
// told at its first, once, and again once when a copy is written.
void TestRecovery::failedCopyTriedAgainAndToldOnce()
{
    Fixture f;
    QVERIFY(writeFileBytes(f.folder(), "a file where the folder goes") == WriteError::None);
    f.pane.text = "unsaved";
    QTest::failOnWarning(QRegularExpression(".*"));
    f.keeper->flush(); // the first failure is not logged
    QCOMPARE(noticesOf(*f.keeper),
             QStringList{"failed: " + texts::copyFailedNotice(QStringLiteral("地下迷宮"), texts::copyNoFolder(f.folder()))});
    QVERIFY(f.keeper->lastCopyFailed(0));
    const QString told = QStringLiteral("復元用のコピーを書き込めませんでした: ") + f.folder() + "/";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(told)));
    f.keeper->flush();
    f.pane.text = "still unsaved";
    f.keeper->flush(); // nor the third
    QCOMPARE(noticesOf(*f.keeper), QStringList{});
    QVERIFY(QFile::remove(f.folder()));
    f.keeper->flush();
    QVERIFY(QFileInfo::exists(f.copyPath()));
    QCOMPARE(f.index().value(0).memoText, QStringLiteral("still unsaved"));
    QCOMPARE(noticesOf(*f.keeper), QStringList{"written: " + texts::copyWrittenNotice(QStringLiteral("地下迷宮"))});
    QVERIFY(!f.keeper->lastCopyFailed(0));
    f.pane.text = "more";
    f.keeper->flush();
    QCOMPARE(noticesOf(*f.keeper), QStringList{});
}

void TestRecovery::copyFailureNamesItsReason_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("recovery is a file") << "folder" << "no folder";
    QTest::newRow("the copy's name is a folder") << "copy" << "cannot write";
    QTest::newRow("a memo line that ends the memo block") << "memo" << "cannot hold";
}
void TestRecovery::copyFailureNamesItsReason()
{
    QFETCH(QString, blocked);
    QFETCH(QString, reason);
    Fixture f;
    f.pane.text = "unsaved";
    if (blocked == "folder")
        QVERIFY(writeFileBytes(f.folder(), "x") == WriteError::None);
    if (blocked == "copy")
        QVERIFY(QDir().mkpath(f.keeper->session().filePath(f.keeper->session().copyName(1))));
    if (blocked == "memo")
        f.pane.text = "</MEMO>";
    f.keeper->flush();
    const QString why = reason == "no folder" ? texts::copyNoFolder(f.folder())
        : reason == "cannot write"            ? texts::copyCannotWrite()
                                              : texts::copyCannotHold();
    QCOMPARE(noticesOf(*f.keeper), QStringList{"failed: " + texts::copyFailedNotice(QStringLiteral("地下迷宮"), why)});
    QVERIFY(f.keeper->lastCopyFailed(0));
}

// A failure told stays told while any map's copy is failing; once none is, because the
// failing maps were saved, closed or changed back, the window hears that it is over.
void TestRecovery::troubleOverWhenNoFailingMapNeedsACopy()
{
    Fixture f;
    f.table->mapSlots[1] = f.table->mapSlots[0];
    f.table->mapPath[1] = QStringLiteral("/maps/塔.map");
    f.table->mapCount = 2;
    f.keeper->mapOpened(1);
    f.table->mapSlots[1].levels[0].floorGrid[0][0] = 4;
    f.pane.text = "unsaved";
    QVERIFY(writeFileBytes(f.folder(), "x") == WriteError::None);
    f.keeper->flush();
    QCOMPARE(noticesOf(*f.keeper).size(), 2);
    f.slot().levels[0].memo = boxTextToMemo(f.pane.text);
    f.keeper->mapSaved(0);
    f.keeper->flush();
    QCOMPARE(noticesOf(*f.keeper), QStringList{}); // 塔 still has no copy
    QVERIFY(!f.keeper->lastCopyFailed(0));
    f.table->mapSlots[1].levels[0].floorGrid[0][0] = 0; // back as it was loaded
    f.keeper->flush();
    QCOMPARE(noticesOf(*f.keeper), QStringList{"over"});
}

// A map's copy is never asked for while its last one is on its way: the tick says so, and
// the one after the write copies what changed meanwhile. A copy under way when its map is
// saved tells nothing of its failure.
void TestRecovery::oneCopyOfAMapOnItsWay()
{
    Fixture f;
    HeldJobs jobs;
    RecoveryKeeper keeper(*f.table, f.pane, f.dir.filePath("held"), jobs);
    keeper.mapOpened(0);
    jobs.waitForAll(); // its snapshot made ready
    f.pane.text = "one";
    QVERIFY(keeper.tick());
    const size_t asked = jobs.held.size();
    QVERIFY(asked > 0);
    f.pane.text = "two";
    QVERIFY(!keeper.tick());
    QCOMPARE(jobs.held.size(), asked);
    jobs.waitForAll();
    QVERIFY(keeper.tick());
    jobs.waitForAll();
    const auto index = readRecoveryIndex(fileBytes(keeper.session().indexPath()));
    QVERIFY(index && index->size() == 1);
    QCOMPARE(index->at(0).memoText, QStringLiteral("two"));
    QVERIFY(fileBytes(keeper.session().filePath(index->at(0).copyFile)).contains("two"));

    keeper.finish(); // the lock goes: the next copy has to claim the folder again
    QVERIFY(QDir(f.dir.filePath("held")).removeRecursively());
    QVERIFY(writeFileBytes(f.dir.filePath("held"), "x") == WriteError::None);
    f.pane.text = "three";
    QVERIFY(keeper.tick());
    f.slot().levels[0].memo = boxTextToMemo(f.pane.text);
    keeper.mapSaved(0);
    jobs.waitForAll();
    keeper.collect();
    QCOMPARE(noticesOf(keeper), QStringList{});
    QVERIFY(!keeper.lastCopyFailed(0));
}

// The exit question and the close question of a map whose last copy failed say so on their
// second line, before the line naming the unsaved maps; the other map's close question does
// not, and neither does any once the copy is written.
void TestRecovery::questionsSayWhichCopyIsMissing()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/defaults_small.dat"), dir.filePath("defalut.dat")));
    testing::Editor e;
    testing::JobsAtOnce jobs;
    MapSafety safety(*e.table, e.window, dir.path(), jobs);
    e.ctx.lifecycle = &safety;
    newMap(e.ctx, defaultsFileReader(dir.path()));
    newMap(e.ctx, defaultsFileReader(dir.path()));
    QCOMPARE(int(e.table->mapCount), 2);
    e.table->mapSlots[0].levels[0].floorGrid[0][0] = 1;
    e.table->mapSlots[1].levels[0].floorGrid[0][0] = 1;
    const RecoverySession &session = safety.keeper().session();
    QVERIFY(QDir().mkpath(session.filePath(session.copyName(1)))); // the first map's copy fails
    safety.keeper().flush();

    const QString unsaved = texts::unsavedLine({"NEW", "NEW"});
    QCOMPARE(safety.exitQuestion(), texts::askQuit() + "\n" + texts::copyMissingLine() + "\n" + unsaved);
    QCOMPARE(texts::copyMissingLine(), QStringLiteral("（このマップは復元用のコピーを書き込めていません）"));
    e.window.log.clear();
    closeCurrentMap(e.ctx); // the second map: its copy is on disk
    e.table->currentMap = 1;
    closeCurrentMap(e.ctx);
    QCOMPARE(e.window.log.filter("question:"),
             (QStringList{"question:" + texts::askCloseTab() + "\n" + texts::unsavedLine({"NEW"}),
                          "question:" + texts::askCloseTab() + "\n" + texts::copyMissingLine() + "\n"
                              + texts::unsavedLine({"NEW"})}));

    QVERIFY(QDir(session.filePath(session.copyName(1))).removeRecursively());
    safety.keeper().flush();
    QCOMPARE(safety.exitQuestion(), texts::askQuit() + "\n" + unsaved);
    safety.keeper().finish();
}

void TestRecovery::savedMapLosesCopyAtOnce()
{
    Fixture f;
    f.pane.text = "unsaved";
    f.keeper->flush();
    const QString copy = f.copyPath();
    QVERIFY(QFileInfo::exists(copy));
    f.slot().levels[0].memo = boxTextToMemo(f.pane.text); // a save stores the box first
    f.keeper->mapSaved(0);
    f.keeper.reset(); // waits for the worker; no tick has run since the save
    QVERIFY(!QFileInfo::exists(copy));
}

// A copy's notes lie beside it and follow it: written with it, gone when the map has none
// any more, and gone with it when the map is saved. A change of notes alone is a change.
void TestRecovery::copyKeepsItsNotesBesideIt()
{
    Fixture f;
    f.slot().levels[1].notes.insert(noteKey(4, 4), CellNote{QStringLiteral("鍵"), QStringLiteral("二階の隅")});
    f.keeper->flush();
    const QString copy = f.copyPath();
    QVERIFY(!copy.isEmpty());
    QCOMPARE(fileBytes(notesPathFor(copy)), notesFileBytes(f.slot()));
    f.slot().levels[1].notes.insert(noteKey(0, 0), CellNote{QString(), QStringLiteral("もう一つ")});
    f.keeper->flush();
    QCOMPARE(fileBytes(notesPathFor(copy)), notesFileBytes(f.slot()));
    f.slot().levels[1].notes.clear();
    f.slot().levels[0].floorGrid[0][0] = 3; // still unsaved, now without notes
    f.keeper->flush();
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(notesPathFor(copy)));
    f.slot().levels[0].notes.insert(noteKey(1, 1), CellNote{QStringLiteral("x"), QString()});
    f.keeper->flush();
    QVERIFY(QFileInfo::exists(notesPathFor(copy)));
    f.slot().levels[0].memo = boxTextToMemo(f.pane.text);
    f.keeper->mapSaved(0);
    f.keeper->flush();
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(notesPathFor(copy)));
}

void TestRecovery::ownerLock()
{
    Fixture f;
    f.pane.text = "unsaved";
    f.keeper->flush();
    const QString lockPath = f.keeper->session().filePath(f.keeper->session().id() + ".lock");
    QVERIFY(QFileInfo::exists(lockPath));
    QVERIFY(!takeOverLock(lockPath)); // its owner is running
    f.keeper->finish();
    QVERIFY(!QFileInfo::exists(lockPath));
    QVERIFY(QFileInfo::exists(f.copyPath())); // kept for the next start

    // A lock left by a process that has ended is taken over.
    const QString stale = f.dir.filePath("recovery/old.lock");
    {
        QLockFile own(stale);
        QVERIFY(own.tryLock(0));
        auto content = readFileBytes(stale);
        own.unlock();
        QFile file(stale);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(deadPid().toLatin1() + content->mid(content->indexOf('\n')));
    }
    QVERIFY(takeOverLock(stale));
}

void TestRecovery::finishWithoutUnsavedWorkLeavesNothing()
{
    Fixture f;
    f.pane.text = "briefly unsaved";
    f.keeper->flush();
    QVERIFY(QFileInfo::exists(f.folder()));
    f.pane.text = memoToBoxText(f.slot().levels[0].memo);
    f.keeper->finish();
    QVERIFY(!QFileInfo::exists(f.folder()));
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "test_safety_recovery.moc"
