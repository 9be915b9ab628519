// The editor killed in the middle of work, and started again. A child process (this program
// run with --crash-child) starts the main window, makes a new map, paints, types a memo,
// waits for its recovery copy and is killed with SIGKILL. The next start asks whether to
// restore: Yes brings the map back and a save writes exactly the bytes the killed editor
// would have saved; No leaves no copy behind.
#include "editorfixture.h"
#include "core/memopane.h"
#include "core/texts.h"
#include "files/mapfile.h"
#include "safety/mapsafety.h"
#include "safety/recoveryindex.h"
#include "files/textfile.h"

#include "killedchild.h"
#include "scriptedprompts.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace tess;

namespace {

const QString TypedMemo = QStringLiteral("北の階段は崩れている\n宝箱：2つ");

void makeProgramDir(const QString &dir)
{
    copyShippedFiles(dir, {"floor/standard.bmp", "wall/standard.bmp", "img/ModeButton.bmp", "defalut.dat"});
}

// The window over a program directory, its questions answered by a script.
struct Window : testing::EditorWindow {
    Window(const QString &programDir, std::deque<bool> answers, int recoveryMs = RecoveryTimer::DefaultIntervalMs)
        : EditorWindow(programDir)
    {
        prompts.answers = std::move(answers);
        start(recoveryMs);
        // The start-up's last step, once the window has been drawn: copies left behind.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not shown");
        QCoreApplication::processEvents();
    }
    void click(const char *name, QPoint pos)
    {
        QWidget *w = control(name);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
};

// Japanese text as an input method hands it over.
void commitText(QWidget *box, const QString &text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(box, &e);
}

// What a save of the current map writes now, the memo box's text taken as the shown level's.
QByteArray bytesASaveWouldWrite(const MapTable &table, const QString &boxText)
{
    auto slot = std::make_unique<MapSlot>(table.current());
    slot->levels[slot->data.NowFloor].memo = boxTextToMemo(boxText);
    QByteArray bytes;
    mapFileBytes(*slot, texts::editorVersion(), bytes);
    return bytes;
}

bool copyOnDisk(const QString &programDir, const QByteArray &expected)
{
    const QDir folder(QDir(programDir).filePath(QStringLiteral("recovery")));
    for (const QString &index : folder.entryList({QStringLiteral("*.index")}, QDir::Files)) {
        const auto bytes = readFileBytes(folder.filePath(index));
        const auto entries = bytes ? readRecoveryIndex(*bytes) : std::nullopt;
        if (entries && !entries->isEmpty() && readFileBytes(folder.filePath(entries->first().copyFile)) == expected)
            return true;
    }
    return false;
}

// The child: works until its copy is on disk, writes what a save would write, says "ready"
// and waits to be killed.
int crashChild(const QString &programDir, const QString &expectedPath)
{
    Window w(programDir, {}, 100);
    w.control<QAction>("mnu_new")->trigger();
    w.click("mainDisplay", QPoint(16 + 16 * 2 + 8, 16 + 16 * 1 + 2)); // the top edge of a cell
    w.click("mainDisplay", QPoint(16 + 16 * 4 + 2, 16 + 16 * 3 + 8)); // the left edge of another
    auto *memo = w.control<QPlainTextEdit>("txtMemo");
    memo->setFocus();
    commitText(memo, QStringLiteral("北の階段は崩れている"));
    QTest::keyClick(memo, Qt::Key_Return);
    commitText(memo, QStringLiteral("宝箱：2つ"));
    if (memo->toPlainText() != TypedMemo)
        return 2;
    const QByteArray expected = bytesASaveWouldWrite(*w.table, memo->toPlainText());
    writeFileBytes(expectedPath, expected);
    QElapsedTimer waited;
    waited.start();
    while (!copyOnDisk(programDir, expected)) {
        if (waited.elapsed() > 20000)
            return 3;
        QTest::qWait(20);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// Starts the child over programDir and kills it once its copy is written.
bool crashAfterWork(const QString &programDir, const QString &expectedPath)
{
    return testing::killedOnceReady({QStringLiteral("--crash-child"), programDir, expectedPath});
}

QStringList recoveryFiles(const QString &programDir)
{
    return QDir(QDir(programDir).filePath(QStringLiteral("recovery"))).entryList(QDir::Files);
}

} // namespace

class TestCrashRecovery : public QObject {
    Q_OBJECT
private slots:
    void restoredMapSavesTheSameBytes();
    void declinedCopiesAreGone();
    void copyFollowsAPause();
    void dragUnderWayIsCopied();
};

void TestCrashRecovery::restoredMapSavesTheSameBytes()
{
    QTemporaryDir dir;
    makeProgramDir(dir.path());
    const QString expectedPath = dir.filePath(QStringLiteral("expected.bytes"));
    QVERIFY(crashAfterWork(dir.path(), expectedPath));
    const QByteArray expected = *readFileBytes(expectedPath);
    QVERIFY(!recoveryFiles(dir.path()).isEmpty());

    Window w(dir.path(), {true});
    QCOMPARE(w.prompts.questions.size(), 1);
    QVERIFY(w.prompts.questions[0].startsWith(texts::askRestore() + QLatin1Char('\n') + texts::newMapTab() + QStringLiteral("（")));
    QVERIFY(w.prompts.messages.isEmpty());
    QCOMPARE(int(w.table->mapCount), 1);
    QCOMPARE(w.control<QTabWidget>("mainTab")->tabText(0), texts::newMapTab());
    QCOMPARE(w.table->mapPath[0], QString());
    QCOMPARE(w.control<QPlainTextEdit>("txtMemo")->toPlainText(), TypedMemo);
    QVERIFY(w.workspace->unsaved(0));
    QCOMPARE(w.workspace->recentFiles(), QStringList{}); // the copy is no file of the user's

    // Save as, through the file dialog as a user does it.
    w.control<QAction>("mnuSaveAnother")->trigger();
    const QString saved = dir.filePath(QStringLiteral("restored.map"));
    auto *name = w.window->findChild<QLineEdit *>(QStringLiteral("txtFileName"));
    name->setText(saved);
    w.window->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    QCOMPARE(*readFileBytes(saved), expected);
    QVERIFY(!w.workspace->unsaved(0));
    QCOMPARE(w.workspace->recentFiles(), QStringList{saved});
    w.copyNow();
    QCOMPARE(recoveryFiles(dir.path()).filter(QStringLiteral(".map")), QStringList{});
}

void TestCrashRecovery::declinedCopiesAreGone()
{
    QTemporaryDir dir;
    makeProgramDir(dir.path());
    QVERIFY(crashAfterWork(dir.path(), dir.filePath(QStringLiteral("expected.bytes"))));
    QVERIFY(!recoveryFiles(dir.path()).filter(QStringLiteral(".map")).isEmpty());

    Window w(dir.path(), {false});
    QCOMPARE(w.prompts.questions.size(), 1);
    QVERIFY(w.prompts.questions[0].startsWith(texts::askRestore() + QLatin1Char('\n') + texts::newMapTab() + QStringLiteral("（")));
    QCOMPARE(int(w.table->mapCount), 0);
    QCOMPARE(recoveryFiles(dir.path()), QStringList{});
    QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("recovery/unreadable"))));
    // The declined work is kept as a backup of the new map, not deleted.
    const QDir backup(QDir(dir.path()).filePath(QStringLiteral("backup")));
    const QStringList backups = backup.entryList(QDir::Files);
    QCOMPARE(backups.size(), 1);
    QVERIFY(backups[0].startsWith(texts::newMapTab() + QLatin1Char('.')));
    // The question named the folder the copy went to.
    QVERIFY(w.prompts.questions[0].endsWith(QStringLiteral("backup フォルダーに移します\n")
                                            + QDir::toNativeSeparators(backup.path())));
    QCOMPARE(*readFileBytes(backup.filePath(backups[0])), *readFileBytes(dir.filePath(QStringLiteral("expected.bytes"))));
}

// With the 30 s clock far off, a copy is on disk a moment after the user stops painting.
void TestCrashRecovery::copyFollowsAPause()
{
    QTemporaryDir dir;
    makeProgramDir(dir.path());
    Window w(dir.path(), {});
    w.control<QAction>("mnu_new")->trigger();
    w.click("mainDisplay", QPoint(16 + 16 * 2 + 8, 16 + 16 * 1 + 8));
    const QByteArray expected = bytesASaveWouldWrite(*w.table, QString());
    QVERIFY(!copyOnDisk(dir.path(), expected));
    QTRY_VERIFY_WITH_TIMEOUT(copyOnDisk(dir.path(), expected), 6000);
}

// A long stroke is work too: a copy made while the button is still held holds what it has
// painted so far, and the stroke's step at the release leaves the copy as it was.
void TestCrashRecovery::dragUnderWayIsCopied()
{
    QTemporaryDir dir;
    makeProgramDir(dir.path());
    Window w(dir.path(), {});
    QTest::keyClick(w.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(int(w.table->mapCount), 1);
    const QByteArray untouched = bytesASaveWouldWrite(*w.table, QString());
    const auto edge = [](int col) { return QPoint(16 + 16 * col + 8, 16 + 16 * 1 + 2); };
    w.canvas(QEvent::MouseButtonPress, edge(2), Qt::LeftButton, Qt::LeftButton);
    for (int col = 3; col < 8; ++col)
        w.canvas(QEvent::MouseMove, edge(col), Qt::NoButton, Qt::LeftButton);
    const QByteArray painted = bytesASaveWouldWrite(*w.table, QString());
    QVERIFY(painted != untouched);
    w.copyNow();
    QVERIFY(copyOnDisk(dir.path(), painted));
    QVERIFY(w.workspace->unsaved(0));
    w.canvas(QEvent::MouseButtonRelease, edge(7), Qt::LeftButton, Qt::NoButton);
    w.copyNow();
    QVERIFY(copyOnDisk(dir.path(), painted));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--crash-child")
        return crashChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_crashrecovery.moc"
