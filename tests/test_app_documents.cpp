/*
 * Sends mouse, drop and menu events to the main window and checks what comes of them in the map
 * table, the widget texts, the canvas image and the recorded prompts. Each test builds its own
 * Editor, so nothing carries over from one test to the next. Answers to yes/no questions are
 * queued in prompts.answers before the command that asks, and the questions and messages shown are
 * read back from the same object afterwards. Events go straight to the widgets and are handled
 * before the call returns, so most checks follow at once without waiting.
 */
#include "core/mapstore.h"
#include "files/mapfile.h"
#include "editorfixture.h"

#include "scriptedprompts.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <deque>

using namespace tess;

// The user commands through the real main window: the menu, the canvas, the map tabs, the
// level buttons, the file dialog and dropped files.

namespace {

// A program directory with the shipped sheets and defaults, and the window over it.
struct Editor : testing::EditorWindow {
    // The files are copied before start(), so that they are already in the directory when the
    // editor starts up.
    Editor()
    {
        copyShippedFiles(dir.path(), {"floor/standard.bmp", "floor/stone.bmp", "wall/standard.bmp", "wall/stone.bmp",
                                       "img/ModeButton.bmp", "defalut.dat"});
        start();
        window->show();
    }

    // A mouse event on the canvas at a pixel position of the canvas.
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // A real pointer reaches a spot before it is pressed there, so a move with no button comes
        // first. The release names the button that changed but no longer lists it as held, as Qt
        // reports it.
        canvas(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, pos, button, button);
        canvas(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    // A release on the first tab, or on the strip beside the tabs.
    void releaseOnMapTabs(Qt::MouseButton button, bool besideTabs = false)
    {
        // Sent events skip Qt's search for the widget under the pointer, so the receiver is picked
        // by hand: the tab bar for a tab, the tab widget itself for the space beside it.
        auto *strip = control<QTabWidget>("mainTab");
        QWidget *target = besideTabs ? static_cast<QWidget *>(strip) : strip->tabBar();
        const QPointF at = besideTabs ? QPointF(strip->width() - 10, 8) : QPointF(5, 5);
        // The tab bar's geometry is in the tab widget's coordinates, the same as the point's. When
        // the tabs reach as far as the point this fails and leaves only the helper; the calling
        // test runs on.
        if (besideTabs)
            QVERIFY(!strip->tabBar()->geometry().contains(at.toPoint()));
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    void drop(const QStringList &files)
    {
        // The events keep only a pointer to this object. It lives on the stack until both have
        // been handled.
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &f : files)
            urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        QWidget *w = control("mainDisplay");
        // Qt delivers a real drop only after a drag has entered the widget, so the enter event
        // goes first here too.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dropEvent);
    }
    // copy() makes a deep copy, so an image taken earlier keeps its pixels when the window draws
    // again.
    QImage canvasImage() const { return window->canvasImage().copy(); }
    // What a full redraw of the shown level gives.
    QImage redrawn()
    {
        // This draws on the window's own canvas, so the full redraw also stays there for whatever
        // the test does next.
        window->DrawLevel();
        return canvasImage();
    }
    // The dialog is known by its file name field. A hidden one is found as well, so callers check
    // isVisible() themselves; null means there is none.
    QDialog *fileDialog() const
    {
        for (QDialog *d : window->findChildren<QDialog *>())
            if (d->findChild<QLineEdit *>(QStringLiteral("txtFileName")))
                return d;
        return nullptr;
    }
};

// A canvas pixel inside cell (row, col), dx and dy from its top-left corner.
QPoint cellPoint(int row, int col, int dx, int dy) { return QPoint(16 + 16 * col + dx, 16 + 16 * row + dy); }

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is called before
// its namesake and supplies the rows it is run with.
class TestDocumentsUi : public QObject {
    Q_OBJECT
private slots:
    void newMapFromMenu();
    void paintAndEraseWithTheMouse();
    void dragPaintsAlongTheWay();
    void levelButtonsAddAndMove();
    void clearLevelAsksFirst();
    void saveCloseAndDropBack();
    void severalDroppedMapsShowTheLast_data();
    void severalDroppedMapsShowTheLast();
    void closingTheOnlyMapReturnsToNoMap();
    void releaseAnywhereOnTheStripAsksOnce_data();
    void releaseAnywhereOnTheStripAsksOnce();
    void settingsDialogOpensOverDisabledWindow();
};

void TestDocumentsUi::newMapFromMenu()
{
    Editor e;
    e.trigger("mnu_new");
    QCOMPARE(e.table->mapCount, 1);
    // Map numbers count from 1, while mapSlots, mapPath and the tabs count from 0: map 1 is slot
    // 0.
    QCOMPARE(e.table->currentMap, 1);
    QCOMPARE(e.app.mode, int(ModeEdit));
    auto *tabs = e.control<QTabWidget>("mainTab");
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("NEW"));
    QCOMPARE(e.control<QLineEdit>("txtCngFloor")->text(), QStringLiteral("1/1"));
    const MapData &map = e.table->mapSlots[0].data;
    // Cells are 16 pixels wide and high and the grid starts at 16, which leaves another 16 on the
    // far side. A map of 20 by 10 cells would give 352 by 192.
    QCOMPARE(e.canvasImage().size(), QSize(32 + 16 * map.Yoko, 32 + 16 * map.Tate));
    QVERIFY(e.prompts.messages.isEmpty());
}

void TestDocumentsUi::paintAndEraseWithTheMouse()
{
    Editor e;
    e.trigger("mnu_new");
    MapSlot &slot = e.table->mapSlots[0];
    // Wall kind 1 is selected at start: near the left side of cell (2, 3).
    e.click(cellPoint(2, 3, 1, 8));
    // The click was at x 16 + 48 + 1 = 65, y 16 + 32 + 8 = 56, one pixel inside the cell's left
    // side. The grids are indexed row first.
    QCOMPARE(slot.levels[0].vWallGrid[2][3], 1);
    // Near the bottom side of cell (4, 4).
    e.click(cellPoint(4, 4, 8, 15));
    // The bottom side of row 4 is the top side of row 5, so the wall is stored under row 5.
    QCOMPARE(slot.levels[0].hWallGrid[5][4], 1);
    QCOMPARE(e.canvasImage(), e.redrawn());
    // A floor kind paints the cell whichever edge is nearest.
    e.app.selectedItem = 6;
    e.click(cellPoint(7, 8, 8, 8));
    QCOMPARE(slot.levels[0].floorGrid[7][8], 6);
    QCOMPARE(e.canvasImage(), e.redrawn());
    // The right button erases what is selected: the floor.
    e.click(cellPoint(7, 8, 8, 8), Qt::RightButton);
    QCOMPARE(slot.levels[0].floorGrid[7][8], 0);
    // The wall drawn earlier must survive, since the right button clears only the kind of thing
    // selected.
    QCOMPARE(slot.levels[0].vWallGrid[2][3], 1);
    QCOMPARE(e.canvasImage(), e.redrawn());
    // Over the label band nothing is painted.
    e.click(QPoint(5, 40));
    // The click was at x 5, left of column 0, which starts at 16, although y 40 falls within row
    // 1.
    QCOMPARE(e.canvasImage(), e.redrawn());
}

void TestDocumentsUi::dragPaintsAlongTheWay()
{
    Editor e;
    e.trigger("mnu_new");
    e.app.selectedItem = 3;
    MapSlot &slot = e.table->mapSlots[0];
    e.canvas(QEvent::MouseMove, cellPoint(1, 1, 8, 8), Qt::NoButton, Qt::NoButton);
    e.canvas(QEvent::MouseButtonPress, cellPoint(1, 1, 8, 8), Qt::LeftButton, Qt::LeftButton);
    // The moves carry the held button but name none as changed. The first one repeats the pressed
    // cell, and each later one goes 16 pixels to the right.
    for (int c = 1; c <= 5; ++c)
        e.canvas(QEvent::MouseMove, cellPoint(1, c, 8, 8), Qt::NoButton, Qt::LeftButton);
    e.canvas(QEvent::MouseButtonRelease, cellPoint(1, 5, 8, 8), Qt::LeftButton, Qt::NoButton);
    e.canvas(QEvent::MouseMove, cellPoint(1, 7, 8, 8), Qt::NoButton, Qt::NoButton);
    for (int c = 1; c <= 5; ++c)
        QCOMPARE(slot.levels[0].floorGrid[1][c], 3);
    // The pointer reached column 7 only after the release, so a floor here would mean that the
    // stroke had not ended.
    QCOMPARE(slot.levels[0].floorGrid[1][7], 0);
    QCOMPARE(e.canvasImage(), e.redrawn());
}

void TestDocumentsUi::levelButtonsAddAndMove()
{
    Editor e;
    e.trigger("mnu_new");
    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    memo->setPlainText(QStringLiteral("一階"));
    // On the last level this button adds a new one, hence 1/1 becomes 2/2. The memo box must be
    // stored in the level being left before the new level's empty memo replaces it.
    e.control<QPushButton>("cmdCngFloor2")->click();
    QCOMPARE(e.control<QLineEdit>("txtCngFloor")->text(), QStringLiteral("2/2"));
    QCOMPARE(e.table->mapSlots[0].levels[0].memo, QStringLiteral("一階"));
    QVERIFY(memo->toPlainText().isEmpty());
    // Going back adds no level, so the total stays 2, and the box is filled again from the stored
    // memo.
    e.control<QPushButton>("cmdCngFloor0")->click();
    QCOMPARE(e.control<QLineEdit>("txtCngFloor")->text(), QStringLiteral("1/2"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("一階"));
}

void TestDocumentsUi::clearLevelAsksFirst()
{
    Editor e;
    // With no map the command only shows a message and asks nothing, so no answer is queued yet.
    e.trigger("EdtClear");
    QCOMPARE(e.prompts.messages, QStringList{QStringLiteral("マップが表示されていません")});
    e.trigger("mnu_new");
    e.table->mapSlots[0].levels[0].floorGrid[0][0] = 5;
    // The answers are used in order: No for the first try, which keeps the 5, and Yes for the
    // second, which clears it.
    e.prompts.answers = {false, true};
    e.trigger("EdtClear");
    QCOMPARE(e.table->mapSlots[0].levels[0].floorGrid[0][0], 5);
    e.trigger("EdtClear");
    QCOMPARE(e.table->mapSlots[0].levels[0].floorGrid[0][0], 0);
    QCOMPARE(e.prompts.questions.size(), 2);
    QCOMPARE(e.prompts.questions.last(), QStringLiteral("現在のマップを初期化します。よろしいですか？"));
}

void TestDocumentsUi::severalDroppedMapsShowTheLast_data()
{
    QTest::addColumn<bool>("lastUnreadable");
    QTest::newRow("all read") << false;
    QTest::newRow("the last one unreadable") << true;
}

// Of several maps dropped at once only the one shown at the end is drawn: the canvas is the
// one the same maps dropped one by one leave, also when the last file fails to open.
void TestDocumentsUi::severalDroppedMapsShowTheLast()
{
    QFETCH(bool, lastUnreadable);
    QStringList files;
    Editor maker; // its folder holds the files
    // The three maps differ in floor kind and in row (kind % 5 gives 3, 2 and 1), so a canvas
    // showing the wrong map cannot pass for the right one.
    for (int kind : {3, 7, 11}) {
        maker.trigger("mnu_new");
        maker.app.selectedItem = qint16(kind);
        maker.click(cellPoint(kind % 5, 2, 8, 8));
        files << maker.path(QStringLiteral("map%1.map").arg(kind));
        // Writing the file directly avoids the file dialog and its questions.
        QCOMPARE(writeMapFile(files.last(), maker.table->current(), QStringLiteral("0.11")), WriteError::None);
    }
    // Only the path is changed, to one where no file exists; the map written before stays on disk
    // unused.
    if (lastUnreadable)
        files.last() += QStringLiteral(".missing");
    Editor oneByOne;
    for (const QString &file : files)
        oneByOne.drop({file});
    Editor atOnce;
    atOnce.drop(files);
    // A file that cannot be opened takes no slot, so two maps remain and the second is the one
    // shown.
    QCOMPARE(int(atOnce.table->mapCount), lastUnreadable ? 2 : 3);
    QCOMPARE(atOnce.canvasImage(), oneByOne.canvasImage());
    QCOMPARE(atOnce.prompts.messages, oneByOne.prompts.messages);
}

void TestDocumentsUi::saveCloseAndDropBack()
{
    Editor e;
    e.trigger("mnu_new");
    e.app.selectedItem = 9;
    e.click(cellPoint(3, 3, 8, 8));
    e.control<QPlainTextEdit>("txtMemo")->setPlainText(QStringLiteral("宝箱あり\n二行目"));

    // A new map has no path: the save command shows the dialog over the disabled window.
    e.trigger("mnuSave");
    // The command has returned with the dialog still open, so the test can fill it in and press
    // its button like a user.
    QDialog *dialog = e.fileDialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!e.window->isEnabled());
    const QString file = e.path(QStringLiteral("first"));
    dialog->findChild<QLineEdit *>(QStringLiteral("txtFileName"))->setText(file);
    dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(e.window->isEnabled());
    // The name was typed without an ending: the save adds .map, and the tab shows the name without
    // folder or ending.
    QCOMPARE(e.table->mapPath[0], file + QStringLiteral(".map"));
    QCOMPARE(e.control<QTabWidget>("mainTab")->tabText(0), QStringLiteral("first"));

    // A plain save now asks before replacing its own file; No leaves it.
    QFile f(file + QStringLiteral(".map"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    // The file is closed before the save command runs, so the test holds no open handle on it
    // while the editor may write.
    f.close();
    e.prompts.answers = {false};
    e.trigger("mnuSave");
    QCOMPARE(e.prompts.questions.last(), QStringLiteral("同名ファイルがあります。上書きしますか？"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();

    // Close it, then drop the file back onto the canvas.
    e.prompts.answers = {true};
    e.releaseOnMapTabs(Qt::RightButton);
    QCOMPARE(e.table->mapCount, 0);
    e.drop({file + QStringLiteral(".map")});
    QCOMPARE(e.table->mapCount, 1);
    const MapSlot &slot = e.table->mapSlots[0];
    QCOMPARE(slot.levels[0].floorGrid[3][3], 9);
    // The map keeps memo lines apart with \r\n while the text box uses \n, so the text is
    // converted on the way in and again on the way out.
    QCOMPARE(slot.levels[0].memo, QStringLiteral("宝箱あり\r\n二行目"));
    QCOMPARE(e.control<QPlainTextEdit>("txtMemo")->toPlainText(), QStringLiteral("宝箱あり\n二行目"));
    QCOMPARE(e.control<QTabWidget>("mainTab")->tabText(0), QStringLiteral("first"));
    QCOMPARE(e.app.mode, int(ModeEdit));
    QCOMPARE(e.canvasImage(), e.redrawn());
}

void TestDocumentsUi::closingTheOnlyMapReturnsToNoMap()
{
    Editor e;
    e.trigger("mnu_new");
    e.control<QPlainTextEdit>("txtMemo")->setPlainText(QStringLiteral("残る"));
    e.prompts.answers = {false};
    e.releaseOnMapTabs(Qt::RightButton);
    QCOMPARE(e.table->mapCount, 1);
    e.prompts.answers = {true};
    e.releaseOnMapTabs(Qt::RightButton);
    QCOMPARE(e.table->mapCount, 0);
    QCOMPARE(e.app.mode, int(ModeNoMap));
    QVERIFY(!e.control<QTabWidget>("mainTab")->isVisible());
    // Closing the last map leaves the memo box as it was; its text is not cleared.
    QCOMPARE(e.control<QPlainTextEdit>("txtMemo")->toPlainText(), QStringLiteral("残る"));
    // Nothing is painted without a map.
    e.click(cellPoint(1, 1, 8, 8));
    // The slots exist whatever mapCount says, so slot 0 can be read with no map open.
    QCOMPARE(e.table->mapSlots[0].levels[0].vWallGrid[1][1], 0);
}

void TestDocumentsUi::releaseAnywhereOnTheStripAsksOnce_data()
{
    QTest::addColumn<bool>("besideTabs");
    QTest::newRow("on a tab") << false;
    QTest::newRow("beside the tabs") << true;
}

void TestDocumentsUi::releaseAnywhereOnTheStripAsksOnce()
{
    QFETCH(bool, besideTabs);
    Editor e;
    e.trigger("mnu_new");
    e.trigger("mnu_new");
    // The window is made wide enough to leave free strip to the right of two tabs, where the
    // release beside them lands.
    e.window->resize(600, 500);
    // One question is expected but two answers are queued: if one release were handled twice, the
    // second Yes would close the other map too and mapCount would be 0.
    e.prompts.answers = {true, true};
    e.releaseOnMapTabs(Qt::RightButton, besideTabs);
    // Comparing the whole list also proves there was only one question. Neither map has been
    // changed, so no second line about unsaved maps follows it.
    QCOMPARE(e.prompts.questions, QStringList{QStringLiteral("現在のタブを閉じますか？")});
    QCOMPARE(e.table->mapCount, 1);
    // The left button switches to the selected tab, here the one map left.
    e.releaseOnMapTabs(Qt::LeftButton, besideTabs);
    QCOMPARE(e.table->currentMap, 1);
    QCOMPARE(e.prompts.questions.size(), 1);
}

void TestDocumentsUi::settingsDialogOpensOverDisabledWindow()
{
    Editor e;
    e.trigger("Setting");
    QCOMPARE(e.prompts.messages, QStringList{QStringLiteral("設定するマップがありません")});
    QVERIFY(e.window->isEnabled());
    e.trigger("mnu_new");
    e.trigger("Setting");
    // Stays null when no dialog has the map size field, which the check after the loop catches
    // before it is used.
    QDialog *settings = nullptr;
    for (QDialog *d : e.window->findChildren<QDialog *>())
        if (d->findChild<QLineEdit *>(QStringLiteral("txtMapSizeX")))
            settings = d;
    QVERIFY(settings && settings->isVisible());
    QVERIFY(!e.window->isEnabled());
    QCOMPARE(settings->findChild<QLineEdit *>(QStringLiteral("txtMapSizeX"))->text(),
             QString::number(e.table->mapSlots[0].data.Yoko));
    settings->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    QVERIFY(!settings->isVisible());
    QVERIFY(e.window->isEnabled());
}

// Creates the QApplication that widgets need before any test runs. The moc output is included
// after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDocumentsUi)
#include "test_app_documents.moc"
