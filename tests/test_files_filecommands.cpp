/*
 * Runs the map file commands (save, save as, open, dialog OK, dropped files) against real files,
 * with a fake editor window and a fake dialog host. A Session ties together a temporary program
 * directory, an editor and the dialog; a test calls a command, then looks at the recorded dialog
 * requests, the window's log and the map table. No dialog ever runs: the test plays the user by
 * handing an OK caption and a path to dialogAccepted, so that caption is what carries save or load
 * from one step to the next. The log keeps the order of calls, and it is often cleared after the
 * setup so that a comparison covers one command only.
 */
#include "core/documentcommands.h"
#include "core/texts.h"
#include "fakeeditor.h"
#include "files/defaultsfile.h"
#include "files/filecommands.h"

#include <QtTest>

using namespace tess;
using namespace tess::testing;

namespace {

QString msg(const QString &text) { return QStringLiteral("message:") + text; }
QString ask(const QString &text) { return QStringLiteral("question:") + text; }

// The file dialog: its directory list's path and what the last command showed in it.
class FakeDialog : public FileDialogHost {
public:
    QString directory = QStringLiteral("/home/user/maps");
    QList<DialogSetup> shown;
    QString directoryPath() const override { return directory; }
    // Only records the request and returns, so the size of the list tells whether a command asked
    // for the dialog at all.
    void showFileDialog(const DialogSetup &setup) override { shown << setup; }
};

// The temporary directory goes away with its Session, so paths from path() and mapFile() are good
// only while that Session lives.
struct Session {
    QTemporaryDir program;
    Editor e;
    FakeDialog dialog;

    Session()
    {
        // The copy must have exactly this name, as defaultsFileReader looks for it in the program
        // directory; without it newMap opens no map.
        QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/defaults_small.dat"), program.filePath("defalut.dat"));
        dialog.directory = program.path();
    }
    // The qualifier is needed: inside the struct a plain newMap would find this member, which
    // takes no arguments.
    void newMap() { tess::newMap(e.ctx, defaultsFileReader(program.path())); }
    QString path(const QString &name) const { return program.filePath(name); }
    // A map file on disk, saved from a map of its own.
    QString mapFile(const QString &name)
    {
        // A second session makes the map, so the table, tabs and log under test stay as they are.
        // Its directory is removed on return, but path() below is this session's, so the file
        // stays.
        Session other;
        other.newMap();
        other.e.table->current().levels[0].floorGrid[0][0] = 3;
        // SaveFile may change the path it is given by appending ".map", so it gets a variable, and
        // the caller receives the path as it stands after the save.
        QString p = path(name);
        SaveFile(other.e.ctx, p);
        return p;
    }
};

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void dialogModeFromOkCaption_data();
    void dialogModeFromOkCaption();
    void nameBoxRules_data();
    void nameBoxRules();
    void dialogSetups();

    void saveWithoutMapRefuses_data();
    void saveWithoutMapRefuses();
    void saveNewMapThroughDialogThenDirectly();
    void saveAsAlwaysShowsDialog();
    void plainSaveAppendsExtensionToMapPath();
    void dialogOkInSaveModeStoresPaneTwice();
    void openShowsDialogEvenWithSixMaps();
    void dropLoadsInOrderUntilLimit();
    void dropReportsEachFailure();
};

void TestFileCommands::dialogModeFromOkCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << QStringLiteral("保存") << true;
    QTest::newRow("load") << QStringLiteral("読込") << false;
    // This caption and the two below are neither the save nor the load text, and each must count
    // as load: the match is exact, so one trailing blank already turns a save into a load.
    QTest::newRow("design caption") << QStringLiteral("OK") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("save with a blank") << QStringLiteral("保存 ") << false;
}

void TestFileCommands::dialogModeFromOkCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, save);
    QCOMPARE(dialogModeOf(caption) == DialogMode::Save, save);
}

void TestFileCommands::nameBoxRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("nameBox");
    QTest::newRow("open: as it is") << "load" << "/home/u/maps" << "" << "/home/u/maps";
    QTest::newRow("open: root as it is") << "load" << "/" << "" << "/";
    // Saving needs a directory that a typed name can follow directly, so one separator is added
    // where none stands: "/home/u/maps" gives "/home/u/maps/", while "/" and "/home/u/" stay as
    // they are.
    QTest::newRow("save: separator added") << "save" << "/home/u/maps" << "" << "/home/u/maps/";
    QTest::newRow("save: root keeps one") << "save" << "/" << "" << "/";
    QTest::newRow("save: no second one") << "save" << "/home/u/" << "" << "/home/u/";
    QTest::newRow("directory change") << "dir" << "/home/u" << "" << "/home/u/";
    QTest::newRow("directory change at root") << "dir" << "/" << "" << "/";
    QTest::newRow("file click") << "file" << "/home/u" << "old.map.bak" << "/home/u/old.map.bak";
    QTest::newRow("file click at root") << "file" << "/" << "a.map" << "/a.map";
}

// The file column matters to the "file" rule alone. A rule name other than "load", "save" or "dir"
// ends in the last branch, so a new rule needs a branch of its own.
void TestFileCommands::nameBoxRules()
{
    QFETCH(QString, rule);
    QFETCH(QString, directory);
    QFETCH(QString, file);
    QFETCH(QString, nameBox);
    QString got;
    if (rule == "load")
        got = nameBoxForCommand(DialogMode::Load, directory);
    else if (rule == "save")
        got = nameBoxForCommand(DialogMode::Save, directory);
    else if (rule == "dir")
        got = nameBoxForDirectory(directory);
    else
        got = nameBoxForFile(directory, file);
    QCOMPARE(got, nameBox);
}

void TestFileCommands::dialogSetups()
{
    const DialogSetup open = dialogSetupFor(DialogMode::Load, QStringLiteral("/m"));
    QCOMPARE(open.caption, QStringLiteral("マップを開く"));
    QCOMPARE(open.okCaption, QStringLiteral("読込"));
    QCOMPARE(open.nameBox, QStringLiteral("/m"));
    const DialogSetup save = dialogSetupFor(DialogMode::Save, QStringLiteral("/m"));
    QCOMPARE(save.caption, QStringLiteral("マップを保存する"));
    QCOMPARE(save.okCaption, QStringLiteral("保存"));
    QCOMPARE(save.nameBox, QStringLiteral("/m/"));
    // Closes the circle: dialogAccepted gets no mode, just the OK caption, so each caption handed
    // out by dialogSetupFor must lead dialogModeOf back to the same mode.
    QCOMPARE(dialogModeOf(save.okCaption), DialogMode::Save);
    QCOMPARE(dialogModeOf(open.okCaption), DialogMode::Load);
}

void TestFileCommands::saveWithoutMapRefuses_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("save") << false;
    QTest::newRow("save as") << true;
}

void TestFileCommands::saveWithoutMapRefuses()
{
    QFETCH(bool, saveAs);
    Session s;
    if (saveAs)
        saveAsCommand(s.e.ctx, s.dialog);
    else
        saveCommand(s.e.ctx, s.dialog);
    // No map was ever opened here, so the log starts empty, and the message must be its only
    // entry: nothing is stored before the refusal.
    QCOMPARE(s.e.window.log, QStringList{msg(QStringLiteral("保存するマップがありません"))});
    QVERIFY(s.dialog.shown.isEmpty());
}

void TestFileCommands::saveNewMapThroughDialogThenDirectly()
{
    Session s;
    s.newMap();
    s.e.window.log.clear();
    // A new map has no path yet, so a plain save falls back to the dialog. The log stays empty
    // because the pane is not stored until OK.
    saveCommand(s.e.ctx, s.dialog);
    QCOMPARE(s.dialog.shown.size(), 1);
    const DialogSetup setup = s.dialog.shown.first();
    QCOMPARE(setup.okCaption, texts::saveDialogOk());
    QCOMPARE(setup.nameBox, s.program.path() + QStringLiteral("/"));
    QCOMPARE(s.e.window.log, QStringList());

    // The user types a name after the directory and presses OK.
    QCOMPARE(dialogAccepted(s.e.ctx, setup.okCaption, setup.nameBox + QStringLiteral("cave")), FileOutcome::Done);
    // The typed "cave" gets ".map" appended; the table keeps the full path and the tab shows the
    // name without the extension.
    const QString file = s.path("cave.map");
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(s.e.table->mapPath[0], file);
    QCOMPARE(s.e.window.tabs, QStringList{"cave"});

    s.e.window.log.clear();
    // The first save left cave.map on disk, so the second one asks before replacing it; this is
    // the prepared yes.
    s.e.window.answers = {true};
    saveCommand(s.e.ctx, s.dialog);
    QCOMPARE(s.dialog.shown.size(), 1); // no dialog this time
    // The pane is stored only after the yes, and the dialog is hidden although this save did not
    // show it.
    QCOMPARE(s.e.window.log, (QStringList{ask(texts::askOverwrite()), "store", "setMapTabCaption(1,cave)",
                                          "hideFileDialog"}));
}

void TestFileCommands::saveAsAlwaysShowsDialog()
{
    Session s;
    s.newMap();
    // A path with no file behind it: save as must neither write there nor offer it, but start the
    // name box from the dialog's directory.
    s.e.table->mapPath[0] = s.path("has-a-path.map");
    s.e.window.log.clear();
    saveAsCommand(s.e.ctx, s.dialog);
    QCOMPARE(s.dialog.shown.size(), 1);
    QCOMPARE(s.dialog.shown.first().caption, texts::saveDialogCaption());
    QCOMPARE(s.dialog.shown.first().nameBox, s.program.path() + QStringLiteral("/"));
    QCOMPARE(s.e.window.log, QStringList());
    QVERIFY(!QFileInfo::exists(s.path("has-a-path.map")));
}

void TestFileCommands::plainSaveAppendsExtensionToMapPath()
{
    Session s;
    s.newMap();
    // The extension check minds the case: "notes.MAP" does not count as ending in ".map", so it
    // becomes "notes.MAP.map", and the tab drops just the last suffix.
    s.e.table->mapPath[0] = s.path("notes.MAP");
    saveCommand(s.e.ctx, s.dialog);
    QCOMPARE(s.e.table->mapPath[0], s.path("notes.MAP.map"));
    QCOMPARE(s.e.window.tabs, QStringList{"notes.MAP"});
    QVERIFY(QFileInfo::exists(s.path("notes.MAP.map")));
    QVERIFY(s.dialog.shown.isEmpty());
}

void TestFileCommands::dialogOkInSaveModeStoresPaneTwice()
{
    Session s;
    s.newMap();
    s.e.window.pane = QStringLiteral("memo at save time");
    s.e.window.log.clear();
    dialogAccepted(s.e.ctx, texts::saveDialogOk(), s.path("twice"));
    // SaveFile logs one store by itself; the other comes from accepting the dialog in save mode.
    // The caption and the hiding still come once.
    QCOMPARE(s.e.window.log,
             (QStringList{"store", "store", "setMapTabCaption(1,twice)", "hideFileDialog"}));
    QCOMPARE(s.e.table->current().levels[0].memo, QStringLiteral("memo at save time"));
}

void TestFileCommands::openShowsDialogEvenWithSixMaps()
{
    Session s;
    for (int i = 0; i < MaxOpenMaps; ++i)
        s.newMap();
    const QString file = s.mapFile("seventh.map");
    s.e.window.log.clear();
    // Set by hand, since FakeDialog does not touch the window; it must still be true after the
    // refusal, so the user can go on in the dialog.
    s.e.window.dialogShown = true;

    // The command is given no editor context, so it cannot count the maps; the limit is met only
    // when OK loads the file.
    openCommand(s.dialog);
    QCOMPARE(s.dialog.shown.size(), 1);
    QCOMPARE(s.dialog.shown.first().caption, texts::openDialogCaption());
    QCOMPARE(s.dialog.shown.first().nameBox, s.program.path());

    QCOMPARE(dialogAccepted(s.e.ctx, s.dialog.shown.first().okCaption, file), FileOutcome::LimitReached);
    QCOMPARE(s.e.window.log, QStringList{msg(texts::tooManyMaps(6))});
    QVERIFY(s.e.window.dialogShown);
    QCOMPARE(s.e.table->mapCount, quint8(6));
}

void TestFileCommands::dropLoadsInOrderUntilLimit()
{
    Session s;
    for (int i = 0; i < 4; ++i)
        s.newMap();
    const QStringList files{s.mapFile("a.map"), s.mapFile("b.map"), s.mapFile("c.map")};
    s.e.window.log.clear();

    // Four maps are open, so a.map and b.map take slots 4 and 5, and c.map meets the limit of six
    // with a single message.
    filesDropped(s.e.ctx, files);

    QCOMPARE(s.e.table->mapCount, quint8(6));
    QCOMPARE(s.e.table->currentMap, quint8(6));
    QCOMPARE(s.e.window.tabs, (QStringList{"NEW", "NEW", "NEW", "NEW", "a", "b"}));
    QCOMPARE(s.e.table->mapPath[4], files[0]);
    QCOMPARE(s.e.table->mapPath[5], files[1]);
    QCOMPARE(s.e.window.messages(), QStringList{msg(QStringLiteral("6つ以上のマップを開くことはできません"))});
    QCOMPARE(s.e.window.log.last(), msg(texts::tooManyMaps(6)));
}

void TestFileCommands::dropReportsEachFailure()
{
    Session s;
    // The good file stands between two missing ones: the first failure must not end the drop, and
    // the last must not undo the map already opened.
    const QStringList files{s.path("none1.map"), s.mapFile("real.map"), s.path("none2.map")};
    filesDropped(s.e.ctx, files);
    QCOMPARE(s.e.window.messages(), (QStringList{msg(texts::readFailed()), msg(texts::readFailed())}));
    QCOMPARE(s.e.table->mapCount, quint8(1));
    QCOMPARE(s.e.window.tabs, QStringList{"real"});
    QCOMPARE(s.e.app.mode, qint32(ModeEdit));
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "test_files_filecommands.moc"
