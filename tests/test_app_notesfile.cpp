// Notes on cells through the real main window (offscreen): the region tools and the level
// commands carry them, each edit one undo step with its cells; a save writes them beside the
// map (and its backup keeps the old ones), an open reads them back, and a notes file the
// reader refuses is told and kept.

#include "core/texts.h"
#include "editing/levelcommands.h"
#include "editing/regiontext.h"
#include "editorfixture.h"
#include "files/loadsave.h"
#include "files/notesfile.h"
#include "safety/backups.h"
#include "safety/recoverykeeper.h"
#include "jobsatonce.h"
#include "testsupport.h"
#include "files/saverecord.h"
#include "files/textfile.h"
#include "writelimit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace tess;

namespace {

struct Editor : testing::EditorWindow {
    Editor() { startActive(); }
    void click(QPoint pos)
    {
        canvas(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        canvas(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }
    void drag(QPoint from, QPoint to)
    {
        canvas(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        canvas(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        canvas(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        canvas(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    static QPoint cellPoint(int row, int col) { return QPoint(16 + 16 * col + 8, 16 + 16 * row + 8); }
    MapSlot &slot() { return table->current(); }
    void put(int level, int col, int row, const QString &marker, const QString &text = QString())
    {
        slot().levels[size_t(level)].notes.insert(noteKey(col, row), CellNote{marker, text});
    }
    // A level's notes as "col,row=marker" in key order.
    QStringList notes(int level)
    {
        QStringList out;
        const LevelNotes &n = slot().levels[size_t(level)].notes;
        for (auto it = n.cbegin(); it != n.cend(); ++it)
            out << QStringLiteral("%1,%2=%3").arg(noteCol(it.key())).arg(noteRow(it.key())).arg(it->marker);
        return out;
    }
    // The markers of levels 0..MaxFloor at one cell, "-" where a level has none there.
    QString markersAt(int col, int row)
    {
        QString out;
        for (int level = 0; level <= slot().data.MaxFloor; ++level) {
            const CellNote *n = noteAt(slot().levels[size_t(level)].notes, col, row);
            out += n ? n->marker : QStringLiteral("-");
        }
        return out;
    }
    FileOutcome saveTo(const QString &name)
    {
        prompts.answers.push_back(true); // replacing a file is asked first
        QString p = path(name);
        DocumentContext ctx = workspace->context();
        const FileOutcome outcome = SaveFile(ctx, p);
        prompts.answers.clear();
        return outcome;
    }
    void closeMap()
    {
        prompts.answers.push_back(true);
        workspace->mapTabReleased(RightButton);
        prompts.answers.clear();
    }
    QByteArray notesFile(const QString &name) { return fileBytes(notesPathFor(path(name))); }
    bool anyNoteInSlot(int s)
    {
        for (const Level &level : table->mapSlots[size_t(s)].levels)
            if (!level.notes.isEmpty())
                return true;
        return false;
    }
    // The backup notes file of name with these bytes, if any.
    bool backedUpNotes(const QString &name, const QByteArray &bytes)
    {
        const QDir folder(backupFolder(programDir));
        for (const QString &b : backupsOf(folder.path(), path(name)))
            if (fileBytes(folder.filePath(b + QStringLiteral(".notes"))) == bytes)
                return true;
        return false;
    }
};

QByteArray header() { return QByteArray(NotesFileHeader) + "\r\n"; }

} // namespace

class TestAppNotesFile : public QObject {
    Q_OBJECT
private slots:
    void copyAndPasteCarryNotes();
    void moveCutAndDeleteCarryNotes();
    void levelCommandsCarryNotes();
    void shiftLosesNotesOverTheBorder();
    void copyToAnotherMapClipsNotes();
    void saveWritesNotesBesideTheMap();
    void openReadsNotesIntoAClearedSlot();
    void refusedNotesFileIsToldAndKept();
    void restoredCopyWithBrokenNotesOpensWithout();
    void startPutsBackTheNotesOfASaveCutShort();
};

void TestAppNotesFile::copyAndPasteCarryNotes()
{
    Editor e;
    e.trigger("mnu_new");
    e.put(0, 2, 2, QStringLiteral("A"), QStringLiteral("鍵\nは奥"));
    e.put(0, 4, 3, QStringLiteral("B"));
    e.put(0, 9, 9, QStringLiteral("X")); // outside the selection
    e.trigger("ToolSelect");
    e.drag(Editor::cellPoint(2, 2), Editor::cellPoint(3, 4));
    e.trigger("EdtCopy");
    const QByteArray text = QApplication::clipboard()->mimeData()->data(QString::fromLatin1(RegionMimeType));
    QVERIFY(text.endsWith("notes\n0 0 A,鍵\\nは奥\n2 1 B,\n"));

    e.control<QPushButton>("cmdCngFloor2")->click(); // a new level 1
    e.put(1, 7, 5, QStringLiteral("Y")); // under the paste: replaced by its empty cell
    e.trigger("EdtPaste");
    e.click(Editor::cellPoint(5, 6));
    QCOMPARE(e.notes(1), (QStringList{"6,5=A", "8,6=B"}));
    QCOMPARE(e.slot().levels[1].notes.value(noteKey(6, 5)).text, QStringLiteral("鍵\nは奥"));
    QCOMPARE(e.notes(0), (QStringList{"2,2=A", "4,3=B", "9,9=X"}));
    e.trigger("EdtUndo"); // the paste and its notes, at once
    QCOMPARE(e.notes(1), QStringList{"7,5=Y"});
    e.trigger("EdtRedo");
    QCOMPARE(e.notes(1), (QStringList{"6,5=A", "8,6=B"}));
}

void TestAppNotesFile::moveCutAndDeleteCarryNotes()
{
    Editor e;
    e.trigger("mnu_new");
    e.app.selectedItem = 3;
    e.click(Editor::cellPoint(2, 2)); // a floor under the note, so that cells and notes move together
    e.put(0, 2, 2, QStringLiteral("A"));
    e.put(0, 3, 2, QStringLiteral("B"));
    e.trigger("ToolSelect");
    e.drag(Editor::cellPoint(2, 2), Editor::cellPoint(2, 3));
    e.drag(Editor::cellPoint(2, 2), Editor::cellPoint(4, 3)); // two down, one right
    QCOMPARE(e.notes(0), (QStringList{"3,4=A", "4,4=B"}));
    QCOMPARE(e.slot().levels[0].floorGrid[4][3], quint8(3));
    e.trigger("EdtUndo"); // one step: floor and notes back
    QCOMPARE(e.notes(0), (QStringList{"2,2=A", "3,2=B"}));
    QCOMPARE(e.slot().levels[0].floorGrid[2][2], quint8(3));
    QCOMPARE(e.slot().levels[0].floorGrid[4][3], quint8(0));
    e.trigger("EdtRedo");
    QCOMPARE(e.notes(0), (QStringList{"3,4=A", "4,4=B"}));

    e.trigger("EdtCut"); // the moved selection
    QCOMPARE(e.notes(0), QStringList{});
    QCursor::setPos(e.window->mapToGlobal(QPoint(-50, -50)));
    e.trigger("EdtPaste");
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(e.control("mainDisplay"), Qt::Key_Down);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(e.control("mainDisplay"), Qt::Key_Right);
    QTest::keyClick(e.control("mainDisplay"), Qt::Key_Return);
    QCOMPARE(e.notes(0), (QStringList{"3,4=A", "4,4=B"}));

    // A note alone, on an empty cell, goes with a delete and comes back with its undo.
    e.put(0, 5, 4, QStringLiteral("C"));
    QTest::keyClick(e.control("mainDisplay"), Qt::Key_Escape); // the pasted selection ends
    e.drag(Editor::cellPoint(4, 4), Editor::cellPoint(4, 5));
    e.trigger("EdtDelete");
    QCOMPARE(e.notes(0), QStringList{"3,4=A"});
    e.trigger("EdtUndo");
    QCOMPARE(e.notes(0), (QStringList{"3,4=A", "4,4=B", "5,4=C"}));
}

// Levels 0, 1 and 2 with a note each at (1, 1): the level commands take them along.
void TestAppNotesFile::levelCommandsCarryNotes()
{
    Editor e;
    e.trigger("mnu_new");
    e.control<QPushButton>("cmdCngFloor2")->click();
    e.control<QPushButton>("cmdCngFloor2")->click();
    for (int level = 0; level <= 2; ++level)
        e.put(level, 1, 1, QString::number(level));
    const auto shown = [&e](int level) {
        e.workspace->goToLevel(level + 1);
        QCOMPARE(int(e.slot().data.NowFloor), level);
    };
    struct Case {
        const char *name;
        std::function<void()> command;
        QString after;
    };
    const QList<Case> cases{
        {"insert", [&] { e.workspace->insertLevel(); }, QStringLiteral("0-12")},
        {"duplicate", [&] { e.workspace->duplicateLevel(); }, QStringLiteral("0112")},
        {"delete",
         [&] {
             e.prompts.answers = {true};
             e.workspace->deleteLevel();
         },
         QStringLiteral("02")},
        {"move up", [&] { e.workspace->moveLevel(1); }, QStringLiteral("021")},
        {"move down", [&] { e.workspace->moveLevel(-1); }, QStringLiteral("102")},
    };
    for (const Case &c : cases) {
        shown(1);
        c.command();
        QVERIFY2(e.markersAt(1, 1) == c.after, c.name);
        e.trigger("EdtUndo");
        QVERIFY2(e.markersAt(1, 1) == QStringLiteral("012"), c.name);
        e.trigger("EdtRedo");
        QVERIFY2(e.markersAt(1, 1) == c.after, c.name);
        e.trigger("EdtUndo");
    }
}

void TestAppNotesFile::shiftLosesNotesOverTheBorder()
{
    Editor e;
    e.trigger("mnu_new");
    const int last = e.slot().data.Yoko - 1;
    e.put(0, 1, 1, QStringLiteral("A"));
    QVERIFY(!shiftWouldLose(*e.table, 1, 0));
    e.put(0, last, 0, QStringLiteral("E"), QStringLiteral("at the right edge"));
    // Nothing but the note lies at the edge: the warning is for it alone.
    QVERIFY(shiftWouldLose(*e.table, 1, 0));
    QVERIFY(!shiftWouldLose(*e.table, -1, 1));
    e.workspace->shiftLevel(1, 0);
    QCOMPARE(e.notes(0), QStringList{"2,1=A"});
    e.trigger("EdtUndo");
    QCOMPARE(e.notes(0), (QStringList{QStringLiteral("%1,0=E").arg(last), "1,1=A"}));
    e.trigger("EdtRedo");
    QCOMPARE(e.notes(0), QStringList{"2,1=A"});
    e.workspace->shiftLevel(-1, 2);
    QCOMPARE(e.notes(0), QStringList{"1,3=A"});
}

void TestAppNotesFile::copyToAnotherMapClipsNotes()
{
    Editor e;
    e.trigger("mnu_new");
    e.trigger("mnu_new"); // the target, made smaller: 5 by 5
    e.slot().data.Tate = 5;
    e.slot().data.Yoko = 5;
    e.table->currentMap = 1;
    e.put(0, 4, 4, QStringLiteral("in"));
    e.put(0, 5, 1, QStringLiteral("out"));
    e.workspace->copyLevelToMap(1);
    const MapSlot &target = e.table->mapSlots[1];
    QCOMPARE(int(target.data.MaxFloor), 1);
    QCOMPARE(target.levels[1].notes.keys(), QList<quint16>{noteKey(4, 4)});
    QCOMPARE(target.levels[1].notes.first().marker, QStringLiteral("in"));
    QVERIFY(target.levels[0].notes.isEmpty());
}

void TestAppNotesFile::saveWritesNotesBesideTheMap()
{
    Editor e;
    e.trigger("mnu_new");
    e.control<QPushButton>("cmdCngFloor2")->click();
    e.put(0, 0, 0, QStringLiteral("宝"), QStringLiteral("a,\"b\"\nc"));
    e.put(1, 19, 19, QString(), QStringLiteral("角"));
    QCOMPARE(e.saveTo(QStringLiteral("dungeon.map")), FileOutcome::Done);
    const QByteArray first = header() + "1,1,1,宝,a\\,\"b\"\\nc\r\n" + "2,20,20,,角\r\n";
    QCOMPARE(e.notesFile(QStringLiteral("dungeon.map")), first);

    // The map file is the same whether its map has notes or not.
    const LevelNotes level0 = e.slot().levels[0].notes;
    const LevelNotes level1 = e.slot().levels[1].notes;
    e.slot().levels[0].notes.clear();
    e.slot().levels[1].notes.clear();
    QCOMPARE(e.saveTo(QStringLiteral("plain.map")), FileOutcome::Done);
    QCOMPARE(fileBytes(e.path(QStringLiteral("plain.map"))), fileBytes(e.path(QStringLiteral("dungeon.map"))));
    QVERIFY(!QFileInfo::exists(notesPathFor(e.path(QStringLiteral("plain.map")))));

    // Saved again without notes: the old notes file goes, its backup keeps it beside the old map.
    QCOMPARE(e.saveTo(QStringLiteral("dungeon.map")), FileOutcome::Done);
    QVERIFY(!QFileInfo::exists(notesPathFor(e.path(QStringLiteral("dungeon.map")))));
    QVERIFY(e.backedUpNotes(QStringLiteral("dungeon.map"), first));

    // Saved under a new name, the notes go with the new name; the old file keeps what it had.
    e.slot().levels[0].notes = level0;
    e.slot().levels[1].notes = level1;
    QCOMPARE(e.saveTo(QStringLiteral("other.map")), FileOutcome::Done);
    QCOMPARE(e.notesFile(QStringLiteral("other.map")), first);
    QVERIFY(!QFileInfo::exists(notesPathFor(e.path(QStringLiteral("dungeon.map")))));
    QCOMPARE(e.table->mapPath[0], e.path(QStringLiteral("other.map")));
}

void TestAppNotesFile::openReadsNotesIntoAClearedSlot()
{
    Editor e;
    e.trigger("mnu_new");
    e.control<QPushButton>("cmdCngFloor2")->click();
    e.control<QPushButton>("cmdCngFloor2")->click();
    for (int level = 0; level <= 2; ++level)
        e.put(level, level, 2 * level, QStringLiteral("n%1").arg(level), QStringLiteral("階%1").arg(level + 1));
    QCOMPARE(e.saveTo(QStringLiteral("noted.map")), FileOutcome::Done);
    MapNotes saved;
    for (size_t level = 0; level < saved.size(); ++level)
        saved[level] = e.slot().levels[level].notes;
    for (int level = 0; level <= 2; ++level)
        e.slot().levels[size_t(level)].notes.clear();
    QCOMPARE(e.saveTo(QStringLiteral("bare.map")), FileOutcome::Done);
    e.closeMap();

    e.workspace->filesDropped({e.path(QStringLiteral("noted.map"))});
    QCOMPARE(e.prompts.messages, QStringList{});
    for (size_t level = 0; level < saved.size(); ++level)
        QVERIFY(e.slot().levels[level].notes == saved[level]);
    // A slot used before, by a map with notes, keeps none of them for the next map.
    e.closeMap();
    e.workspace->filesDropped({e.path(QStringLiteral("bare.map"))});
    QCOMPARE(e.prompts.messages, QStringList{});
    QVERIFY(!e.anyNoteInSlot(0));
    e.closeMap();
    e.workspace->filesDropped({e.path(QStringLiteral("noted.map"))});
    e.closeMap();
    e.trigger("mnu_new");
    QVERIFY(!e.anyNoteInSlot(0));
}

void TestAppNotesFile::refusedNotesFileIsToldAndKept()
{
    Editor e;
    e.trigger("mnu_new");
    QCOMPARE(e.saveTo(QStringLiteral("dungeon.map")), FileOutcome::Done);
    const QByteArray broken = header() + "1,1,1,a,b\r\n" + "1,2,x,a,b\r\n";
    putFile(notesPathFor(e.path(QStringLiteral("dungeon.map"))), broken);
    e.closeMap();
    e.workspace->filesDropped({e.path(QStringLiteral("dungeon.map"))});
    QCOMPARE(int(e.table->mapCount), 1); // the map opens, without notes
    QCOMPARE(e.prompts.messages, QStringList{texts::notesReadFailed(texts::notesBadLine(3))});
    QCOMPARE(e.prompts.messages[0], QStringLiteral("注記を読み込めませんでした\n3行目の形式が正しくありません"));
    QVERIFY(!e.anyNoteInSlot(0));

    // The next save replaces it, once it is kept in backup/.
    e.put(0, 3, 3, QStringLiteral("新"));
    QCOMPARE(e.saveTo(QStringLiteral("dungeon.map")), FileOutcome::Done);
    QVERIFY(e.backedUpNotes(QStringLiteral("dungeon.map"), broken));
    QCOMPARE(e.notesFile(QStringLiteral("dungeon.map")), header() + "1,4,4,新,\r\n");

    // Notes beyond the map are dropped with the same message; the others stay.
    putFile(notesPathFor(e.path(QStringLiteral("dungeon.map"))), header() + "1,4,4,新,\r\n" + "1,21,1,x,\r\n");
    e.closeMap();
    e.prompts.messages.clear();
    e.workspace->filesDropped({e.path(QStringLiteral("dungeon.map"))});
    QCOMPARE(e.prompts.messages, QStringList{texts::notesReadFailed(texts::notesOutsideMap(1))});
    QCOMPARE(e.notes(0), QStringList{"3,3=新"});
}

// A copy in recovery/ whose notes file was damaged (or crafted): the map comes back, without
// notes, and the reader's message says why.
void TestAppNotesFile::restoredCopyWithBrokenNotesOpensWithout()
{
    struct Pane : MemoText {
        QString memoText() const override { return QString(); }
        void setMemoText(const QString &) override {}
    };
    testing::EditorWindow e;
    QString copy;
    {
        // What an editor that ended without saving leaves: its copy, the copy's notes, its index.
        auto table = MapTable::create();
        MapSlot &slot = table->mapSlots[0];
        slot.data.Tate = 6;
        slot.data.Yoko = 6;
        slot.data.FloorFileName = QStringLiteral("standard.bmp");
        slot.data.WallFileName = QStringLiteral("standard.bmp");
        table->mapCount = 1;
        table->currentMap = 1;
        table->mapPath[0] = e.path(QStringLiteral("left.map"));
        Pane pane;
        testing::JobsAtOnce jobs;
        RecoveryKeeper keeper(*table, pane, recoveryFolder(e.programDir), jobs);
        keeper.mapOpened(0);
        slot.levels[0].notes.insert(noteKey(1, 1), CellNote{QStringLiteral("a"), QStringLiteral("b")});
        keeper.flush();
        copy = keeper.session().filePath(keeper.session().copyName(1));
    }
    QVERIFY(QFileInfo::exists(notesPathFor(copy)));
    putFile(notesPathFor(copy), header() + "1,1,1,a,\xFF\xFE\r\n");
    e.prompts.answers = {true};
    e.startActive();
    QTRY_COMPARE(int(e.table->mapCount), 1);
    QCOMPARE(e.table->mapPath[0], e.path(QStringLiteral("left.map")));
    QCOMPARE(e.prompts.messages, QStringList{texts::notesReadFailed(texts::notesBadUtf8(2))});
    QVERIFY(e.table->mapSlots[0].levels[0].notes.isEmpty());
    QVERIFY(e.workspace->unsaved(0));
}

// An editor killed between writing a map's notes and its map file: the next start, before
// anything opens, puts the old notes back beside the old map.
void TestAppNotesFile::startPutsBackTheNotesOfASaveCutShort()
{
    QTemporaryDir dir;
    const QString map = QDir(dir.path()).filePath(QStringLiteral("dungeon.map"));
    putFile(map, "old map");
    putFile(notesPathFor(map), header() + "1,1,1,old,\r\n");
    const QByteArray newNotes = header() + "1,1,1,new,\r\n";
    QCOMPARE(testing::inChild([&] {
                 auto *record = new SaveRecordFile(backupFolder(dir.path())); // never ended: killed
                 const bool begun = record->begin(SaveRecord{
                     map, contentMark("new map"),
                     {SideChange{notesPathFor(map), fileBytes(notesPathFor(map)), contentMark(newNotes)}}});
                 return QByteArray(begun && writeFileBytes(notesPathFor(map), newNotes) == WriteError::None ? "killed"
                                                                                                          : "not begun");
             }),
             QByteArray("killed"));
    QCOMPARE(fileBytes(notesPathFor(map)), newNotes);
    testing::EditorWindow e(dir.path());
    e.startActive();
    QCOMPARE(fileBytes(notesPathFor(map)), header() + "1,1,1,old,\r\n");
    QCOMPARE(fileBytes(map), QByteArray("old map"));
}

QTEST_MAIN(TestAppNotesFile)
#include "test_app_notesfile.moc"
