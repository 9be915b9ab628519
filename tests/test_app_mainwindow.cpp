#include "core/constants.h"
#include "core/mapstore.h"
#include "core/texts.h"
#include "export/picturefile.h"
#include "shell/clocktext.h"
#include "editorfixture.h"

#include "scriptedprompts.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTabBar>
#include <QTextBrowser>
#include <QWheelEvent>
#include <deque>

#include <sys/stat.h>

using namespace tess;

namespace {

// A program directory of its own with the shipped sheets, an optional settings.dat, and the
// window started over it.
struct Editor : testing::EditorWindow {
    // The files have to be in place before start(), which reads them. A null pointer means that
    // there is no settings.dat at all, as at a first start.
    explicit Editor(const QByteArray *settings = nullptr)
    {
        copyShippedFiles(dir.path(), {"floor/standard.bmp", "wall/standard.bmp", "img/ModeButton.bmp"});
        if (settings)
            putFile(path(QStringLiteral("settings.dat")), *settings);
        start();
    }

    // The rectangle is relative to the control's parent, not to the window; a scrolled canvas
    // therefore shows a negative left or top.
    QRect placed(const char *name) const { return control(name)->geometry(); }

    // A map put straight into the store and shown as the commands show one.
    void showMap(int rows, int cols, quint8 setting1 = 0)
    {
        MapTable &t = *table;
        t.mapCount = 1;
        t.currentMap = 1;
        MapData &d = t.mapSlots[0].data;
        d.Tate = static_cast<quint8>(rows);
        d.Yoko = static_cast<quint8>(cols);
        d.Setting[0] = setting1;
        d.FloorFileName = QStringLiteral("standard.bmp");
        d.WallFileName = QStringLiteral("standard.bmp");
        for (int i = 0; i < NameCount; ++i) {
            d.FloorName[i] = QStringLiteral("床%1").arg(i);
            d.WallName[i] = QStringLiteral("壁%1").arg(i);
        }
        t.mapSlots[0].levels[0].vWallGrid[0][0] = 1;
        t.mapSlots[0].levels[0].floorGrid[1][1] = 3;
        EditorRoutines &r = *window;
        QVERIFY(r.InitSetting());
        r.SetPosition();
        r.SetPalet();
        r.addMapTab(QStringLiteral("NEW"));
        app.mode = ModeEdit;
        r.DrawLevel();
        r.DrawModeIndicator();
    }

    // Sends a mouse event straight to a control, pixel position inside it.
    void mouse(const char *name, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons held)
    {
        // The qualified name is needed because this overload hides the base class's mouse(), which
        // takes the widget itself.
        EditorWindow::mouse(control(name), type, pos, button, held);
    }
    // The held buttons are those after the event, as Qt reports them: the press includes its own
    // button and the release no longer does.
    void click(const char *name, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(name, QEvent::MouseButtonPress, pos, button, button);
        mouse(name, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    void hover(const char *name, QPoint pos) { mouse(name, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }

    QByteArray settingsBytes() const { return fileBytes(path(QStringLiteral("settings.dat"))); }
};

// Gives a number the way settings.dat holds it: a minus or a blank for the sign, the digits, a
// blank and CR LF. 1500 becomes " 1500 \r\n" and -120 becomes "-120 \r\n".
QByteArray expectedLine(int v)
{
    return (v < 0 ? QByteArray("-") : QByteArray(" ")) + QByteArray::number(qAbs(v)) + " \r\n";
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuTree();
    void controlsAtStart();
    void indicatorPipeDoesNotBlockStart();
    void firstStartWritesDesignedSettings();
    void settingsFiles_data();
    void settingsFiles();
    void geometryOffEveryScreenFallsBack();
    void noToExitChangesNothing();
    void exitWithoutMemoExport();
    void clockShowsTime();
    void helpOpensReadme_data();
    void helpOpensReadme();
    void layoutOfAShownMap();
    void scrollingMovesCanvas();
    void rulersStayInSight();
    void splitterDragAndFloor();
    void doubleView();
    void doubleViewWithoutMap();
    void modeKeysWhereverTheFocusIs();
    void modeKeysSwitch();
    void unwritableChoicesAreToldOnce();
    void indicatorClicks();
    void paletteClicksAndTooltip();
    void memoPane();
    void memoLinksOpenInTheBrowser();
    void wheelScrollsTheMap();
    void smallestWindowKeepsControlsApart();
    void smallestWindowFollowsATallerPane();
    void pictureExport();
};

void MainWindowTest::menuTree()
{
    Editor e;
    const QList<QAction *> bar = e.window->menuBar()->actions();
    // The system's own titles and the clock; the level and tool menus stand at the end of the
    // edit menu.
    QCOMPARE(bar.size(), 6);
    const QStringList barTexts = {"ファイル(&F)", "編集(&E)", "表示(&V)", "設定(&S)", "ヘルプ(&H)"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(bar[i]->text(), barTexts[i]);
    QCOMPARE(bar[5], e.action("ShowTime"));
    for (int i : {3, 4, 5})
        QVERIFY2(!bar[i]->menu(), "commands on the bar itself");
    QCOMPARE(bar[3], e.action("Setting"));
    QCOMPARE(bar[4], e.action("hlp"));
    const QList<QAction *> editItems = bar[1]->menu()->actions();
    QVERIFY(editItems.size() >= 3);
    QVERIFY(editItems[editItems.size() - 3]->isSeparator());
    QCOMPARE(editItems[editItems.size() - 2]->text(), QStringLiteral("階(&L)"));
    QCOMPARE(editItems[editItems.size() - 1]->text(), QStringLiteral("ツール(&K)"));
    const QList<QAction *> tool = editItems.last()->menu()->actions();
    QVERIFY(tool.size() >= 2);
    QVERIFY(tool[tool.size() - 2]->isSeparator());
    QCOMPARE(tool.last(), e.action("ToolModeKeys"));
    QCOMPARE(tool.last()->text(), QStringLiteral("Shift・Ctrl でモードを切り替える(&M)"));
    QVERIFY(tool.last()->isCheckable());
    QVERIFY(tool.last()->isChecked()); // at first start

    struct Item {
        const char *name;
        QString text;
        QKeySequence shortcut;
    };
    const QList<Item> file = {
        {"mnu_new", "新規作成(&N)", QKeySequence(QStringLiteral("Ctrl+N"))},
        {"mnuLoad", "マップを開く(&O)", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"mnuBar1", "", {}},
        {"mnuSave", "マップを保存する(&S)", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"mnuSaveAnother", "マップの別名保存(&A)", {}},
        {"fileBar2", "", {}},
        {"mnuSavePicture", "現在のマップを画像に保存(&B)", {}},
        {"mnuSaveAllLevels", "全階を画像に保存(&P)", {}},
        {"fileBar3", "", {}},
        {"fileEnd", "終了(&E)", {}},
        {"fileBarClose", "", {}},
        {"mnuClose", "閉じる(&C)", QKeySequence(QStringLiteral("Ctrl+W"))},
        {"mnuRecent", "最近使ったファイル(&R)", {}},
    };
    const QList<QAction *> fileActions = bar[0]->menu()->actions();
    QCOMPARE(fileActions.size(), file.size());
    for (int i = 0; i < file.size(); ++i) {
        QCOMPARE(fileActions[i]->objectName(), QString::fromLatin1(file[i].name));
        QCOMPARE(fileActions[i]->isSeparator(), file[i].text.isEmpty());
        QCOMPARE(fileActions[i]->text(), file[i].text);
        QCOMPARE(fileActions[i]->shortcut(), file[i].shortcut);
    }
    const QList<QAction *> edit = bar[1]->menu()->actions();
    // then undo and redo, the region items, the find item and the level and tool menus, each
    // group after a separator
    QCOMPARE(edit.size(), 15);
    QCOMPARE(edit[0]->objectName(), QStringLiteral("EdtClear"));
    QCOMPARE(edit[0]->text(), QStringLiteral("マップを初期化(&C)"));
    const QList<QAction *> view = bar[2]->menu()->actions();
    QCOMPARE(view.size(), 9); // 2倍表示, the zoom items and the adjacent levels, each group after a separator
    QCOMPARE(view[0]->objectName(), QStringLiteral("ViewDouble"));
    QCOMPARE(view[0]->text(), QStringLiteral("2倍表示"));
    QVERIFY(view[0]->isCheckable());
    QVERIFY(!view[0]->isChecked());
    QVERIFY(view[1]->isSeparator() && view[6]->isSeparator());
    QCOMPARE(view[2]->objectName(), QStringLiteral("ViewZoomIn")); // the zoom items: test_app_zoom
    QCOMPARE(view[7]->text(), QStringLiteral("下の階を重ねて表示(&B)"));
    QCOMPARE(view[8]->text(), QStringLiteral("上の階を重ねて表示(&N)"));
    for (int i : {7, 8})
        QVERIFY(view[i]->isCheckable() && !view[i]->isChecked());
    const QList<Item> level = {
        {"LevelInsert", "階を挿入(&I)", {}},
        {"LevelDuplicate", "階を複製(&D)", {}},
        {"LevelDelete", "階を削除(&X)", {}},
        {"LevelBar1", "", {}},
        {"LevelMoveUp", "階を上へ移動(&U)", {}},
        {"LevelMoveDown", "階を下へ移動(&W)", {}},
        {"LevelShift", "階の内容をずらす(&S)...", {}},
        {"LevelBar2", "", {}},
        {"LevelGoTo", "階へ移動(&G)...", QKeySequence(QStringLiteral("Ctrl+G"))},
        {"LevelCopyToMap", "他のマップへ階をコピー(&M)...", {}},
    };
    const QList<QAction *> levelActions = edit[13]->menu()->actions();
    QCOMPARE(levelActions.size(), level.size());
    for (int i = 0; i < level.size(); ++i) {
        QCOMPARE(levelActions[i]->objectName(), QString::fromLatin1(level[i].name));
        QCOMPARE(levelActions[i]->text(), level[i].text);
        QCOMPARE(levelActions[i]->shortcut(), level[i].shortcut);
    }
    const QList<QAction *> tools = edit[14]->menu()->actions();
    const QStringList toolTexts = {"ペン(&P)", "範囲選択(&S)", "塗りつぶし(&F)", "部屋(&R)", "歩いて描く(&W)"};
    const QList<QKeySequence> toolKeys = {Qt::Key_P, Qt::Key_S, Qt::Key_F, Qt::Key_R, Qt::Key_W};
    // The five tools, the walk tool's trail switch, the note tool, then the mode-key switch
    // after a separator.
    QCOMPARE(tools.size(), 9);
    QCOMPARE(tools[5]->objectName(), QStringLiteral("ToolWalkTrail"));
    QCOMPARE(tools[5]->text(), QStringLiteral("掘り進む(&G)"));
    QVERIFY(tools[5]->isCheckable() && !tools[5]->isChecked() && !tools[5]->isEnabled());
    QCOMPARE(tools[6]->text(), QStringLiteral("注記(&N)"));
    QCOMPARE(tools[6]->shortcut(), QKeySequence());
    QVERIFY(tools[6]->isCheckable() && !tools[6]->isChecked() && !tools[6]->isEnabled());
    QVERIFY(tools[7]->isSeparator());
    QCOMPARE(tools[8]->objectName(), QStringLiteral("ToolModeKeys"));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tools[i]->text(), toolTexts[i]);
        QCOMPARE(tools[i]->shortcut(), toolKeys[i]);
        QVERIFY(tools[i]->isCheckable());
        QCOMPARE(tools[i]->isChecked(), i == 0); // the pen at start
        QCOMPARE(tools[i]->isEnabled(), i == 0); // no map: only the pen
    }

    // Choosing the clock does nothing: no question, no message, no change of mode.
    e.action("ShowTime")->trigger();
    QVERIFY(e.prompts.messages.isEmpty() && e.prompts.questions.isEmpty());
    QCOMPARE(e.app.mode, qint32(ModeNoMap));
}

void MainWindowTest::controlsAtStart()
{
    Editor e;
    QVERIFY(e.window->isVisible());
    QCOMPARE(e.window->windowTitle(), QStringLiteral("Tessarel Second Edtion"));
    // 6000 / 15 = 400 and 7155 / 15 = 477.
    QCOMPARE(e.window->centralWidget()->size(), QSize(400, 477));
    QCOMPARE(e.app.mode, qint32(ModeNoMap));
    // Item numbers below 16 are floor kinds and wall kinds start at 16, so 17 is wall kind 1, the
    // same item the palette test finds marked at the start.
    QCOMPARE(e.app.selectedItem, qint16(17));
    QCOMPARE(e.app.memoPaneHeight, qint16(1500));
    QCOMPARE(e.table->mapCount, quint8(0));

    // Twips / 15 of the layout for client 6000 x 7155 and a 1500-twip pane.
    QCOMPARE(e.placed("MainPalet"), QRect(4, 0, 41, 329));
    QCOMPARE(e.placed("lblDir"), QRect(0, 288, 41, 41));
    QCOMPARE(e.placed("modeButton"), QRect(4, 328, 27, 19));
    QCOMPARE(e.placed("mainTab"), QRect(40, 0, 360, 377));
    QCOMPARE(e.placed("DisplayBox"), QRect(44, 20, 352, 353));
    // The splitter's top is the client height less the pane: 477 - 1500 / 15 = 377. It starts one
    // pixel left of the client area and is as wide as the outer frame plus one.
    QCOMPARE(e.placed("hBar"), QRect(-1, 377, e.window->frameGeometry().width() + 1, 4));
    // The tabs begin under the 4-pixel splitter, at 377 + 4, and are 120 twips lower than the
    // pane: (1500 - 120) / 15 = 92.
    QCOMPARE(e.placed("tabs"), QRect(5, 381, 390, 92));
    QCOMPARE(e.placed("txtMemo"), QRect(10, 405, 380, 62));
    // The text box and the page view share one rectangle, so exactly one of them may be shown at a
    // time; the tab decides which.
    QCOMPARE(e.placed("memoWeb"), QRect(10, 405, 380, 62));
    QCOMPARE(e.placed("cmdCngFloor0"), QRect(150, 383, 25, 17));
    QCOMPARE(e.placed("cmdCngFloor1"), QRect(172, 383, 25, 17));
    QCOMPARE(e.placed("txtCngFloor"), QRect(194, 383, 49, 18));
    QCOMPARE(e.placed("cmdCngFloor2"), QRect(242, 383, 25, 17));
    QCOMPARE(e.placed("cmdCngFloor3"), QRect(264, 383, 25, 17));
    QCOMPARE(e.control<QLineEdit>("txtCngFloor")->text(), QStringLiteral("1/1"));

    // isHidden() tells a control's own state. isVisible() would also be false for a control that
    // is merely inside a hidden parent, and would prove less.
    QVERIFY(e.control("mainTab")->isHidden());
    QCOMPARE(e.control<QTabWidget>("mainTab")->count(), 0);
    QVERIFY(e.control("modeButton")->isHidden());
    QVERIFY(e.control("lblDir")->isHidden());
    QVERIFY(e.control("Explain")->isHidden());
    QVERIFY(e.control("HScroll1")->isHidden() && e.control("VScroll1")->isHidden());
    QVERIFY(!e.control("txtMemo")->isHidden());
    QVERIFY(e.control("memoWeb")->isHidden());
    QCOMPARE(e.control<QLabel>("lblDir")->text(), QStringLiteral("　北N\rE西東W\r　南S"));
    // The label keeps this caption until the first hover over the palette replaces it with a name.
    QCOMPARE(e.control<QLabel>("lblExplain")->text(), QStringLiteral("Label1"));
    QCOMPARE(e.control<QTabWidget>("tabs")->tabText(0), QStringLiteral("TEXT"));
    QCOMPARE(e.control<QTabWidget>("tabs")->tabText(1), QStringLiteral("HTML"));
    QCOMPARE(e.control<QTabWidget>("tabs")->currentIndex(), 0);

    // The splitter's white line along its top edge.
    const QImage line = e.control("hBar")->grab().toImage();
    QCOMPARE(QColor(line.pixel(10, 0)), QColor(Qt::white));
    QVERIFY(QColor(line.pixel(10, 2)) != QColor(Qt::white));
}

// A pipe under the indicator picture's name would hold the window's thread in open().
void MainWindowTest::indicatorPipeDoesNotBlockStart()
{
    // The plain fixture is used because the pipe has to exist before start(), and Editor would put
    // a real picture under that name and start at once.
    testing::EditorWindow e;
    copyShippedFiles(e.dir.path(), {"floor/standard.bmp", "wall/standard.bmp"});
    const QString pipe = e.path(QStringLiteral("img/ModeButton.bmp"));
    // Nothing ever writes to this pipe, so an ordinary open for reading would not return. Getting
    // past start() is the main result of the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    e.start();
    QVERIFY(e.window->isVisible());
    QCOMPARE(e.app.mode, qint32(ModeNoMap));
}

void MainWindowTest::firstStartWritesDesignedSettings()
{
    Editor e;
    // The client area at 4605, 2730 twips, 6000 x 7155; the file holds the outer geometry.
    QWidget *client = e.window->centralWidget();
    // 4605 / 15 = 307 and 2730 / 15 = 182.
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(307, 182));
    QCOMPARE(client->size(), QSize(400, 477));
    // Read while the window is still open, for comparison with what the exit writes.
    const QRect outer = e.window->frameGeometry();
    e.prompts.answers = {true};
    e.action("fileEnd")->trigger();
    QCOMPARE(e.prompts.questions, QStringList{texts::askQuit()});
    QCOMPARE(e.ended, 1);
    // The file's order is left, top, width, height, pane height and a quoted text. The first four
    // describe the outer frame, which is why they are computed from the frame and not from the
    // client size checked above.
    QCOMPARE(e.settingsBytes(), expectedLine(outer.left() * 15) + expectedLine(outer.top() * 15)
                                    + expectedLine(outer.width() * 15) + expectedLine(outer.height() * 15)
                                    + expectedLine(1500) + "\"\"\r\n");
}

void MainWindowTest::settingsFiles_data()
{
    // Each row gives the file as found, the outer frame in pixels it must produce, the pane in
    // twips and the file as written on exit. Where all six lines are present, the written bytes
    // equal those read.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QRect>("outerPx");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QByteArray>("written");

    // 1500, 1200, 7500 and 8250 twips are 100, 80, 500 and 550 pixels. The missing fifth and sixth
    // lines take the default pane and an empty text, and are added on writing.
    QTest::newRow("four lines") << QByteArray(" 1500 \r\n 1200 \r\n 7500 \r\n 8250 \r\n")
                                << QRect(100, 80, 500, 550) << 1500
                                << QByteArray(" 1500 \r\n 1200 \r\n 7500 \r\n 8250 \r\n 1500 \r\n\"\"\r\n");
    QTest::newRow("fifth line 500")
        << QByteArray(" 1500 \r\n 1200 \r\n 7500 \r\n 8250 \r\n 500 \r\n\"abc\"\r\n") << QRect(100, 80, 500, 550)
        << 500 << QByteArray(" 1500 \r\n 1200 \r\n 7500 \r\n 8250 \r\n 500 \r\n\"abc\"\r\n");
    // A pane dragged taller than designed does not make the window grow past its saved size.
    QTest::newRow("tall pane, small window")
        << QByteArray(" 1500 \r\n 1200 \r\n 6120 \r\n 7695 \r\n 6000 \r\n\"\"\r\n") << QRect(100, 80, 408, 513)
        << 6000 << QByteArray(" 1500 \r\n 1200 \r\n 6120 \r\n 7695 \r\n 6000 \r\n\"\"\r\n");
    // A window that hangs a little over the left edge is kept where it was: -120 / 15 = -8. The
    // minus takes the place of the leading blank.
    QTest::newRow("negative left")
        << QByteArray("-120 \r\n 1200 \r\n 7500 \r\n 8250 \r\n 2000 \r\n\"\"\r\n") << QRect(-8, 80, 500, 550)
        << 2000 << QByteArray("-120 \r\n 1200 \r\n 7500 \r\n 8250 \r\n 2000 \r\n\"\"\r\n");
}

void MainWindowTest::settingsFiles()
{
    QFETCH(QByteArray, settings);
    QFETCH(QRect, outerPx);
    QFETCH(int, pane);
    Editor e(&settings);
    QCOMPARE(e.window->frameGeometry(), outerPx);
    QCOMPARE(e.app.memoPaneHeight, qint16(pane));
    // The bottom pane as read, below the splitter's minimum too.
    const int clientTw = e.window->centralWidget()->height() * 15;
    // The splitter sits at the pane's height above the client's bottom edge. The client height is
    // measured because the frame's thickness depends on the platform.
    QCOMPARE(e.placed("hBar").top(), qRound((clientTw - pane) / 15.0));
    // With a pane of 500 this is 380 / 15 = 25.3, so 25 pixels; a drag would not go below 1050,
    // but a value from the file is taken as it is.
    QCOMPARE(e.placed("tabs").height(), qRound((pane - 120) / 15.0));
    e.prompts.answers = {true};
    e.window->close();
    // QTEST compares with the row's "written" column. Opening and closing the window must not make
    // the stored numbers drift.
    QTEST(e.settingsBytes(), "written");
}

void MainWindowTest::geometryOffEveryScreenFallsBack()
{
    // A left of 30000 twips lies beyond every screen; the number beyond 16 bits keeps the
    // designed top; the rest is still read.
    const QByteArray settings(" 30000 \r\n 99999 \r\n 7500 \r\n 8250 \r\n 1800 \r\n\"x\"\r\n");
    Editor e(&settings);
    // The position is unusable as a whole here, so the size falls back as well, although 7500 and
    // 8250 were readable; the pane height and the text are kept.
    QCOMPARE(e.window->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(307, 182));
    QCOMPARE(e.window->centralWidget()->size(), QSize(400, 477));
    QCOMPARE(e.app.memoPaneHeight, qint16(1800));
    QCOMPARE(e.app.settingsText, QStringLiteral("x"));

    // 40000 exceeds the largest 16-bit value, 32767, so this left is dropped while reading and
    // never tested against the screens. The designed left stands in for it, and the top, width and
    // height still come from the file.
    const QByteArray outOf16Bits(" 40000 \r\n 1200 \r\n 7500 \r\n 8250 \r\n 1800 \r\n");
    Editor f(&outOf16Bits);
    QCOMPARE(f.window->centralWidget()->mapToGlobal(QPoint(0, 0)).x(), 307);
    QCOMPARE(f.window->frameGeometry().top(), 80);
    QCOMPARE(f.window->frameGeometry().size(), QSize(500, 550));
}

void MainWindowTest::noToExitChangesNothing()
{
    const QByteArray settings(" 1500 \r\n 1200 \r\n 7500 \r\n 8250 \r\n 1500 \r\n\"abc\"\r\n");
    Editor e(&settings);
    e.showMap(5, 5);
    // Both files are replaced after the start, so a refused exit that removed the page or wrote
    // the settings would be noticed.
    putFile(e.path("memo.html"), "page\r\n");
    putFile(e.path("settings.dat"), "kept");
    // One refusal for each way out: the window's close and the menu's exit item.
    e.prompts.answers = {false, false};
    e.window->close();
    e.action("fileEnd")->trigger();
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // argument at the comma inside the braces.
    QCOMPARE(e.prompts.questions, (QStringList{texts::askQuit(), texts::askQuit()}));
    QVERIFY(e.window->isVisible());
    QCOMPARE(e.ended, 0);
    QCOMPARE(e.table->mapCount, quint8(1));
    QCOMPARE(e.settingsBytes(), QByteArray("kept"));
    QCOMPARE(fileBytes(e.path("memo.html")), QByteArray("page\r\n"));

    e.prompts.answers = {true};
    e.window->close();
    QVERIFY(!e.window->isVisible());
    QCOMPARE(e.ended, 1);
    // The page made for the HTML tab is removed on a confirmed exit.
    QVERIFY(!QFile::exists(e.path("memo.html")));
    // The settings come from the values in memory, so the text "abc" read at the start replaces
    // the "kept" now in the file.
    QCOMPARE(e.settingsBytes(), QByteArray(" 1500 \r\n 1200 \r\n 7500 \r\n 8250 \r\n 1500 \r\n\"abc\"\r\n"));
}

void MainWindowTest::exitWithoutMemoExport()
{
    Editor e;
    // The HTML tab was never opened, so there is no page to remove; the exit must finish all the
    // same.
    QVERIFY(!QFile::exists(e.path("memo.html")));
    e.prompts.answers = {true};
    e.window->close();
    QCOMPARE(e.ended, 1);
    QVERIFY(e.settingsBytes().endsWith("\"\"\r\n"));
}

void MainWindowTest::clockShowsTime()
{
    Editor e;
    QAction *clock = e.action("ShowTime");
    // The caption is already filled in when the window starts, before any tick of the timer is
    // waited for.
    QVERIFY(clock->text() != QStringLiteral("time"));
    // Within a tick of each change the caption reads the desktop's time text.
    QTRY_COMPARE_WITH_TIMEOUT(clock->text(), clockText(QLocale::system(), QTime::currentTime()), 1500);
}

// Help goes to the desktop's handler; without one the editor shows the page itself, and only a
// page that is missing or cannot be read is told.
void MainWindowTest::helpOpensReadme_data()
{
    QTest::addColumn<QByteArray>("page"); // empty: no Readme.htm
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("ownWindow");
    const QByteArray html = "<html><body><h1>Help</h1></body></html>";
    QTest::newRow("the browser opens it") << html << true << false;
    QTest::newRow("no browser") << html << false << true;
    QTest::newRow("no browser, bytes neither UTF-8 nor CP932") << QByteArray("<p>\x82\xff\x85</p>") << false << false;
    QTest::newRow("no page") << QByteArray() << true << false;
}

void MainWindowTest::helpOpensReadme()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, opens);
    QFETCH(bool, ownWindow);
    Editor e;
    if (!page.isEmpty())
        putFile(e.path("Readme.htm"), page);
    QList<QUrl> opened;
    e.window->setDocumentOpener([&opened, opens](const QUrl &url) {
        opened.append(url);
        return opens;
    });
    e.action("hlp")->trigger();
    if (!page.isEmpty())
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(e.path("Readme.htm"))});
    auto *help = e.window->findChild<QWidget *>(QStringLiteral("HelpWindow"));
    QCOMPARE(help && help->isVisible(), ownWindow);
    const bool told = page.isEmpty() || (!opens && !ownWindow);
    const QStringList message{QStringLiteral("ヘルプを開けませんでした\n") + e.path("Readme.htm")};
    QCOMPARE(e.prompts.messages, told ? message : QStringList());
}

void MainWindowTest::layoutOfAShownMap()
{
    Editor e;
    // The last argument sets Setting[0] to 1, with which the compass label lblDir is expected to
    // show.
    e.showMap(5, 5, 1);
    QVERIFY(!e.control("mainTab")->isHidden());
    QVERIFY(!e.control("lblDir")->isHidden());
    QVERIFY(!e.control("modeButton")->isHidden());
    // Five cells of 16 pixels and a 16-pixel margin on both sides: 5 * 16 + 32 = 112. That fits
    // the 352 x 353 viewport, so neither scroll bar is needed.
    QCOMPARE(e.placed("mainDisplay"), QRect(0, 0, 112, 112));
    QCOMPARE(e.window->canvasImage().size(), QSize(112, 112));
    QVERIFY(e.control("HScroll1")->isHidden() && e.control("VScroll1")->isHidden());
    // The floor of kind 3 at cell (1, 1) differs from kind 0 at (0, 0).
    const QImage &canvas = e.window->canvasImage();
    // Each point is the centre of its cell: the margin of 16, then 16 per cell, then 8.
    QVERIFY(canvas.pixel(16 + 8, 16 + 8) != canvas.pixel(32 + 8, 32 + 8));

    // Resizing runs the layout pass.
    e.window->resize(e.window->width() + 60, e.window->height() + 30);
    // The window's 60 extra pixels go to the tab, 360 + 60, and its 30 extra rows push the
    // splitter down from 377 to 407.
    QCOMPARE(e.placed("mainTab").width(), 420);
    QCOMPARE(e.placed("hBar").top(), 407);
    QCOMPARE(e.placed("hBar").width(), e.window->frameGeometry().width() + 1);
    // The splitter's line reaches across the wider bar, and a pass at the same width keeps it.
    for (int pass = 0; pass < 2; ++pass) {
        // Looks at the rightmost column, which exists only since the bar grew. The second round
        // follows a change of height alone, when the bar keeps its width.
        const QImage line = e.control("hBar")->grab().toImage();
        QCOMPARE(QColor(line.pixel(line.width() - 1, 0)), QColor(Qt::white));
        QVERIFY(QColor(line.pixel(line.width() - 1, 1)) != QColor(Qt::white));
        e.window->resize(e.window->width(), e.window->height() - 10);
    }
}

void MainWindowTest::scrollingMovesCanvas()
{
    Editor e;
    e.showMap(100, 100);
    auto *v = e.control<QScrollBar>("VScroll1");
    auto *h = e.control<QScrollBar>("HScroll1");
    QVERIFY(!v->isHidden() && !h->isHidden());
    // Both bars are 17 pixels thick and each stops 17 short of the corner, so they do not cross.
    QCOMPARE(e.placed("VScroll1"), QRect(352 - 17, 0, 17, 353 - 17));
    QCOMPARE(e.placed("HScroll1"), QRect(0, 353 - 17, 352 - 17, 17));
    QCOMPARE(e.window->canvasImage().size(), QSize(1632, 1632));
    e.window->SetPosition(); // both bars now count each other
    // In twips: the canvas is 24480, the viewport 5295, the other bar 255 and a cell 240. That
    // gives 19440 / 240 = 81, plus 1, so the maximum is 82.
    QCOMPARE(v->maximum(), (24480 - 5295 + 255) / 240 + 1);
    v->setValue(3);
    // One unit is one cell of 16 pixels, so 3 units move the canvas up by 48.
    QCOMPARE(e.placed("mainDisplay").top(), -48);
    v->setValue(v->maximum());
    // The last position is limited to the real overhang: 19440 / 15 = 1296 pixels, not 82 * 16 =
    // 1312, so no empty strip appears below the map.
    QCOMPARE(e.placed("mainDisplay").top(), -(24480 - 5295 + 255) / 15);
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(e.placed("mainDisplay").left(), -16);
}

// Scrolled, the canvas shows the column numbers along the viewport's top edge and the row
// numbers along its left edge; at the scroll position 0 and in the exports, the picture as
// it is.
void MainWindowTest::rulersStayInSight()
{
    Editor e;
    e.showMap(100, 100);
    e.window->SetPosition();
    QWidget *canvas = e.control("mainDisplay");
    // Copied before any scrolling; the last check compares the canvas's own picture with it.
    const QImage picture = e.window->canvasImage().copy();
    QCOMPARE(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
    e.control<QScrollBar>("VScroll1")->setValue(3);
    e.control<QScrollBar>("HScroll1")->setValue(2);
    // The viewport's top left corner in canvas coordinates: with the canvas moved to (-32, -48),
    // the first visible pixel is (32, 48).
    const QPoint top(-canvas->x(), -canvas->y());
    QCOMPARE(top, QPoint(32, 48));
    const QImage screen = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The strip at the visible top must equal the picture's own top strip at the same columns.
    // Starting 16 pixels to the right leaves out the corner where both rulers meet.
    QCOMPARE(screen.copy(top.x() + 16, top.y(), 200, 16), picture.copy(top.x() + 16, 0, 200, 16)); // columns
    QCOMPARE(screen.copy(top.x(), top.y() + 16, 16, 200), picture.copy(0, top.y() + 16, 16, 200)); // rows
    // Inside the rulers the screen shows the map unchanged.
    QCOMPARE(screen.copy(top.x() + 16, top.y() + 16, 100, 100), picture.copy(top.x() + 16, top.y() + 16, 100, 100));
    QCOMPARE(e.window->canvasImage(), picture); // what the exports take
}

void MainWindowTest::splitterDragAndFloor()
{
    Editor e;
    const int top = e.placed("hBar").top();
    // Positions are relative to the splitter, so the grip is at its row 2.
    e.mouse("hBar", QEvent::MouseButtonPress, {50, 2}, Qt::LeftButton, Qt::LeftButton);
    // From row 2 to row -98 is 100 pixels up, or 1500 twips: the pane grows from 1500 to 3000.
    e.mouse("hBar", QEvent::MouseMove, {50, -98}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(e.app.memoPaneHeight, qint16(3000));
    QCOMPARE(e.placed("hBar").top(), top - 100);
    // A move without the left button alone does nothing.
    e.mouse("hBar", QEvent::MouseMove, {50, -40}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(e.app.memoPaneHeight, qint16(3000));
    // Down past the floor: the pane is 1050 but the panes stay where they were.
    const int before = e.placed("hBar").top();
    // The splitter has moved, and the position is relative to its new place: 398 pixels down are
    // 5970 twips, far more than the 3000 there are, so the height stops at 1050.
    e.mouse("hBar", QEvent::MouseMove, {50, 400}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(e.app.memoPaneHeight, qint16(1050));
    QCOMPARE(e.placed("hBar").top(), before);
    e.window->SetPosition();
    // The stored height takes effect with the next layout pass: (7155 - 1050) / 15 = 407.
    QCOMPARE(e.placed("hBar").top(), (7155 - 1050) / 15);
}

void MainWindowTest::doubleView()
{
    Editor e;
    e.showMap(5, 7);
    const QImage normal = e.window->canvasImage().copy();
    // The first argument of showMap() is the number of rows and the second the number of columns:
    // 7 * 16 + 32 = 144 wide and 5 * 16 + 32 = 112 high.
    QCOMPARE(normal.size(), QSize(144, 112));
    e.window->changeModeButton(1);
    QCOMPARE(e.app.mode, qint32(ModeEdgeLock));

    e.action("ViewDouble")->trigger();
    QVERIFY(e.action("ViewDouble")->isChecked());
    QCOMPARE(e.app.mode, qint32(ModeDoubleView));
    const QImage doubled = e.window->canvasImage();
    QCOMPARE(doubled.size(), QSize(288, 224));
    QCOMPARE(e.placed("mainDisplay").size(), QSize(288, 224));
    // Every pixel becomes a block of 2 x 2. The odd coordinates take the block's far corner, so
    // (143, 111) reaches the last pixel, (287, 223).
    for (QPoint p : {QPoint(0, 0), QPoint(20, 21), QPoint(143, 111), QPoint(70, 9)})
        QCOMPARE(doubled.pixel(2 * p.x() + 1, 2 * p.y() + 1), normal.pixel(p));
    QCOMPARE(e.control<QScrollBar>("HScroll1")->pageStep(), 4); // 7 / 2 to even
    QCOMPARE(e.control<QScrollBar>("VScroll1")->pageStep(), 2); // 5 / 2 to even
    // The scroll unit stays 16 pixels, so a doubled cell is two units and the arrows move by two.
    QCOMPARE(e.control<QScrollBar>("HScroll1")->singleStep(), 2);

    e.action("ViewDouble")->trigger();
    QCOMPARE(e.app.mode, qint32(ModeEdit)); // the lit toggle is out after double view
    // Leaving the double view has to give back the same picture, not one scaled down from the
    // doubled one.
    QCOMPARE(e.window->canvasImage(), normal);
    QCOMPARE(e.control<QScrollBar>("HScroll1")->pageStep(), 2); // 7 / 4 to even
    QCOMPARE(e.control<QScrollBar>("VScroll1")->singleStep(), 1);
    QVERIFY(e.prompts.messages.isEmpty());
}

void MainWindowTest::doubleViewWithoutMap()
{
    Editor e;
    e.action("ViewDouble")->trigger();
    QCOMPARE(e.prompts.messages, QStringList{texts::noMapShown()});
    // Triggering a checkable action ticks it first, so the refusal must also take the tick away
    // again.
    QVERIFY(!e.action("ViewDouble")->isChecked());
    QCOMPARE(e.app.mode, qint32(ModeNoMap));
}

void MainWindowTest::modeKeysWhereverTheFocusIs()
{
    Editor e;
    // No map: the keys change nothing and the indicator stays hidden.
    QTest::keyClick(e.control("txtMemo"), Qt::Key_Shift);
    QCOMPARE(e.app.mode, qint32(ModeNoMap));
    QVERIFY(e.control("modeButton")->isHidden());

    e.showMap(5, 5);
    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    memo->setFocus();
    // Ctrl lights toggle 1; Shift then lights toggle 0 and puts toggle 1 out; the second Shift
    // puts toggle 0 out as well. The two are never lit together, so the last step gives plain
    // editing and not the edge lock again.
    const qint32 expected[] = {ModeEdgeLock, ModeAltEdit, ModeEdit};
    const Qt::Key keys[] = {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Shift};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(memo, keys[i]);
        QCOMPARE(e.app.mode, expected[i]);
    }
    // Keys sent to the window itself and to a level button count once each.
    QTest::keyClick(e.window.get(), Qt::Key_Control);
    // One key press may be seen by the focused control and again by its parents. Counted twice, it
    // would flip the toggle back and leave the mode as it was.
    QCOMPARE(e.app.mode, qint32(ModeEdgeLock));
    QTest::keyClick(e.control("cmdCngFloor2"), Qt::Key_Control);
    QCOMPARE(e.app.mode, qint32(ModeEdit));
    // Repeats of a held Shift flip toggle 0 each time.
    for (int i = 0; i < 3; ++i) {
        // The first event is an ordinary key press and the next two are marked as auto-repeat.
        // Three flips from ModeEdit end at ModeAltEdit; if repeats were ignored, the result would
        // be the same, but an even number counted would not.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), i > 0);
        QApplication::sendEvent(memo, &repeat);
    }
    QCOMPARE(e.app.mode, qint32(ModeAltEdit));
    // Other keys reach the box and leave the mode.
    QTest::keyClicks(memo, QStringLiteral("ab"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("ab"));
    QCOMPARE(e.app.mode, qint32(ModeAltEdit));

    // In double view the mode stays and the indicator is hidden.
    e.action("ViewDouble")->trigger();
    QTest::keyClick(memo, Qt::Key_Control);
    QCOMPARE(e.app.mode, qint32(ModeDoubleView));
    QVERIFY(e.control("modeButton")->isHidden());
}

// Switched off, Shift and Ctrl flip nothing while the indicator's clicks still do; the
// choice is kept for the next start in the data folder's preferences.
// settings.dat and preferences.ini that cannot be written (a folder took each name): the user
// hears of the preferences once however many choices change, again only after a write went
// through in between, and of settings.dat at the exit, which still ends.
void MainWindowTest::unwritableChoicesAreToldOnce()
{
    Editor e;
    e.showMap(5, 5);
    e.window->show();
    e.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
    const QDir data(e.workspace->places().dataDir);
    QVERIFY(QDir().mkdir(data.filePath("preferences.ini")));
    QVERIFY(QDir().mkdir(data.filePath("settings.dat")));
    const QString prefsTold = texts::preferencesNotWritten(QDir::toNativeSeparators(data.filePath("preferences.ini")));
    QWidget *canvas = e.control("mainDisplay");
    e.click("mainDisplay", {100, 100}, Qt::RightButton); // the map takes the keys; no cell there
    const auto ghostBelowByMenu = [&] {
        e.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        e.click("mainDisplay", {100, 100}, Qt::RightButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_B);
        QVERIFY(!QApplication::activePopupWidget());
    };
    QTest::keyClick(canvas, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(canvas, Qt::Key_Minus, Qt::ControlModifier);
    ghostBelowByMenu();
    QVERIFY(e.action("ViewGhostBelow")->isChecked());
    QTRY_COMPARE(e.prompts.messages, QStringList{prefsTold});
    QCoreApplication::processEvents();
    QCOMPARE(e.prompts.messages, QStringList{prefsTold});

    QVERIFY(QDir().rmdir(data.filePath("preferences.ini")));
    ghostBelowByMenu();
    QVERIFY(QFile::exists(data.filePath("preferences.ini")));
    QVERIFY(QFile::remove(data.filePath("preferences.ini")) && QDir().mkdir(data.filePath("preferences.ini")));
    QTest::keyClick(canvas, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(e.prompts.messages, (QStringList{prefsTold, prefsTold}));

    e.prompts.answers = {true};
    e.window->close();
    QCOMPARE(e.ended, 1);
    QCOMPARE(e.prompts.messages.size(), 3);
    QCOMPARE(e.prompts.messages.last(),
             texts::settingsNotWritten(QDir::toNativeSeparators(data.filePath("settings.dat"))));
    QVERIFY(QFileInfo(data.filePath("settings.dat")).isDir());
}

// Switched off, Shift and Ctrl flip nothing while the indicator's clicks still do; the
// choice is kept for the next start in the data folder's preferences.
void MainWindowTest::modeKeysSwitch()
{
    Editor e;
    e.showMap(5, 5);
    QAction *keys = e.action("ToolModeKeys");
    // The switch is on at a first start, so this turns it off.
    keys->trigger();
    QVERIFY(!keys->isChecked());
    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    memo->setFocus();
    for (const Qt::Key key : {Qt::Key_Control, Qt::Key_Shift}) {
        QTest::keyClick(memo, key);
        QCOMPARE(e.app.mode, qint32(ModeEdit));
    }
    QTest::keyClick(memo, 'A', Qt::ShiftModifier); // a capital letter: Shift goes down first
    QCOMPARE(memo->toPlainText(), QStringLiteral("A"));
    QCOMPARE(e.app.mode, qint32(ModeEdit));
    e.click("modeButton", {5, 8});
    QCOMPARE(e.app.mode, qint32(ModeAltEdit));
    QVERIFY(QFileInfo::exists(QDir(e.workspace->places().dataDir).filePath("preferences.ini")));

    // Opened over the same folder while the first window still exists, so the choice must have
    // reached the file when it was made and not on exit.
    testing::EditorWindow again(e.dir.path());
    again.start();
    QVERIFY(!again.action("ToolModeKeys")->isChecked());
    // Switching back on must be stored too; otherwise the third window would still read "off".
    again.action("ToolModeKeys")->trigger();
    testing::EditorWindow third(e.dir.path());
    third.start();
    QVERIFY(third.action("ToolModeKeys")->isChecked());
}

void MainWindowTest::indicatorClicks()
{
    Editor e;
    e.showMap(5, 5);
    // Pixel rows 0..8 are toggle 0, 9..17 toggle 1, 18 beyond both.
    e.click("modeButton", {5, 8});
    // Row 8 is the last of toggle 0 and row 9 the first of toggle 1, so these clicks test both
    // sides of the boundary.
    QCOMPARE(e.app.mode, qint32(ModeAltEdit));
    e.click("modeButton", {5, 8});
    QCOMPARE(e.app.mode, qint32(ModeEdit));
    e.click("modeButton", {5, 9});
    QCOMPARE(e.app.mode, qint32(ModeEdgeLock));
    // The indicator is 19 pixels high, so row 18 lies inside it but belongs to neither toggle.
    e.click("modeButton", {5, 18});
    QCOMPARE(e.app.mode, qint32(ModeEdgeLock));
    e.click("modeButton", {5, 2}, Qt::RightButton);
    QCOMPARE(e.app.mode, qint32(ModeEdgeLock));
    QVERIFY(!e.control("modeButton")->isHidden());
}

void MainWindowTest::paletteClicksAndTooltip()
{
    Editor e;
    // Without a map nothing is chosen and no name is shown.
    e.click("MainPalet", {5, 50});
    e.hover("MainPalet", {5, 50});
    QCOMPARE(e.app.selectedItem, qint16(17));
    QVERIFY(e.control("Explain")->isHidden());

    e.showMap(5, 5);
    const QImage first = e.window->paletteImage().copy();
    // Tiles are 16 pixels square, so (16, 16) is the corner of column 1, row 1: item 17, chosen at
    // the start.
    QCOMPARE(first.pixel(16, 16), qRgb(255, 0, 0)); // the box marks wall kind 1
    e.click("MainPalet", {5, 50}); // column 0, row 3: floor kind 2
    QCOMPARE(e.app.selectedItem, qint16(2));
    QCOMPARE(e.window->paletteImage().pixel(0, 48), qRgb(255, 0, 0));
    // The old box is painted over by wall kind 1's tile.
    QCOMPARE(e.window->paletteImage().pixel(16, 16), e.window->tileSheets().wall.pixel(16, 0));
    // In the floor column the kind is the row less 1; in the wall column it is the row itself,
    // stored with 16 added. 40 / 16 gives row 2, hence 18.
    e.click("MainPalet", {20, 40}); // column 1, row 2: wall kind 2
    QCOMPARE(e.app.selectedItem, qint16(18));
    e.click("MainPalet", {35, 40}); // column 2: nothing
    QCOMPARE(e.app.selectedItem, qint16(18));
    e.click("MainPalet", {5, 40}, Qt::RightButton);
    QCOMPARE(e.app.selectedItem, qint16(18));

    auto *tip = e.control("Explain");
    auto *name = e.control<QLabel>("lblExplain");
    e.hover("MainPalet", {5, 50});
    QVERIFY(!tip->isHidden());
    QCOMPARE(name->text(), QStringLiteral("床2"));
    // The tooltip stands at the right edge of the pointed column and half a tile down the row: 16
    // across, and 3 * 16 + 8 = 56 down.
    QCOMPARE(tip->geometry(), QRect(16, 56, 73, 17)); // 240, 840 twips in the client area
    e.hover("MainPalet", {20, 50});
    // Row 3 of the wall column is wall kind 3, but its name is entry 2: wall names are indexed
    // from kind 1, floor names from kind 0.
    QCOMPARE(name->text(), QStringLiteral("壁2"));
    QCOMPARE(tip->pos(), QPoint(32, 56));
    QCOMPARE(tip->size(), QSize(73, 17));
    QCOMPARE(tip->palette().color(QPalette::Window), QColor(255, 255, 192));
    e.hover("MainPalet", {20, 5}); // row 0: the tooltip stays
    QVERIFY(!tip->isHidden());
    // The third column holds no tiles, so unlike row 0 it takes the tooltip away.
    e.hover("MainPalet", {35, 50});
    QVERIFY(tip->isHidden());
    e.hover("MainPalet", {5, 20});
    QVERIFY(!tip->isHidden());
    e.hover("mainDisplay", {30, 30});
    QVERIFY(tip->isHidden());
    e.hover("MainPalet", {5, 20});
    // Reaching the tooltip itself hides it too, so it does not stay in the way of the palette
    // beneath.
    e.hover("lblExplain", {2, 2});
    QVERIFY(tip->isHidden());
}

void MainWindowTest::memoPane()
{
    Editor e;
    auto *tabs = e.control<QTabWidget>("tabs");
    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    auto *web = e.control<QTextBrowser>("memoWeb");
    // Choosing the HTML tab writes the memo to memo.html and shows it; an empty memo still gives
    // one line end.
    tabs->setCurrentIndex(1);
    QCOMPARE(fileBytes(e.path("memo.html")), QByteArray("\r\n"));
    QVERIFY(memo->isHidden());
    QVERIFY(!web->isHidden());
    QCOMPARE(web->toPlainText().trimmed(), QString());

    tabs->setCurrentIndex(0);
    QVERIFY(web->isHidden() && !memo->isHidden());
    QTest::keyClicks(memo, QStringLiteral("abc"));
    memo->appendPlainText(QStringLiteral("<b>地下一階</b>"));
    tabs->setCurrentIndex(1);
    // The box's line breaks become CR LF, and the Japanese text is written in CP932, two bytes to
    // a character.
    QCOMPARE(fileBytes(e.path("memo.html")), QByteArray("abc\r\n<b>\x92\x6e\x89\xba\x88\xea\x8a\x4b</b>\r\n"));
    QVERIFY(web->toPlainText().contains(QStringLiteral("地下一階")));
    // The tags must have been rendered as markup, not shown as text.
    QVERIFY(!web->toPlainText().contains(QStringLiteral("<b>")));

    // A memo that CP932 cannot hold: the view shows it from memory.
    tabs->setCurrentIndex(0);
    memo->setPlainText(QStringLiteral("snow \u2603"));
    tabs->setCurrentIndex(1);
    QVERIFY(web->toPlainText().contains(QStringLiteral("\u2603")));
}

namespace {

// Clicks the memo view on the second character of the first place that shows text.
void clickText(QTextBrowser *view, const QString &text)
{
    // The cursor is null when the text does not occur, and its position would then be meaningless.
    const QTextCursor found = view->document()->find(text);
    QVERIFY(!found.isNull());
    QTextCursor at(view->document());
    at.setPosition(found.selectionStart() + 2);
    const QRect r = view->cursorRect(at);
    // The cursor rectangle marks the gap after the second character; two pixels to its left lies
    // on that character. The rectangle is in viewport coordinates, so the click goes to the
    // viewport and not to the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(r.left() - 2, r.center().y()));
}

} // namespace

void MainWindowTest::memoLinksOpenInTheBrowser()
{
    Editor e;
    QList<QUrl> opened;
    e.window->setDocumentOpener([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    auto *tabs = e.control<QTabWidget>("tabs");
    auto *web = e.control<QTextBrowser>("memoWeb");
    // One web address, one relative page and one mail link; of these only the first may reach the
    // opener.
    e.control<QPlainTextEdit>("txtMemo")->setPlainText(
        QStringLiteral("<p><a href=\"https://example.org/cave\">webpage</a></p>"
                       "<p><a href=\"other.html\">nextdoor</a></p>"
                       "<p><a href=\"mailto:x@example.org\">mailing</a></p>"));
    tabs->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    // Kept for comparison because a QTextBrowser left to itself follows a clicked link and
    // replaces its page.
    const QString page = web->toHtml();

    clickText(web, QStringLiteral("webpage"));
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/cave"))});
    QCOMPARE(web->toHtml(), page); // the view keeps the memo
    clickText(web, QStringLiteral("nextdoor"));
    clickText(web, QStringLiteral("mailing"));
    // Still the one address from the first click: the relative link and the mail link are ignored,
    // not handed on.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(web->toHtml(), page);
    QVERIFY(web->toPlainText().contains(QStringLiteral("nextdoor")));
}

namespace {

// Turns the wheel over the middle of a widget. The angle is in eighths of a degree, so 120 is one
// notch of 15 degrees; a negative y turns towards the user. The pixel delta is left empty, as with
// an ordinary mouse wheel.
void turnWheel(QWidget *over, QPoint angleDelta, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // As the window system delivers it: unhandled, it goes on to the parent widgets.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(over, &wheel);
}

} // namespace

void MainWindowTest::wheelScrollsTheMap()
{
    Editor e;
    e.showMap(100, 100);
    e.app.mode = ModeEdit;
    e.window->SetPosition();
    auto *v = e.control<QScrollBar>("VScroll1");
    auto *h = e.control<QScrollBar>("HScroll1");
    QWidget *canvas = e.control("mainDisplay");
    // The number of lines per notch is a desktop setting, so it is read and not assumed.
    const int lines = QApplication::wheelScrollLines();

    turnWheel(canvas, QPoint(0, -120)); // one notch towards the user
    QCOMPARE(v->value(), lines);
    QCOMPARE(e.placed("mainDisplay").top(), -16 * lines); // the layout pass has run
    turnWheel(canvas, QPoint(0, 120));
    QCOMPARE(v->value(), 0);
    QCOMPARE(e.placed("mainDisplay").top(), 0);

    // With Shift held, the vertical wheel moves the horizontal bar and leaves the vertical one at
    // 0.
    turnWheel(canvas, QPoint(0, -120), Qt::ShiftModifier);
    QCOMPARE(h->value(), lines);
    QCOMPARE(v->value(), 0);
    QCOMPARE(e.placed("mainDisplay").left(), -16 * lines);
    QCOMPARE(e.app.mode, qint32(ModeEdit)); // only the Shift key's own key-down flips a toggle
    turnWheel(e.control("DisplayBox"), QPoint(-120, 0)); // a horizontal wheel, beside the canvas
    // The position adds to the one from the Shift turn, hence twice the lines.
    QCOMPARE(h->value(), 2 * lines);

    // Double view: the small change is 2 units.
    e.action("ViewDouble")->trigger();
    QCOMPARE(v->singleStep(), 2);
    turnWheel(canvas, QPoint(0, -120));
    // The vertical bar stood at 0, so one notch gives the step of 2 times the lines. A unit
    // remains 16 pixels, which the canvas position below confirms.
    QCOMPARE(v->value(), 2 * lines);
    QCOMPARE(e.placed("mainDisplay").top(), -16 * 2 * lines);
}

// What lies over what at the window's present size: the fixed left column under the bottom
// pane, level controls outside their tab or over the memo, scroll bars out of the viewport.
static QStringList overlapsIn(const Editor &e)
{
    QWidget *client = e.window->centralWidget();
    // The controls have different parents, so their rectangles are brought into the client area's
    // coordinates before they are compared.
    auto at = [&](const char *name) {
        QWidget *w = e.control(name);
        return QRect(w->mapTo(client, QPoint(0, 0)), w->size());
    };
    auto *tabs = e.control<QTabWidget>("tabs");
    // The headers need a rectangle of their own: the level controls have to lie within the tab
    // widget, yet beside its headers.
    const QRect headers(tabs->tabBar()->mapTo(client, QPoint(0, 0)), tabs->tabBar()->size());
    QStringList overlaps;
    for (const char *fixed : {"MainPalet", "lblDir", "modeButton"})
        for (const char *pane : {"hBar", "tabs"})
            if (at(fixed).intersects(at(pane)))
                overlaps << QStringLiteral("%1 under %2").arg(fixed, pane);
    for (const char *level : {"cmdCngFloor0", "cmdCngFloor1", "txtCngFloor", "cmdCngFloor2", "cmdCngFloor3"}) {
        if (!at("tabs").contains(at(level)))
            overlaps << QStringLiteral("%1 outside the tabs").arg(level);
        if (at(level).intersects(headers) || at(level).intersects(at("txtMemo")))
            overlaps << QStringLiteral("%1 over the memo tabs").arg(level);
    }
    if (!at("DisplayBox").contains(at("VScroll1")) || !at("DisplayBox").contains(at("HScroll1"))
        || at("VScroll1").intersects(at("HScroll1")))
        overlaps << QStringLiteral("the bars");
    // The result is a list of names and not a yes or no, so a failed comparison with the empty
    // list prints which controls collide.
    return overlaps;
}

void MainWindowTest::smallestWindowKeepsControlsApart()
{
    Editor e;
    // A map this large needs both scroll bars, and the setting 1 shows the compass label, so
    // everything overlapsIn() compares is in use.
    e.showMap(100, 100, 1);
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    QCoreApplication::processEvents();
    // Far below the minimum on purpose: the window has to stop at its own smallest size.
    e.window->resize(40, 40);
    QCoreApplication::processEvents();
    QWidget *client = e.window->centralWidget();
    // 4410 / 15 = 294 and 6705 / 15 = 447.
    QCOMPARE(client->size(), QSize(294, 447)); // 4410 x (5205 + 1500) twips
    QCOMPARE(overlapsIn(e), QStringList());

    // A pane dragged up over the palette is the user's choice: the window does not grow.
    const QSize before = e.window->size();
    // Stored directly and followed by a layout pass, as after a drag. The taller pane would call
    // for more height than the window has, yet the size must stay.
    e.app.memoPaneHeight = 3000;
    e.window->SetPosition();
    QCoreApplication::processEvents();
    QCOMPARE(e.window->size(), before);
}

// A pane dragged up in a roomy window: the smallest window then still keeps the palette off it.
void MainWindowTest::smallestWindowFollowsATallerPane()
{
    Editor e;
    e.showMap(100, 100, 1);
    QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
    // Enlarged first, so that the taller pane fits before the window is made small again.
    e.window->resize(900, 900);
    QCoreApplication::processEvents();
    e.app.memoPaneHeight = 3000;
    e.window->SetPosition();
    QCoreApplication::processEvents();
    e.window->resize(40, 40);
    QCoreApplication::processEvents();
    // 8205 / 15 = 547 pixels, 100 more than with the designed pane of 1500 twips.
    QCOMPARE(e.window->centralWidget()->height(), (5205 + 3000) / 15); // the pane's 3000 twips kept
    QCOMPARE(overlapsIn(e), QStringList());
}

void MainWindowTest::pictureExport()
{
    Editor e;
    const QStringList bitmaps = {QStringLiteral("*.bmp")};
    e.action("mnuSavePicture")->trigger();
    QCOMPARE(e.prompts.messages, QStringList{texts::noMapShown()});
    // A refused export must not leave an empty file behind. The listing covers the program folder
    // itself, not the floor and wall folders with the shipped sheets.
    QVERIFY(QDir(e.dir.path()).entryList(bitmaps, QDir::Files).isEmpty());

    e.showMap(30, 30);
    e.control<QScrollBar>("VScroll1")->setValue(4);
    // Cleared so that the next comparison sees this export's message alone.
    e.prompts.messages.clear();
    e.action("mnuSavePicture")->trigger();
    const QStringList saved = QDir(e.dir.path()).entryList(bitmaps, QDir::Files);
    QCOMPARE(saved.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.bmp$")).match(saved[0]).hasMatch());
    QCOMPARE(e.prompts.messages, QStringList{saved[0] + QStringLiteral("として保存しました")});
    const QImage picture(e.path(saved[0]));
    // 30 * 16 + 32 = 512 in both directions, more than the viewport shows.
    QCOMPARE(picture.size(), QSize(512, 512)); // the whole canvas, whatever is scrolled into view
    // The file may load in another pixel format, and QImage counts a different format as a
    // difference, so it is converted first.
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), e.window->canvasImage());

    // A name that cannot take the file (a directory stands there for the next seconds).
    QVERIFY(QFile::remove(e.path(saved[0])));
    // The file name comes from the time in seconds. Directories under the names for now and the
    // next two seconds block the export even if the clock moves on before it runs.
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = 0; s < 3; ++s)
        QDir(e.dir.path()).mkdir(pictureFileName(now.addSecs(s)));
    e.prompts.messages.clear();
    e.action("mnuSavePicture")->trigger();
    QCOMPARE(e.prompts.messages, QStringList{texts::saveFailed()});
}

QTEST_MAIN(MainWindowTest)
#include "test_app_mainwindow.moc"
