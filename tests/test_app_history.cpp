// Undo and redo through the real main window (offscreen): the edit menu's items, their
// shortcuts and greying, Ctrl+Z on the canvas and in the memo box, a step of another level,
// the saved state, and one settings OK with its sheets.

#include "core/mapstore.h"
#include "files/mapfile.h"
#include "editorfixture.h"

#include "scriptedprompts.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;

namespace {

// A program directory with the shipped sheets and defaults, and the window over it, active.
struct Editor : testing::EditorWindow {
    Editor() { startActive(); }
    bool enabled(const char *action) { return control<QAction>(action)->isEnabled(); }

    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        canvas(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, pos, button, button);
        canvas(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    // A left drag through the given points.
    void drag(const QList<QPoint> &points)
    {
        canvas(QEvent::MouseMove, points.first(), Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
        for (const QPoint &p : points)
            canvas(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        canvas(QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
    }
    // A key as the user presses it: to the focused control, the window's shortcuts first.
    void key(int key, Qt::KeyboardModifiers modifiers)
    {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }
    QImage canvasImage() const { return window->canvasImage().copy(); }
    QImage redrawn()
    {
        window->DrawLevel();
        return canvasImage();
    }
    QString levelText() { return control<QLineEdit>("txtCngFloor")->text(); }
    MapSlot &slot() { return table->current(); }
};

QPoint cellPoint(int row, int col) { return QPoint(16 + 16 * col + 8, 16 + 16 * row + 8); }

} // namespace

class TestHistoryUi : public QObject {
    Q_OBJECT
private slots:
    void editMenuItems();
    void greyedWhenNothingToDo();
    void ctrlZOnTheMapAndInTheMemoBox_data();
    void ctrlZOnTheMapAndInTheMemoBox();
    void clickOnTheMapTakesTheUndoKeysFromTheMemo_data();
    void clickOnTheMapTakesTheUndoKeysFromTheMemo();
    void undoOnAnotherLevelShowsIt();
    void undoToTheSavedState();
    void settingsOkIsOneStep();
};

void TestHistoryUi::editMenuItems()
{
    Editor e;
    QMenu *edit = e.control<QMenu>("Edt");
    QStringList items;
    for (QAction *a : edit->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items, QStringList({"マップを初期化(&C)", "-", "元に戻す(&U)", "やり直し(&R)", "-", "切り取り(&T)",
                                 "コピー(&O)", "貼り付け(&P)", "削除(&D)", "すべて選択(&A)", "-", "検索(&F)", "-", "階(&L)",
                                 "ツール(&K)"}));
    QCOMPARE(e.control<QAction>("EdtUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QCOMPARE(e.control<QAction>("EdtRedo")->shortcuts(),
             QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QVERIFY(e.control<QAction>("EdtClear")->shortcut().isEmpty());
}

void TestHistoryUi::greyedWhenNothingToDo()
{
    Editor e;
    QVERIFY(!e.enabled("EdtUndo") && !e.enabled("EdtRedo")); // no map
    e.trigger("mnu_new");
    QVERIFY(!e.enabled("EdtUndo") && !e.enabled("EdtRedo")); // a fresh history
    e.click(cellPoint(1, 1), Qt::RightButton); // erasing an empty floor changes nothing
    QVERIFY(!e.enabled("EdtUndo"));
    e.click(cellPoint(1, 1));
    QVERIFY(e.enabled("EdtUndo") && !e.enabled("EdtRedo"));
    e.trigger("EdtUndo");
    QVERIFY(!e.enabled("EdtUndo") && e.enabled("EdtRedo"));
    e.trigger("mnu_new"); // the second map has a history of its own
    QVERIFY(!e.enabled("EdtUndo") && !e.enabled("EdtRedo"));
    e.prompts.answers = {true};
    e.trigger("EdtClear");
    QVERIFY(e.enabled("EdtUndo"));
    e.prompts.answers = {true}; // a right release on the tab strip closes map 2
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QWidget *bar = e.window->findChild<QTabWidget *>(QStringLiteral("mainTab"))->tabBar();
    QApplication::sendEvent(bar, &press);
    QApplication::sendEvent(bar, &release);
    QCOMPARE(e.table->mapCount, quint8(1));
    QVERIFY(!e.enabled("EdtUndo") && e.enabled("EdtRedo")); // map 1's history again
    e.prompts.answers = {true};
    QApplication::sendEvent(bar, &press);
    QApplication::sendEvent(bar, &release);
    QVERIFY(!e.enabled("EdtUndo") && !e.enabled("EdtRedo")); // no map left
}

void TestHistoryUi::ctrlZOnTheMapAndInTheMemoBox_data()
{
    QTest::addColumn<int>("redoKey");
    QTest::addColumn<int>("redoModifiers");
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void TestHistoryUi::ctrlZOnTheMapAndInTheMemoBox()
{
    QFETCH(int, redoKey);
    QFETCH(int, redoModifiers);
    Editor e;
    e.trigger("mnu_new");
    const QImage before = e.canvasImage();
    e.app.selectedItem = 5;
    e.click(cellPoint(2, 3));
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(5));

    e.control("mainDisplay")->setFocus();
    e.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(0));
    QCOMPARE(e.canvasImage(), before);
    e.key(redoKey, Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(5));
    QCOMPARE(e.canvasImage(), e.redrawn());

    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("abc"));
    e.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(5)); // the map keeps its stroke
    e.key(redoKey, Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(memo->toPlainText(), QStringLiteral("abc"));
    QVERIFY(e.enabled("EdtUndo") && !e.enabled("EdtRedo"));
}

void TestHistoryUi::clickOnTheMapTakesTheUndoKeysFromTheMemo_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("button");
    QTest::newRow("canvas, right button") << "mainDisplay" << int(Qt::RightButton);
    QTest::newRow("palette") << "MainPalet" << int(Qt::LeftButton);
    QTest::newRow("level button") << "cmdCngFloor1" << int(Qt::LeftButton);
    QTest::newRow("map tabs") << "tabBar" << int(Qt::LeftButton);
}

// After typing in the memo box, a press on one of the map's controls hands Ctrl+Z and Ctrl+Y
// back to the map; the memo keeps its text.
void TestHistoryUi::clickOnTheMapTakesTheUndoKeysFromTheMemo()
{
    QFETCH(QString, control);
    QFETCH(int, button);
    Editor e;
    e.trigger("mnu_new");
    e.app.selectedItem = 5;
    e.click(cellPoint(2, 3));
    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("abc"));
    QWidget *target = control == QStringLiteral("tabBar")
                          ? static_cast<QWidget *>(e.window->findChild<QTabWidget *>(QStringLiteral("mainTab"))->tabBar())
                          : e.window->findChild<QWidget *>(control);
    QVERIFY(target);
    const QPoint at = control == QStringLiteral("mainDisplay") ? cellPoint(6, 6) : QPoint(8, 8);
    QTest::mouseClick(target, Qt::MouseButton(button), Qt::NoModifier, at);
    QVERIFY(!memo->hasFocus());
    e.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(0));
    if (control != QStringLiteral("cmdCngFloor1")) // that one shows another level's memo
        QCOMPARE(memo->toPlainText(), QStringLiteral("abc"));
    e.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(5));
}

// A stroke on level 2 undone while level 1 is shown: level 2 is shown first, the memo box
// stored into level 1 and level 2's memo shown, then the stroke goes and the canvas is a full
// redraw of level 2.
void TestHistoryUi::undoOnAnotherLevelShowsIt()
{
    Editor e;
    e.trigger("mnu_new");
    e.control<QPushButton>("cmdCngFloor2")->click(); // adds level 2: one step
    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    memo->setPlainText(QStringLiteral("二階"));
    e.app.selectedItem = 17 + 2;
    e.drag({cellPoint(1, 1), cellPoint(1, 2), cellPoint(1, 3)});
    e.control<QPushButton>("cmdCngFloor1")->click();
    QCOMPARE(e.levelText(), QStringLiteral("1/2"));
    memo->setPlainText(QStringLiteral("一階\nメモ"));

    e.trigger("EdtUndo");
    QCOMPARE(e.levelText(), QStringLiteral("2/2"));
    QCOMPARE(e.slot().levels[0].memo, QStringLiteral("一階\r\nメモ"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("二階"));
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(e.slot().levels[1].vWallGrid[1][c], quint8(0));
    QCOMPARE(e.canvasImage(), e.redrawn());

    e.trigger("EdtUndo"); // the added level goes; the level shown before it comes back
    QCOMPARE(e.levelText(), QStringLiteral("1/1"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("一階\nメモ"));
    e.trigger("EdtRedo");
    QCOMPARE(e.levelText(), QStringLiteral("2/2"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("二階"));
}

// Saving marks the saved state; undoing back to it makes the map unmodified, and saving
// there writes the same bytes.
void TestHistoryUi::undoToTheSavedState()
{
    Editor e;
    e.trigger("mnu_new");
    QVERIFY(!e.workspace->historyState().modified);
    e.app.selectedItem = 3;
    e.click(cellPoint(0, 0));
    QVERIFY(e.workspace->historyState().modified);
    e.table->mapPath[0] = e.path(QStringLiteral("first.map"));
    e.trigger("mnuSave");
    QVERIFY(!e.workspace->historyState().modified);
    const QByteArray saved = fileBytes(e.path(QStringLiteral("first.map")));

    e.prompts.answers = {true};
    e.trigger("EdtClear");
    QVERIFY(e.workspace->historyState().modified);
    e.trigger("EdtUndo");
    QVERIFY(!e.workspace->historyState().modified);
    e.trigger("EdtUndo");
    QVERIFY(e.workspace->historyState().modified);
    e.trigger("EdtRedo");
    QVERIFY(!e.workspace->historyState().modified);
    e.prompts.answers = {true}; // overwrite
    e.trigger("mnuSave");
    QCOMPARE(fileBytes(e.path(QStringLiteral("first.map"))), saved);
}

// One OK that changes the size and the floor sheet is one step; undoing it restores the
// record, the sheets and the palette as they were.
void TestHistoryUi::settingsOkIsOneStep()
{
    Editor e;
    e.trigger("mnu_new");
    const MapData before = e.slot().data;
    const QImage floorSheet = e.window->tileSheets().floor;
    const QImage palette = e.window->paletteImage().copy();
    const QImage canvas = e.canvasImage();
    e.trigger("Setting");
    QDialog *settings = nullptr;
    for (QDialog *d : e.window->findChildren<QDialog *>())
        if (d->findChild<QLineEdit *>(QStringLiteral("txtMapSizeX")))
            settings = d;
    QVERIFY(settings);
    settings->findChild<QLineEdit *>(QStringLiteral("txtMapSizeX"))->setText(QStringLiteral("7"));
    auto *floors = settings->findChild<QComboBox *>(QStringLiteral("cmbFloor"));
    const int stone = floors->findText(QStringLiteral("stone.bmp"));
    QVERIFY(stone >= 0);
    floors->setCurrentIndex(stone);
    emit floors->activated(stone);
    settings->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
    QVERIFY(!settings->isVisible());
    QCOMPARE(e.slot().data.Yoko, quint8(7));
    QVERIFY(e.window->tileSheets().floor != floorSheet);

    e.trigger("EdtUndo");
    QCOMPARE(e.slot().data, before);
    QCOMPARE(e.window->tileSheets().floor, floorSheet);
    QCOMPARE(e.window->paletteImage(), palette);
    QCOMPARE(e.canvasImage(), canvas);
    QVERIFY(!e.enabled("EdtUndo"));
    e.trigger("EdtRedo");
    QCOMPARE(e.slot().data.Yoko, quint8(7));
    QCOMPARE(e.slot().data.FloorFileName, QStringLiteral("stone.bmp"));
    QCOMPARE(e.canvasImage(), e.redrawn());
}

QTEST_MAIN(TestHistoryUi)
#include "test_app_history.moc"
