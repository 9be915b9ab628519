// The level menu in the window: its items greyed where they cannot act, the delete question,
// the dialogs driven by keys as a user drives them, and the canvas, level text and memo box
// following each command and its undo.

#include "app/leveldialogs.h"
#include "files/loadsave.h"
#include "editorfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace tess;

namespace {

// Constructs through startActive() because the dialog tests need keyboard focus:
// QApplication::focusWidget() returns null while no widget of the application has it. A test that
// needs a folder of its own uses testing::EditorWindow directly instead.
struct Editor : testing::EditorWindow {
    Editor() { startActive(); }
    // The level items that can act, as letters i d x u w s g m.
    QString enabled()
    {
        QString letters;
        // The result lists letters in this table's order, not in the order of the menu or the
        // alphabet, so the expected strings in greying() must follow it too.
        const std::pair<const char *, char> items[] = {
            {"LevelInsert", 'i'}, {"LevelDuplicate", 'd'}, {"LevelDelete", 'x'}, {"LevelMoveUp", 'u'},
            {"LevelMoveDown", 'w'}, {"LevelShift", 's'}, {"LevelGoTo", 'g'}, {"LevelCopyToMap", 'm'}};
        for (auto [name, letter] : items)
            if (action(name)->isEnabled())
                letters += QLatin1Char(letter);
        return letters;
    }
    QString levelText() { return control<QLineEdit>("txtCngFloor")->text(); }
    QPlainTextEdit *memo() { return control<QPlainTextEdit>("txtMemo"); }
    MapSlot &slot() { return table->current(); }
    // Draws the shown level afresh and returns a copy. Compared with a picture taken earlier, it
    // tells whether a command had already brought the canvas up to date.
    QImage redrawn()
    {
        window->DrawLevel();
        return window->canvasImage().copy();
    }
    // Sends the key to whatever holds the focus at that moment, so Tab followed by Return follows
    // the dialog's real focus path. Some widget must have the focus.
    void keyToFocus(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
};

} // namespace

class LevelsUiTest : public QObject {
    Q_OBJECT
private slots:
    void greying();
    void deleteAsksAndUndoShowsTheLevelAgain();
    void shiftDialogByKeys();
    void goToLevelByKeys();
    void copyToAnotherMap();
    void adjacentLevelsShownFaintlyAndRemembered();
};

void LevelsUiTest::greying()
{
    Editor e;
    QCOMPARE(e.enabled(), QString());
    e.trigger("mnu_new");
    // With one level in one map, deleting and moving have nothing to act on, and there is no
    // second map to copy to.
    QCOMPARE(e.enabled(), QStringLiteral("idsg"));
    e.trigger("LevelInsert");
    QCOMPARE(e.levelText(), QStringLiteral("1/2"));
    // Level 1 of 2 can move up but not down: up means towards the higher number.
    QCOMPARE(e.enabled(), QStringLiteral("idxusg"));
    e.trigger("EdtUndo");
    QCOMPARE(e.levelText(), QStringLiteral("1/1"));
    QCOMPARE(e.enabled(), QStringLiteral("idsg"));
    e.trigger("mnu_new");
    // Stepping up from the last level adds one, so the second map is now at its top level; m is
    // enabled because two maps are open.
    e.control<QPushButton>("cmdCngFloor2")->click();
    QCOMPARE(e.enabled(), QStringLiteral("idxwsgm"));
    e.trigger("ViewDouble");
    QCOMPARE(e.enabled(), QString());
    e.trigger("ViewDouble");
    QCOMPARE(e.enabled(), QStringLiteral("idxwsgm"));
    e.slot().data.MaxFloor = 100; // a map of 101 levels takes none more
    // NowFloor counts from 0, so 100 is the top level of the 101 and moving up is out as well.
    e.slot().data.NowFloor = 100;
    // Writing the slot directly refreshes no menu item, so the signal that opening the menu would
    // send is emitted by hand.
    emit e.action("Level")->menu()->aboutToShow();
    QCOMPARE(e.enabled(), QStringLiteral("xwsgm"));
}

void LevelsUiTest::deleteAsksAndUndoShowsTheLevelAgain()
{
    Editor e;
    e.trigger("mnu_new");
    e.memo()->setPlainText(QStringLiteral("一階"));
    e.trigger("LevelDuplicate");
    QCOMPARE(e.levelText(), QStringLiteral("2/2"));
    QCOMPARE(e.memo()->toPlainText(), QStringLiteral("一階"));
    e.memo()->setPlainText(QStringLiteral("二階"));
    e.trigger("LevelMoveDown");
    QCOMPARE(e.levelText(), QStringLiteral("1/2"));
    QCOMPARE(e.slot().levels[0].memo, QStringLiteral("二階"));
    const QImage shown = e.window->canvasImage().copy();
    QCOMPARE(shown, e.redrawn());

    e.prompts.answers = {true};
    e.trigger("LevelDelete");
    QCOMPARE(e.prompts.questions, QStringList{QStringLiteral("1階を削除しますか？")});
    QCOMPARE(e.levelText(), QStringLiteral("1/1"));
    QCOMPARE(e.memo()->toPlainText(), QStringLiteral("一階"));
    QVERIFY(e.workspace->unsaved(0));

    e.trigger("EdtUndo");
    QCOMPARE(e.levelText(), QStringLiteral("1/2"));
    QCOMPARE(e.memo()->toPlainText(), QStringLiteral("二階"));
    QCOMPARE(e.window->canvasImage(), shown);
    e.trigger("EdtUndo");
    QCOMPARE(e.levelText(), QStringLiteral("2/2"));
    QCOMPARE(e.memo()->toPlainText(), QStringLiteral("二階"));
    QCOMPARE(e.slot().levels[0].memo, QStringLiteral("一階"));
}

// The focus starts in the columns box, Tab moves to rows, Return is OK; the warning shows
// while something would fall over the border.
void LevelsUiTest::shiftDialogByKeys()
{
    Editor e;
    e.trigger("mnu_new");
    e.slot().levels[0].floorGrid[0][0] = 3;
    e.trigger("LevelShift");
    auto *dialog = e.window->findChild<ShiftLevelDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog->columns));
    QTest::keyClicks(dialog->columns, QStringLiteral("-1"));
    QCOMPARE(dialog->columns->value(), -1);
    QVERIFY(!dialog->warning->text().isEmpty());
    QTest::keyClicks(dialog->columns, QString());
    dialog->columns->setValue(2);
    QVERIFY(dialog->warning->text().isEmpty());
    e.keyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog->rows));
    QTest::keyClicks(dialog->rows, QStringLiteral("1"));
    e.keyToFocus(Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(int(e.slot().levels[0].floorGrid[0][0]), 0);
    QCOMPARE(int(e.slot().levels[0].floorGrid[1][2]), 3);
    QCOMPARE(e.window->canvasImage().copy(), e.redrawn());
    e.trigger("EdtUndo");
    QCOMPARE(int(e.slot().levels[0].floorGrid[0][0]), 3);
}

void LevelsUiTest::goToLevelByKeys()
{
    Editor e;
    e.trigger("mnu_new");
    for (int i = 0; i < 4; ++i)
        e.control<QPushButton>("cmdCngFloor2")->click();
    e.memo()->setPlainText(QStringLiteral("五階"));
    QTest::keyClick(e.window.get(), Qt::Key_G, Qt::ControlModifier);
    auto *dialog = e.window->findChild<GoToLevelDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->number->maximum(), 5);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog->number));
    QTest::keyClicks(dialog->number, QStringLiteral("2"));
    e.keyToFocus(Qt::Key_Return);
    QCOMPARE(e.levelText(), QStringLiteral("2/5"));
    QCOMPARE(e.slot().levels[4].memo, QStringLiteral("五階"));
}

// The list names each map by its tab's number and caption, and by its file once saved: two
// unsaved maps, both "NEW", are told apart, and the one chosen by keys receives the level.
void LevelsUiTest::copyToAnotherMap()
{
    Editor e;
    e.trigger("mnu_new");
    const QString saved = e.path(QStringLiteral("地下迷宮.map"));
    {
        DocumentContext ctx = e.workspace->context();
        QString path = saved;
        QCOMPARE(SaveFile(ctx, path), FileOutcome::Done);
    }
    e.trigger("mnu_new");
    e.trigger("mnu_new");
    QCOMPARE(int(e.table->currentMap), 3);
    e.slot().levels[0].floorGrid[2][2] = 4;
    e.memo()->setPlainText(QStringLiteral("写す階"));
    e.memo()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e.memo()));
    // 編集 > 階 > 他のマップへ階をコピー, by its letters.
    for (Qt::Key key : {Qt::Key_E, Qt::Key_L, Qt::Key_M}) {
        QWidget *popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : QApplication::focusWidget(), key,
                        key == Qt::Key_E ? Qt::AltModifier : Qt::NoModifier);
    }
    auto *dialog = e.window->findChild<CopyLevelDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QStringList rows;
    for (int i = 0; i < dialog->maps->count(); ++i)
        rows << dialog->maps->item(i)->text();
    QCOMPARE(rows, (QStringList{QStringLiteral("1: 地下迷宮（") + QDir::toNativeSeparators(saved) + QStringLiteral("）"),
                                QStringLiteral("2: NEW")}));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog->maps));
    e.keyToFocus(Qt::Key_Down);
    e.keyToFocus(Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    const MapSlot &second = e.table->mapSlots[1];
    QCOMPARE(int(second.data.MaxFloor), 1);
    QCOMPARE(int(second.levels[1].floorGrid[2][2]), 4);
    QCOMPARE(second.levels[1].memo, QStringLiteral("写す階"));
    QCOMPARE(int(e.table->mapSlots[0].data.MaxFloor), 0); // the saved map is not the one chosen
    QVERIFY(e.workspace->unsaved(1));
    QCOMPARE(e.levelText(), QStringLiteral("1/1")); // the current map is unchanged
}

// The faint level below is laid over the canvas on screen only: the canvas's picture stays a
// plain redraw of the shown level; the choice is written to preferences.ini at once and the
// next start reads it.
void LevelsUiTest::adjacentLevelsShownFaintlyAndRemembered()
{
    QTemporaryDir folder;
    copyShippedFiles(folder.path(), {"floor/standard.bmp", "floor/stone.bmp", "wall/standard.bmp", "wall/stone.bmp",
                                     "img/ModeButton.bmp", "defalut.dat"});
    {
        testing::EditorWindow e(folder.path());
        e.start();
        e.window->show();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        e.trigger("mnu_new");
        e.table->current().levels[0].vWallGrid[2][3] = 1;
        e.control<QPushButton>("cmdCngFloor2")->click();
        QVERIFY(!e.action("ViewGhostBelow")->isChecked());
        const QImage plain = e.window->canvasImage().copy();
        QWidget *canvas = e.control("mainDisplay");
        const QImage screenPlain = canvas->grab().toImage();
        e.trigger("ViewGhostBelow");
        QVERIFY(e.action("ViewGhostBelow")->isChecked());
        QCOMPARE(e.window->canvasImage(), plain);
        QVERIFY(canvas->grab().toImage() != screenPlain);
        QFile file(QDir(folder.path()).filePath(QStringLiteral("preferences.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[General]\nshowLevelAbove=false\nshowLevelBelow=true\n"));
        // In the double view the faint wall lies over the doubled picture, twice as far in.
        const QPoint wall(MarginPx + 3 * CellPx, MarginPx + 2 * CellPx + CellPx / 2);
        const QColor onScreen = canvas->grab().toImage().pixelColor(wall);
        QVERIFY(onScreen.blue() > onScreen.red() + 40);
        e.trigger("ViewDouble");
        const QImage doubled = canvas->grab().toImage();
        const QColor twice = doubled.pixelColor(wall * 2);
        QVERIFY(twice.blue() > twice.red() + 40);
        QVERIFY(e.window->canvasImage().pixelColor(wall * 2) != twice);
        e.trigger("ViewDouble");
        e.control<QPushButton>("cmdCngFloor1")->click(); // nothing below level 1
        QCOMPARE(canvas->grab().toImage(), e.window->canvasImage().copy().convertToFormat(canvas->grab().toImage().format()));
    }
    testing::EditorWindow again(folder.path());
    again.start();
    QVERIFY(again.action("ViewGhostBelow")->isChecked());
    QVERIFY(!again.action("ViewGhostAbove")->isChecked());
}

QTEST_MAIN(LevelsUiTest)
#include "test_app_levels.moc"
