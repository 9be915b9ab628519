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
    void showFileDialog(const DialogSetup &setup) override { shown << setup; }
};

struct Session {
    QTemporaryDir program;
    Editor e;
    FakeDialog dialog;

    Session()
    {
        QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/defaults_small.dat"), program.filePath("defalut.dat"));
        dialog.directory = program.path();
    }
    void newMap() { tess::newMap(e.ctx, defaultsFileReader(program.path())); }
    QString path(const QString &name) const { return program.filePath(name); }
    // A map file on disk, saved from a map of its own, its first cell of the floor kind given.
    QString mapFile(const QString &name, quint8 floor = 3)
    {
        Session other;
        other.newMap();
        other.e.table->current().floorGrid[0][0][0] = floor;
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
    void dropOpensAsOneByOne_data();
    void dropOpensAsOneByOne();
};

void TestFileCommands::dialogModeFromOkCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << QStringLiteral("保存") << true;
    QTest::newRow("load") << QStringLiteral("読込") << false;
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
    QTest::newRow("save: separator added") << "save" << "/home/u/maps" << "" << "/home/u/maps/";
    QTest::newRow("save: root keeps one") << "save" << "/" << "" << "/";
    QTest::newRow("save: no second one") << "save" << "/home/u/" << "" << "/home/u/";
    QTest::newRow("directory change") << "dir" << "/home/u" << "" << "/home/u/";
    QTest::newRow("directory change at root") << "dir" << "/" << "" << "/";
    QTest::newRow("file click") << "file" << "/home/u" << "old.map.bak" << "/home/u/old.map.bak";
    QTest::newRow("file click at root") << "file" << "/" << "a.map" << "/a.map";
}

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
    QCOMPARE(s.e.window.log, QStringList{msg(QStringLiteral("保存するマップがありません"))});
    QVERIFY(s.dialog.shown.isEmpty());
}

void TestFileCommands::saveNewMapThroughDialogThenDirectly()
{
    Session s;
    s.newMap();
    s.e.window.log.clear();
    saveCommand(s.e.ctx, s.dialog);
    QCOMPARE(s.dialog.shown.size(), 1);
    const DialogSetup setup = s.dialog.shown.first();
    QCOMPARE(setup.okCaption, texts::saveDialogOk());
    QCOMPARE(setup.nameBox, s.program.path() + QStringLiteral("/"));
    QCOMPARE(s.e.window.log, QStringList());

    // The user types a name after the directory and presses OK.
    QCOMPARE(dialogAccepted(s.e.ctx, setup.okCaption, setup.nameBox + QStringLiteral("cave")), FileOutcome::Done);
    const QString file = s.path("cave.map");
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(s.e.table->mapPath[0], file);
    QCOMPARE(s.e.window.tabs, QStringList{"cave"});

    s.e.window.log.clear();
    s.e.window.answers = {true};
    saveCommand(s.e.ctx, s.dialog);
    QCOMPARE(s.dialog.shown.size(), 1); // no dialog this time
    QCOMPARE(s.e.window.log, (QStringList{ask(texts::askOverwrite()), "store", "setMapTabCaption(1,cave)",
                                          "hideFileDialog"}));
}

void TestFileCommands::saveAsAlwaysShowsDialog()
{
    Session s;
    s.newMap();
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
    QCOMPARE(s.e.window.log,
             (QStringList{"store", "store", "setMapTabCaption(1,twice)", "hideFileDialog"}));
    QCOMPARE(s.e.table->current().memo[0], QStringLiteral("memo at save time"));
}

void TestFileCommands::openShowsDialogEvenWithSixMaps()
{
    Session s;
    for (int i = 0; i < MaxOpenMaps; ++i)
        s.newMap();
    const QString file = s.mapFile("seventh.map");
    s.e.window.log.clear();
    s.e.window.dialogShown = true;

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
    const QStringList files{s.path("none1.map"), s.mapFile("real.map"), s.path("none2.map")};
    filesDropped(s.e.ctx, files);
    QCOMPARE(s.e.window.messages(), (QStringList{msg(texts::readFailed()), msg(texts::readFailed())}));
    QCOMPARE(s.e.table->mapCount, quint8(1));
    QCOMPARE(s.e.window.tabs, QStringList{"real"});
    QCOMPARE(s.e.app.mode, qint32(ModeEdit));
}

// The files of a drop are read side by side; each map must still land in the slot, with the
// notes and the messages, that opening the files one by one gives, also where a file that
// does not open leaves its slot to the next one.
void TestFileCommands::dropOpensAsOneByOne_data()
{
    QTest::addColumn<int>("openBefore");
    QTest::addColumn<QStringList>("names");
    const QStringList all{"a.map", "missing.map", "b.map", "c.map", "v.map", "d.map", "e.map", "f.map"};
    QTest::newRow("all fit, failures among them") << 0 << all.first(6);
    QTest::newRow("a failure leaves its slot to a file after the batch") << 2 << all;
    QTest::newRow("more than fit") << 3 << QStringList{"a.map", "b.map", "d.map", "e.map", "f.map"};
    QTest::newRow("one file") << 0 << QStringList{"c.map"};
}

void TestFileCommands::dropOpensAsOneByOne()
{
    QFETCH(int, openBefore);
    QFETCH(QStringList, names);
    Session files;
    const auto notes = [&files](const QString &map, const QByteArray &bytes) {
        QFile f(files.path(map + ".notes"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    };
    quint8 floor = 1;
    for (const char *name : {"a.map", "b.map", "c.map", "d.map", "e.map", "f.map"})
        files.mapFile(QLatin1String(name), floor++);
    notes("a.map", "TessarelNotes = 1\r\n1,1,1,A,first\r\n");
    notes("c.map", "not a notes file\r\n");
    notes("d.map", "TessarelNotes = 1\r\n1,2,1,D,fourth\r\n1,99,1,x,outside\r\n");
    QFile v1(files.path("v.map"));
    QVERIFY(v1.open(QIODevice::WriteOnly) && v1.write("Version = 1.00\r\n") > 0);
    v1.close();
    QStringList paths;
    for (const QString &name : names)
        paths << files.path(name);

    Session dropped;
    Session oneByOne;
    for (int i = 0; i < openBefore; ++i) {
        dropped.newMap();
        oneByOne.newMap();
    }
    dropped.e.window.log.clear();
    oneByOne.e.window.log.clear();
    filesDropped(dropped.e.ctx, paths);
    for (const QString &path : paths)
        LoadFile(oneByOne.e.ctx, path);

    QCOMPARE(dropped.e.window.log, oneByOne.e.window.log);
    QCOMPARE(dropped.e.window.tabs, oneByOne.e.window.tabs);
    QCOMPARE(dropped.e.table->mapCount, oneByOne.e.table->mapCount);
    QVERIFY(dropped.e.table->mapCount > openBefore);
    for (int slot = 0; slot < dropped.e.table->mapCount; ++slot) {
        const MapSlot &got = dropped.e.table->mapSlots[size_t(slot)];
        const MapSlot &want = oneByOne.e.table->mapSlots[size_t(slot)];
        QCOMPARE(dropped.e.table->mapPath[slot], oneByOne.e.table->mapPath[slot]);
        QCOMPARE(got.floorGrid[0][0][0], want.floorGrid[0][0][0]);
        QCOMPARE(got.notes[0], want.notes[0]);
        QCOMPARE(got.data.MaxFloor, want.data.MaxFloor);
    }
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "test_files_filecommands.moc"
