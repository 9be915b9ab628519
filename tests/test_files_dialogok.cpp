// What the file dialog's OK does with its name box: a folder is opened in the lists, a save
// without a file name asks for one, and a map of the first version is named as such.
#include "core/documentcommands.h"
#include "core/texts.h"
#include "fakeeditor.h"
#include "files/defaultsfile.h"
#include "files/filecommands.h"
#include "files/formatmark.h"
#include "testsupport.h"

#include <QtTest>
#include <unistd.h>

using namespace tess;
using namespace tess::testing;

namespace {

// Builds the entry the fake window's log is expected to hold for a message shown to the user.
QString msg(const QString &text) { return QStringLiteral("message:") + text; }

// A program folder holding the defaults, a subfolder and one saved map, with a new map open.
struct Folder {
    // Declared before the editor, so the folder is made first and is removed only after the editor
    // is gone.
    QTemporaryDir dir;
    Editor e;

    // The order matters: the defaults file has to be in place before the new map is made from it,
    // and the save gives that map its path and its "saved" tab. The log is emptied last, so tests
    // see only what the dialog's OK adds, and the dialog is marked as shown so that they can check
    // it stays up.
    Folder()
    {
        QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/defaults_small.dat"), dir.filePath("defalut.dat"));
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        newMap(e.ctx, defaultsFileReader(dir.path()));
        QString saved = dir.filePath(QStringLiteral("saved.map"));
        SaveFile(e.ctx, saved);
        e.window.log.clear();
        e.window.dialogShown = true;
    }
    QStringList entries() const
    {
        // Hidden entries are listed too, because a file saved as just ".map" is a hidden one on
        // Unix and would otherwise go unnoticed.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

// Two steps are tested: nameBoxUse only classifies the text of the name box, and dialogAccepted
// acts on such a text and reports an outcome. formatMarkOf is checked by itself on raw bytes, then
// through the message a failed load shows. Tests that need files build a Folder of their own, so
// no row sees what another left.
class TestDialogOk : public QObject {
    Q_OBJECT
private slots:
    void nameBoxUses_data();
    void nameBoxUses();
    void unreadableFolderGoesToItsMessage();
    void okWithoutFileOrWithFolder_data();
    void okWithoutFileOrWithFolder();
    void formatMarks_data();
    void formatMarks();
    void loadNamesFirstVersionMaps_data();
    void loadNamesFirstVersionMaps();
};

void TestDialogOk::nameBoxUses_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("nameBox"); // "@" stands for the folder
    QTest::addColumn<int>("use");
    const int use = int(NameBoxUse::LoadOrSave);
    const int open = int(NameBoxUse::OpenFolder);
    const int ask = int(NameBoxUse::AskForName);
    QTest::newRow("save: as the command left it") << true << "@/" << ask;
    QTest::newRow("save: subfolder with separator") << true << "@/sub/" << open;
    // The path is compared by where it leads, not by its spelling: "sub/../" is the folder already
    // shown, so there is nothing to open and a name is asked for.
    QTest::newRow("save: shown folder by another way") << true << "@/sub/../" << ask;
    QTest::newRow("save: only the extension") << true << "@/.map" << ask;
    QTest::newRow("save: empty box") << true << "" << ask;
    QTest::newRow("save: subfolder named") << true << "@/sub" << open;
    // Without the separator at the end the same place counts as a folder named in the box, and is
    // opened.
    QTest::newRow("save: parent named") << true << "@/sub/.." << open;
    QTest::newRow("save: a name") << true << "@/cave" << use;
    QTest::newRow("save: a name with extension") << true << "@/cave.map" << use;
    QTest::newRow("save: a name in a missing folder") << true << "@/gone/cave" << use;
    // Only one ".map" is taken as the extension, so ".map.map" still has a name, while ".map"
    // alone has none.
    QTest::newRow("save: extension twice") << true << "@/.map.map" << use;
    // A load opens even the folder already shown, where a save would ask for a name.
    QTest::newRow("load: as the command left it") << false << "@" << open;
    QTest::newRow("load: with separator") << false << "@/" << open;
    QTest::newRow("load: subfolder") << false << "@/sub" << open;
    QTest::newRow("load: subfolder with separator") << false << "@/sub/" << open;
    QTest::newRow("load: a file") << false << "@/saved.map" << use;
    QTest::newRow("load: a missing file") << false << "@/gone.map" << use;
    // An empty box on load goes on to the load itself; AskForName is expected for saves only.
    QTest::newRow("load: empty box") << false << "" << use;
}

void TestDialogOk::nameBoxUses()
{
    QFETCH(bool, save);
    QFETCH(QString, nameBox);
    QFETCH(int, use);
    Folder f;
    nameBox.replace(QLatin1Char('@'), f.dir.path());
    QCOMPARE(int(nameBoxUse(save ? DialogMode::Save : DialogMode::Load, nameBox, f.dir.path())), use);
}

// A folder the lists cannot open is not "opened" silently: OK goes the normal way and its
// failure is told. Root reads every folder, so the case only shows for other users.
void TestDialogOk::unreadableFolderGoesToItsMessage()
{
    if (geteuid() == 0)
        QSKIP("root can read a folder of mode 000");
    Folder f;
    const QString locked = f.dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    QCOMPARE(int(nameBoxUse(DialogMode::Load, locked)), int(NameBoxUse::LoadOrSave));
    QCOMPARE(int(nameBoxUse(DialogMode::Save, locked)), int(NameBoxUse::LoadOrSave));
    // The rights are given back before f goes, since clearing the temporary folder has to list
    // what is in it.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A missing name is a failure with one message; a named folder is no failure and logs nothing.
void TestDialogOk::okWithoutFileOrWithFolder_data()
{
    QTest::addColumn<QString>("okCaption");
    QTest::addColumn<QString>("nameBox");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("log");
    const QStringList asked{msg(QStringLiteral("ファイル名を入力してください"))};
    QTest::newRow("save into the folder as it is") << texts::saveDialogOk() << "@/" << int(FileOutcome::Failed) << asked;
    QTest::newRow("save as .map") << texts::saveDialogOk() << "@/.map" << int(FileOutcome::Failed) << asked;
    QTest::newRow("save onto a folder") << texts::saveDialogOk() << "@/sub" << int(FileOutcome::FolderNamed) << QStringList();
    QTest::newRow("load a folder") << texts::openDialogOk() << "@/sub" << int(FileOutcome::FolderNamed) << QStringList();
    QTest::newRow("save into another folder with separator")
        << texts::saveDialogOk() << "@/sub/" << int(FileOutcome::FolderNamed) << QStringList();
}

void TestDialogOk::okWithoutFileOrWithFolder()
{
    QFETCH(QString, okCaption);
    QFETCH(QString, nameBox);
    QFETCH(int, outcome);
    QFETCH(QStringList, log);
    Folder f;
    const QStringList before = f.entries();
    const MapSlot &map = f.e.table->current();
    // A copy, because map refers to the slot itself and would show any change made by the call.
    const QString memoBefore = map.levels[0].memo;
    nameBox.replace(QLatin1Char('@'), f.dir.path());

    // The caption of the OK button is all that tells a save from a load here.
    QCOMPARE(int(dialogAccepted(f.e.ctx, okCaption, nameBox, f.dir.path())), outcome);

    QCOMPARE(f.e.window.log, log);
    QCOMPARE(f.entries(), before); // no ".map", no "sub.map"
    QVERIFY(f.e.window.dialogShown);
    QCOMPARE(f.e.table->mapCount, quint8(1));
    QCOMPARE(f.e.table->mapPath[0], f.dir.filePath(QStringLiteral("saved.map")));
    QCOMPARE(f.e.window.tabs, QStringList{"saved"});
    QCOMPARE(f.e.table->current().levels[0].memo, memoBefore);
}

void TestDialogOk::formatMarks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mark");
    const int current = int(FormatMark::Current);
    const int old = int(FormatMark::Version1);
    const int neither = int(FormatMark::Neither);
    // The key decides, not its value: 0.11 here and 0.07 below are both current.
    QTest::newRow("editor's version line") << QByteArray("Version = 0.11\r\nTate = 5\r\n") << current;
    QTest::newRow("converter's version line") << QByteArray("Version = 0.07\r\n") << current;
    QTest::newRow("blanks around") << QByteArray("  Version=0.11\n") << current;
    QTest::newRow("first version, header on one line") << QByteArray("\"\x83\x65\x83\x58\x83\x67\",1,5,0\r\n") << old;
    // A quoted title alone on the first line is enough, and the "Version = 1" on the second line
    // does not make the file current.
    QTest::newRow("first version, title alone") << QByteArray("\"Tessarel map\"\r\nVersion = 1\r\n") << old;
    QTest::newRow("items without quotes") << QByteArray("title,1,5\r\n") << old;
    QTest::newRow("a table of values") << QByteArray("a,b,c\r\n1,2,3\r\n") << neither;
    // When more items follow the title, the second must be 1: this row differs from an old header
    // by its 2.
    QTest::newRow("second item another number") << QByteArray("\"t\",2,5\r\n") << neither;
    QTest::newRow("plain text") << QByteArray("hello\r\n") << neither;
    QTest::newRow("version in lower case") << QByteArray("version = 0.11\r\n") << neither;
    // The key must end after "Version"; a longer word that starts with it does not count.
    QTest::newRow("key going on") << QByteArray("Versions = 2\r\n") << neither;
    QTest::newRow("empty") << QByteArray() << neither;
}

void TestDialogOk::formatMarks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, mark);
    QCOMPARE(int(formatMarkOf(bytes)), mark);
}

void TestDialogOk::loadNamesFirstVersionMaps_data()
{
    // An empty name has the test write a damaged map, "-" leaves the file missing, and any other
    // text names a file of the test data.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");
    const QString failed = QStringLiteral("読み込みに失敗しました");
    QTest::newRow("first version") << "v1_sample.map"
                                   << failed + QStringLiteral("\n（旧形式のマップです。Tessconv で変換してください）");
    QTest::newRow("first version, one item a line") << "conv_v1.map"
                                                    << failed + QStringLiteral("\n（旧形式のマップです。Tessconv で変換してください）");
    // Its version line marks it as current, so the failure comes without the hint to convert.
    QTest::newRow("a damaged current map") << "" << failed;
    QTest::newRow("a missing file") << "-" << failed;
}

void TestDialogOk::loadNamesFirstVersionMaps()
{
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    Folder f;
    QString path = f.dir.filePath(QStringLiteral("in.map"));
    if (fixture.isEmpty())
        putFile(path, QByteArray("Version = 0.11\r\nTate = 5\r\n"));
    else if (fixture != "-")
        path = tess::fixture(fixture.toLatin1().constData());

    QCOMPARE(dialogAccepted(f.e.ctx, texts::openDialogOk(), path), FileOutcome::Failed);
    // The whole list is compared, so a failure told twice would fail the test as well.
    QCOMPARE(f.e.window.messages(), QStringList{msg(message)});
    QCOMPARE(f.e.table->mapCount, quint8(1));
}

// The window is a fake, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestDialogOk)
#include "test_files_dialogok.moc"
