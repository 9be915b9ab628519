/*
 * Drives the converter window within the test process and checks what it lists, asks, reports and
 * writes. Each test builds a Converter, which fills two scratch folders, makes one the current
 * directory and only then creates the window. Tests click the list or let convert() fill the boxes
 * and press the button, while ScriptedPrompts takes the place of message boxes: it records
 * messages and questions and gives the prepared answers. Converted files are compared with an
 * expected fixture or read back with the editor's map reader.
 */
#include "app/converter/convertwindow.h"
#include "files/mapfile.h"
#include "files/textfile.h"

#include "scriptedprompts.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

namespace {

// A file that cannot be read counts as empty bytes, so a missing result differs from any expected
// file that has content.
QByteArray bytesOf(const QString &path) { return readFileBytes(path).value_or(QByteArray()); }

// A converter window whose program directory is a scratch folder holding the defaults.
struct Converter {
    QTemporaryDir programDir;
    QTemporaryDir workDir;
    ScriptedPrompts prompts;
    // Declared last and so destroyed first, while the prompts it points to and both folders still
    // exist.
    std::unique_ptr<ConvertWindow> window;

    explicit Converter(bool withDefaults = true)
    {
        // The spelling of the target name has to stay: missingDefaultsWritesNothing() looks for
        // the same name in the message.
        if (withDefaults)
            QFile::copy(fixture("conv_defaults.dat"), programDir.filePath(QStringLiteral("defalut.dat")));
        QFile::copy(fixture("conv_v1.map"), workDir.filePath(QStringLiteral("old.map")));
        QFile::copy(fixture("conv_v1.map"), workDir.filePath(QStringLiteral("old.map.bak")));
        // Opening for writing creates the file, and the temporary QFile closes it at once. It is
        // there to be left out of the window's file list, which should show only the two files
        // copied above.
        QFile(workDir.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
        // Has to come before the window is made, which takes its starting folder from here. The
        // setting holds for the whole process, so each Converter sets its own.
        QDir::setCurrent(workDir.path());
        window = std::make_unique<ConvertWindow>(placesOf(programDir.path()));
        window->setPrompts(&prompts);
    }
    // Looks a control up by object name; name and type must both match, or the result is null.
    template <typename T> T *child(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    // click() runs the button's handler before it returns, so messages and files can be checked
    // straight after this call. Both arguments are put into the boxes as they are, so callers pass
    // full paths.
    void convert(const QString &source, const QString &target)
    {
        child<QLineEdit>("Text1")->setText(source);
        child<QLineEdit>("Text2")->setText(target);
        child<QPushButton>("Command1")->click();
    }
    QString work(const QString &name) const { return workDir.filePath(name); }
};

} // namespace

class TestConverterWindow : public QObject {
    Q_OBJECT
private slots:
    void startsInCurrentDirectoryWithEmptyBoxes();
    void fileClickProposesBothPaths();
    void convertWritesCurrentFormat();
    void convertedFileLoadsInEditorReader();
    void secondConversionAsksBeforeOverwriting();
    void targetExtensionRule_data();
    void targetExtensionRule();
    void failedReadWritesNothing();
    void missingDefaultsWritesNothing();
    void controlsAtTheirPlaces();
};

void TestConverterWindow::startsInCurrentDirectoryWithEmptyBoxes()
{
    Converter c;
    auto *files = c.child<QListWidget>("File1");
    QStringList names;
    for (int i = 0; i < files->count(); ++i)
        names << files->item(i)->text();
    // Compares the whole list in order: notes.txt must be absent, while a name that goes on after
    // .map is listed too.
    QCOMPARE(names, (QStringList{"old.map", "old.map.bak"}));
    QVERIFY(c.child<QLineEdit>("Text1")->text().isEmpty());
    QVERIFY(c.child<QLineEdit>("Text2")->text().isEmpty());
    QCOMPARE(c.window->windowTitle(), QStringLiteral("マップデータTessconv"));
}

void TestConverterWindow::fileClickProposesBothPaths()
{
    Converter c;
    auto *files = c.child<QListWidget>("File1");
    // An exact match is needed, as old.map.bak begins with the same text.
    const auto found = files->findItems(QStringLiteral("old.map"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    const QRect place = files->visualItemRect(found.first());
    // Item rectangles are in the viewport's coordinates, and it is the viewport that receives the
    // mouse events, so the click goes there and not to the list itself.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(c.child<QLineEdit>("Text1")->text(), c.work(QStringLiteral("old.map")));
    QCOMPARE(c.child<QLineEdit>("Text2")->text(), c.work(QStringLiteral("（変換済）old.map")));
}

void TestConverterWindow::convertWritesCurrentFormat()
{
    Converter c;
    const QString target = c.work(QStringLiteral("（変換済）old.map"));
    c.convert(c.work(QStringLiteral("old.map")), target);
    QCOMPARE(c.prompts.messages, QStringList{QStringLiteral("正常に変換されました")});
    // The target does not exist yet, so nothing may be asked.
    QVERIFY(c.prompts.questions.isEmpty());
    QCOMPARE(bytesOf(target), bytesOf(fixture("conv_expected.map")));
    // The boxes keep their texts.
    QCOMPARE(c.child<QLineEdit>("Text2")->text(), target);
    // The list shows the new file; a conversion that fails leaves the list as it was.
    auto *files = c.child<QListWidget>("File1");
    auto names = [files] {
        QStringList out;
        for (int i = 0; i < files->count(); ++i)
            out << files->item(i)->text();
        return out;
    };
    QCOMPARE(names(), (QStringList{"old.map", "old.map.bak", "（変換済）old.map"}));
    // Placed behind the window's back: a list reloaded after the failed conversion below would
    // show late.map, so an unchanged list proves that it was not reloaded.
    QFile::copy(fixture("conv_v1.map"), c.work(QStringLiteral("late.map")));
    c.convert(c.work(QStringLiteral("missing.map")), c.work(QStringLiteral("out.map")));
    QCOMPARE(names(), (QStringList{"old.map", "old.map.bak", "（変換済）old.map"}));
}

void TestConverterWindow::convertedFileLoadsInEditorReader()
{
    Converter c;
    const QString target = c.work(QStringLiteral("out.map"));
    c.convert(c.work(QStringLiteral("old.map")), target);
    auto slot = std::make_unique<MapSlot>();
    QCOMPARE(readMapFileAt(target, *slot), ReadError::None);
    QCOMPARE(slot->data.Tate, 5);
    QCOMPARE(slot->data.Yoko, 5);
    // The highest level index, so the map has two levels, 0 and 1, both checked below.
    QCOMPARE(slot->data.MaxFloor, 1);
    QCOMPARE(slot->data.NowFloor, 1);
    QCOMPARE(slot->data.FloorFileName, QStringLiteral("plain.bmp"));
    QCOMPARE(slot->data.WallName[0], QStringLiteral("壁"));
    QCOMPARE(slot->data.Setting[0], 1);
    // The comma belongs to the memo and must not split it when the file is written and read back.
    QCOMPARE(slot->levels[0].memo, QStringLiteral("地下1階, 入口"));
    QCOMPARE(slot->levels[1].memo, QStringLiteral("二階"));
    // Old vertical code 3 is wall kind 5, old horizontal code 3 is wall kind 4.
    QCOMPARE(slot->levels[0].vWallGrid[0][3], 5);
    QCOMPARE(slot->levels[0].hWallGrid[0][3], 4);
    QCOMPARE(slot->levels[0].floorGrid[2][0], 8);
    QCOMPARE(slot->levels[1].floorGrid[4][4], 3);
}

void TestConverterWindow::secondConversionAsksBeforeOverwriting()
{
    Converter c;
    const QString target = c.work(QStringLiteral("twice.map"));
    c.convert(c.work(QStringLiteral("old.map")), target);
    const QByteArray first = bytesOf(target);
    QFile(target).open(QIODevice::Append); // unchanged content, still there
    // Leaves only what the second conversion reports for the checks that follow.
    c.prompts.messages.clear();
    c.prompts.answers = {false};
    c.convert(c.work(QStringLiteral("old.map")), target);
    QCOMPARE(c.prompts.questions, QStringList{QStringLiteral("同名ファイルがあります。上書きしますか？")});
    QVERIFY(c.prompts.messages.isEmpty());
    QCOMPARE(bytesOf(target), first);
    c.prompts.answers = {true};
    c.convert(c.work(QStringLiteral("old.map")), target);
    // The same source gives the same bytes again, so it is this message, and not the file, that
    // shows the overwrite went through.
    QCOMPARE(c.prompts.messages, QStringList{QStringLiteral("正常に変換されました")});
    QCOMPARE(bytesOf(target), first);
}

void TestConverterWindow::targetExtensionRule_data()
{
    // The extension is added unless the name already ends in lower-case .map, so OLD.MAP becomes
    // OLD.MAP.map and only done.map stays as typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "plain" << "plain.map";
    QTest::newRow("upper case") << "OLD.MAP" << "OLD.MAP.map";
    QTest::newRow("second extension") << "（変換済）old.map.bak" << "（変換済）old.map.bak.map";
    QTest::newRow("already .map") << "done.map" << "done.map";
}

void TestConverterWindow::targetExtensionRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Converter c;
    // The source is the .bak copy, which has the same bytes as old.map. The expected file is
    // therefore the same, and the source's name need not end in .map.
    c.convert(c.work(QStringLiteral("old.map.bak")), c.work(typed));
    QVERIFY(QFileInfo::exists(c.work(written)));
    QCOMPARE(bytesOf(c.work(written)), bytesOf(fixture("conv_expected.map")));
    // Only the file gets the added extension; the box keeps what was typed.
    QCOMPARE(c.child<QLineEdit>("Text2")->text(), c.work(typed));
}

void TestConverterWindow::failedReadWritesNothing()
{
    Converter c;
    const QString bad = c.work(QStringLiteral("bad.map"));
    // Tries a file that opens but is no map, and further down one that does not exist. Both must
    // end in the same message and leave no target.
    QVERIFY(writeTextFile(bad, {QStringLiteral("x"), QStringLiteral("Version = 2")}) == WriteError::None);
    const QString target = c.work(QStringLiteral("never.map"));
    c.convert(bad, target);
    QCOMPARE(c.prompts.messages, QStringList{QStringLiteral("読み込みに失敗しました")});
    QVERIFY(!QFileInfo::exists(target));
    c.prompts.messages.clear();
    c.convert(c.work(QStringLiteral("missing.map")), target);
    QCOMPARE(c.prompts.messages, QStringList{QStringLiteral("読み込みに失敗しました")});
    QVERIFY(!QFileInfo::exists(target));
}

void TestConverterWindow::missingDefaultsWritesNothing()
{
    // The source is valid, so the defaults left out here are the only reason to fail.
    Converter c(false);
    const QString target = c.work(QStringLiteral("never.map"));
    c.convert(c.work(QStringLiteral("old.map")), target);
    QCOMPARE(c.prompts.messages.size(), 1);
    QVERIFY(c.prompts.messages.first().contains(QStringLiteral("defalut.dat")));
    QVERIFY(!QFileInfo::exists(target));
}

void TestConverterWindow::controlsAtTheirPlaces()
{
    Converter c;
    // Pixels written out, not worked out from the twips table, so that a wrong conversion shows.
    const struct {
        const char *name;
        QRect pixels;
    } controls[] = {
        {"Drive1", {8, 8, 169, 20}},     {"Dir1", {8, 32, 169, 118}},
        {"File1", {184, 8, 185, 138}},   {"Text1", {8, 160, 361, 18}},
        {"Label1", {136, 184, 137, 17}}, {"Text2", {8, 208, 361, 18}},
        {"Command1", {184, 232, 89, 41}}, {"Command2", {280, 232, 89, 41}},
    };
    for (const auto &control : controls) {
        auto *w = c.child<QWidget>(control.name);
        // Stops with the control's name if it is missing, before the next line uses the pointer.
        QVERIFY2(w, control.name);
        QCOMPARE(w->geometry(), control.pixels);
    }
    QCOMPARE(c.window->size(), QSize(376, 281));
    QCOMPARE(c.child<QPushButton>("Command1")->text(), QStringLiteral("変換"));
    QCOMPARE(c.child<QPushButton>("Command2")->text(), QStringLiteral("終了"));
}

QTEST_MAIN(TestConverterWindow)
#include "test_app_convertwindow.moc"
