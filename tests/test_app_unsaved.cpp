// Unsaved work in the real main window: the exit and close questions name the tabs that hold
// it on a second line, Yes to exit keeps their copies, Yes to close drops the copy, and a run
// without unsaved work asks as it always did and leaves nothing in the program folder.
#include "editorfixture.h"
#include "core/mapstore.h"
#include "core/texts.h"
#include "files/loadsave.h"
#include "files/mapfile.h"
#include "safety/mapsafety.h"
#include "safety/recoveryindex.h"
#include "files/textfile.h"

#include "scriptedprompts.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;

namespace {

struct Editor : testing::EditorWindow {
    Editor()
    {
        copyShippedFiles(dir.path(), {"floor/standard.bmp", "wall/standard.bmp", "img/ModeButton.bmp", "defalut.dat"});
        start();
        QCoreApplication::processEvents();
    }
    // A click on the top edge of a cell.
    void paint(int col = 2, int row = 1)
    {
        QWidget *w = control("mainDisplay");
        const QPointF at(16 + 16 * col + 8, 16 + 16 * row + 2);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    // Japanese text as an input method hands it over.
    void type(const QString &text)
    {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(control<QPlainTextEdit>("txtMemo"), &e);
    }
    // A map file on disk, opened through a drop of it.
    void open(const QString &name)
    {
        auto slot = std::make_unique<MapSlot>();
        slot->data.Tate = 5;
        slot->data.Yoko = 5;
        slot->data.FloorFileName = slot->data.WallFileName = QStringLiteral("standard.bmp");
        QByteArray bytes;
        mapFileBytes(*slot, QStringLiteral("0.11"), bytes);
        writeFileBytes(path(name), bytes);
        DocumentContext ctx = workspace->context();
        QCOMPARE(LoadFile(ctx, path(name)), FileOutcome::Done);
    }
    void closeTab()
    {
        QTabBar *bar = control<QTabWidget>("mainTab")->tabBar();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &e);
        }
    }
    QStringList recovery() const { return QDir(path("recovery")).entryList(QDir::Files, QDir::Name); }
};

QString withLine(const QString &question, const QStringList &captions)
{
    return question + QLatin1Char('\n') + texts::unsavedLine(captions);
}

} // namespace

class TestUnsavedUi : public QObject {
    Q_OBJECT
private slots:
    void nothingUnsavedIsAsBefore();
    void exitNamesUnsavedTabsAndKeepsCopies();
    void closeNamesTheMapAndDropsItsCopy();
    void tabsShowUnsavedWork();
    void copyThatCannotBeWrittenIsTold();
};

void TestUnsavedUi::nothingUnsavedIsAsBefore()
{
    Editor e;
    e.trigger("mnu_new");
    e.workspace->recoveryTick();
    e.prompts.answers = {true};
    e.trigger("fileEnd");
    QCOMPARE(e.prompts.questions, QStringList{texts::askQuit()});
    QCOMPARE(e.ended, 1);
    QDir program(e.dir.path());
    QCOMPARE(program.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"defalut.dat", "floor", "img", "settings.dat", "wall"}));
}

void TestUnsavedUi::exitNamesUnsavedTabsAndKeepsCopies()
{
    Editor e;
    e.trigger("mnu_new");
    e.paint();
    e.open(QStringLiteral("地下迷宮.map"));
    e.type(QStringLiteral("メモ"));
    e.trigger("mnu_new"); // a third map, untouched, is not named
    e.prompts.answers = {false, true};
    e.trigger("fileEnd");
    e.trigger("fileEnd");
    const QString asked = withLine(texts::askQuit(), {"NEW", "地下迷宮"});
    QCOMPARE(asked, QStringLiteral("終了しますか？\n（保存されていない変更があります：NEW、地下迷宮）"));
    QCOMPARE(e.prompts.questions, (QStringList{asked, asked}));
    QCOMPARE(e.ended, 1);
    // Both copies and their index stay for the next start; the lock has gone with the editor.
    const QStringList files = e.recovery();
    QCOMPARE(files.filter(QStringLiteral(".map")).size(), 2);
    QCOMPARE(files.filter(QStringLiteral(".lock")), QStringList{});
    const auto index = readRecoveryIndex(*readFileBytes(e.path("recovery/" + files.filter(".index").value(0))));
    QVERIFY(index);
    QCOMPARE(index->size(), 2);
    QCOMPARE((*index)[1].mapPath, e.path(QStringLiteral("地下迷宮.map")));
    QCOMPARE((*index)[1].memoText, QStringLiteral("メモ"));
}

void TestUnsavedUi::closeNamesTheMapAndDropsItsCopy()
{
    Editor e;
    e.open(QStringLiteral("地下迷宮.map"));
    e.paint();
    e.copyNow();
    QCOMPARE(e.recovery().filter(QStringLiteral(".map")).size(), 1);
    e.prompts.answers = {false, true};
    e.closeTab();
    e.closeTab();
    const QString asked = withLine(texts::askCloseTab(), {"地下迷宮"});
    QCOMPARE(e.prompts.questions, (QStringList{asked, asked}));
    QCOMPARE(int(e.table->mapCount), 0);
    e.copyNow();
    QCOMPARE(e.recovery().filter(QStringLiteral(".map")), QStringList{});
}

// A tab whose map holds unsaved work is coloured and says so in its tooltip; its text stays.
void TestUnsavedUi::tabsShowUnsavedWork()
{
    Editor e;
    QTabBar *bar = e.control<QTabWidget>("mainTab")->tabBar();
    const auto marked = [bar](int index) {
        const bool coloured = bar->tabTextColor(index).isValid();
        const bool tip = bar->tabToolTip(index) == texts::unsavedTabTip();
        return coloured && tip ? 1 : !coloured && bar->tabToolTip(index).isEmpty() ? 0 : -1;
    };
    e.trigger("mnu_new");
    QCOMPARE(marked(0), 0);
    e.paint();
    QCOMPARE(marked(0), 1);
    QCOMPARE(bar->tabText(0), QStringLiteral("NEW"));
    e.open(QStringLiteral("地下迷宮.map"));
    QCOMPARE(marked(1), 0);
    e.trigger("EdtUndo"); // undo on the shown map 2 changes nothing there
    QCOMPARE(marked(0), 1);
    e.paint();
    QCOMPARE(marked(1), 1);
    e.trigger("EdtUndo");
    QCOMPARE(marked(1), 0);
    e.prompts.answers = {true};
    e.closeTab(); // the shown map 2 goes: the painted map keeps its mark
    QCOMPARE(bar->count(), 1);
    QCOMPARE(bar->tabText(0), QStringLiteral("NEW"));
    QCOMPARE(marked(0), 1);
    e.trigger("EdtUndo");
    QCOMPARE(marked(0), 0);
}

// With a plain file named recovery beside the program, the window tells once that the copy
// of the painted map cannot be written, and why; the close and exit questions say that this
// map would not come back. Once the file is gone, the next copy is told as written again and
// the questions are as before.
void TestUnsavedUi::copyThatCannotBeWrittenIsTold()
{
    Editor e;
    QVERIFY(writeFileBytes(e.path("recovery"), "not a folder") == WriteError::None);
    e.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    QSignalSpy told(e.workspace.get(), &Workspace::recoveryNotice);
    auto *notice = e.control<QLabel>("recoveryNotice");
    QTest::keyClick(e.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(int(e.table->mapCount), 1);
    QVERIFY(!notice->isVisible());
    e.paint();
    e.copyNow();
    QTRY_COMPARE(told.size(), 1);
    const QString failed = texts::copyFailedNotice("NEW", texts::copyNoFolder(e.path("recovery")));
    QCOMPARE(notice->text(), failed);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->geometry().bottom(), e.control("client")->height() - 1);
    for (int col = 3; col < 6; ++col) { // more work, more failed copies: told once
        e.paint(col);
        e.copyNow();
        QCoreApplication::processEvents();
    }
    QCOMPARE(told.size(), 1);
    QVERIFY(notice->isVisible());

    e.prompts.answers = {false, false};
    e.closeTab();
    e.window->close();
    const QString missing = texts::copyMissingLine() + QLatin1Char('\n') + texts::unsavedLine({"NEW"});
    QCOMPARE(e.prompts.questions, (QStringList{texts::askCloseTab() + QLatin1Char('\n') + missing,
                                               texts::askQuit() + QLatin1Char('\n') + missing}));
    QCOMPARE(e.ended, 0);

    QVERIFY(QFile::remove(e.path("recovery")));
    e.paint(6);
    e.copyNow();
    QTRY_COMPARE(told.size(), 2);
    QCOMPARE(notice->text(), texts::copyWrittenNotice("NEW"));
    QVERIFY(notice->isVisible());
    e.prompts.questions.clear();
    e.prompts.answers = {false};
    e.window->close();
    QCOMPARE(e.prompts.questions, QStringList{withLine(texts::askQuit(), {"NEW"})});
}

QTEST_MAIN(TestUnsavedUi)
#include "test_app_unsaved.moc"
