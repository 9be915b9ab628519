// A sitting with notes, as a user has it: a map with notes on three levels, a region with
// notes moved and the move undone and done again, the map saved, closed and opened again,
// another move, then the editor is killed with SIGKILL once its recovery copy is on disk. The
// next start restores the map with its notes, and a save writes the notes file the killed
// editor would have written.
#include "core/texts.h"
#include "editorfixture.h"
#include "killedchild.h"
#include "files/notesfile.h"
#include "files/textfile.h"
#include "safety/recoveryindex.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cstdio>

using namespace tess;

namespace {

struct Window : testing::EditorWindow {
    Window(const QString &programDir, std::deque<bool> answers, int recoveryMs = RecoveryTimer::DefaultIntervalMs)
        : EditorWindow(programDir)
    {
        prompts.answers = std::move(answers);
        start(recoveryMs);
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not shown");
        QCoreApplication::processEvents();
    }
    void canvas(QEvent::Type type, QPoint pos, Qt::MouseButtons held)
    {
        QWidget *w = control("mainDisplay");
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void drag(QPoint from, QPoint to)
    {
        canvas(QEvent::MouseMove, from, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, from, Qt::LeftButton);
        canvas(QEvent::MouseMove, to, Qt::LeftButton);
        canvas(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    static QPoint cellPoint(int row, int col) { return QPoint(16 + 16 * col + 8, 16 + 16 * row + 8); }
    MapSlot &slot() { return table->current(); }
    QString markers(int level)
    {
        QStringList out;
        const LevelNotes &n = slot().levels[size_t(level)].notes;
        for (auto it = n.cbegin(); it != n.cend(); ++it)
            out << QStringLiteral("%1,%2=%3").arg(noteCol(it.key())).arg(noteRow(it.key())).arg(it->marker);
        return out.join(QLatin1Char(' '));
    }
};

void makeProgramDir(const QString &dir)
{
    copyShippedFiles(dir, {"floor/standard.bmp", "wall/standard.bmp", "img/ModeButton.bmp", "defalut.dat"});
}

// A copy in recovery/ that its index names, with these notes beside it. The notes are written
// just before their copy, so the copy is looked at after them.
bool copyNotesOnDisk(const QString &programDir, const QByteArray &expected)
{
    const QDir folder(QDir(programDir).filePath(QStringLiteral("recovery")));
    for (const QString &index : folder.entryList({QStringLiteral("*.index")}, QDir::Files)) {
        const auto bytes = readFileBytes(folder.filePath(index));
        const auto entries = bytes ? readRecoveryIndex(*bytes) : std::nullopt;
        if (!entries || entries->isEmpty())
            continue;
        const QString copy = folder.filePath(entries->first().copyFile);
        if (readFileBytes(notesPathFor(copy)) == expected && QFileInfo::exists(copy)
            && QFileInfo(copy).lastModified() >= QFileInfo(notesPathFor(copy)).lastModified())
            return true;
    }
    return false;
}

#define CHILD_CHECK(condition, code)                                                                               \
    if (!(condition)) {                                                                                            \
        std::fprintf(stderr, "sitting: %s failed\n", #condition);                                                  \
        return code;                                                                                               \
    }

// The child: the sitting up to the kill. It writes the notes file a save would write and
// says "ready" once its copy's notes are on disk.
int sittingChild(const QString &programDir, const QString &expectedPath)
{
    Window w(programDir, {}, 100);
    w.trigger("mnu_new");
    w.control<QPushButton>("cmdCngFloor2")->click();
    w.control<QPushButton>("cmdCngFloor2")->click();
    // What the note tool would leave: a key, a trap and the stairs on three levels.
    w.slot().levels[0].notes.insert(noteKey(2, 2), CellNote{QStringLiteral("鍵"), QStringLiteral("宝箱の中、\n\"赤い\"鍵")});
    w.slot().levels[0].notes.insert(noteKey(3, 2), CellNote{QStringLiteral("罠"), QStringLiteral("落とし穴, 深い")});
    w.slot().levels[1].notes.insert(noteKey(10, 4), CellNote{QString(), QStringLiteral("ここで戦闘")});
    w.slot().levels[2].notes.insert(noteKey(0, 19), CellNote{QStringLiteral("↓"), QStringLiteral("下り階段 🔑")});
    w.workspace->goToLevel(1);

    w.trigger("ToolSelect");
    w.drag(Window::cellPoint(2, 2), Window::cellPoint(2, 3));
    w.drag(Window::cellPoint(2, 2), Window::cellPoint(5, 6)); // three down, four right
    CHILD_CHECK(w.markers(0) == QStringLiteral("6,5=鍵 7,5=罠"), 2);
    w.trigger("EdtUndo");
    CHILD_CHECK(w.markers(0) == QStringLiteral("2,2=鍵 3,2=罠"), 3);
    w.trigger("EdtRedo");

    const QString mapPath = QDir(programDir).filePath(QStringLiteral("sitting.map"));
    w.table->mapPath[0] = mapPath;
    w.trigger("mnuSave");
    CHILD_CHECK(readFileBytes(notesPathFor(mapPath)) == notesFileBytes(w.slot()), 4);
    w.prompts.answers = {true};
    w.workspace->mapTabReleased(RightButton);
    CHILD_CHECK(w.table->mapCount == 0, 5);
    w.workspace->filesDropped({mapPath});
    CHILD_CHECK(w.markers(0) == QStringLiteral("6,5=鍵 7,5=罠") && w.markers(2) == QStringLiteral("0,19=↓"), 6);

    // Unsaved work again: the pair moved once more, one up.
    w.trigger("ToolSelect");
    w.drag(Window::cellPoint(5, 6), Window::cellPoint(5, 7));
    w.drag(Window::cellPoint(5, 6), Window::cellPoint(4, 6));
    CHILD_CHECK(w.markers(0) == QStringLiteral("6,4=鍵 7,4=罠"), 7);
    const QByteArray expected = notesFileBytes(w.slot());
    writeFileBytes(expectedPath, expected);
    QElapsedTimer waited;
    waited.start();
    while (!copyNotesOnDisk(programDir, expected)) {
        CHILD_CHECK(waited.elapsed() < 20000, 8);
        QTest::qWait(20);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

bool killedAfterSitting(const QString &programDir, const QString &expectedPath)
{
    return testing::killedOnceReady({QStringLiteral("--sitting-child"), programDir, expectedPath});
}

} // namespace

class TestNotesSitting : public QObject {
    Q_OBJECT
private slots:
    void restoredMapHasItsNotes();
};

void TestNotesSitting::restoredMapHasItsNotes()
{
    QTemporaryDir dir;
    makeProgramDir(dir.path());
    const QString expectedPath = dir.filePath(QStringLiteral("expected.notes"));
    QVERIFY(killedAfterSitting(dir.path(), expectedPath));
    const QByteArray expected = *readFileBytes(expectedPath);

    Window w(dir.path(), {true});
    QCOMPARE(w.prompts.questions.size(), 1);
    QVERIFY(w.prompts.questions[0].startsWith(texts::askRestore()));
    QCOMPARE(w.prompts.messages, QStringList{});
    QCOMPARE(int(w.table->mapCount), 1);
    QCOMPARE(w.table->mapPath[0], dir.filePath(QStringLiteral("sitting.map")));
    QCOMPARE(w.markers(0), QStringLiteral("6,4=鍵 7,4=罠"));
    QCOMPARE(w.markers(1), QStringLiteral("10,4="));
    QCOMPARE(w.markers(2), QStringLiteral("0,19=↓"));
    QVERIFY(w.workspace->unsaved(0));

    // The saved file from before the kill still has the notes of the first move.
    const QByteArray before = *readFileBytes(dir.filePath(QStringLiteral("sitting.map.notes")));
    QVERIFY(before.contains("\r\n1,7,6,鍵,"));
    w.prompts.answers = {true};
    w.trigger("mnuSave");
    const QByteArray saved = *readFileBytes(dir.filePath(QStringLiteral("sitting.map.notes")));
    QCOMPARE(saved, expected);
    qInfo("the notes file after the restore and its save:\n%s", saved.constData());
    w.copyNow();
    QCOMPARE(QDir(dir.filePath(QStringLiteral("recovery"))).entryList(QDir::Files).filter(QStringLiteral(".map")),
             QStringList{});
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--sitting-child")
        return sittingChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestNotesSitting test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_notessitting.moc"
