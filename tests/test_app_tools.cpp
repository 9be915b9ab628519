// The tools beside the pen through the real main window (offscreen): selecting, copying to
// the system clipboard, pasting on another level, moving, filling and rooms, each one undo
// step; a malformed clipboard; the greying; the keys acting on the map after a click on it.

#include "core/gridentry.h"
#include "core/mapstore.h"
#include "core/texts.h"
#include "display/regionoverlay.h"
#include "editing/regiontext.h"
#include "editing/toolmenustate.h"
#include "editorfixture.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tess;

namespace {

// A running editor window with mouse gestures on the map. Each test builds its own, so maps and
// undo steps are not shared between tests; the system clipboard is.
struct Editor : testing::EditorWindow {
    Editor() { startActive(); }
    bool enabled(const char *name) { return action(name)->isEnabled(); }
    QWidget *canvasWidget() { return control("mainDisplay"); }
    // Sends what a real click sends: a move without buttons, a press with the button held, and a
    // release after which no button is held.
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        canvas(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, pos, button, button);
        canvas(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    // The move halfway makes the drag pass through a point between its ends. From cell (2, 2) to
    // cell (3, 4) the points are (56, 56), (72, 64) and (88, 72).
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        canvas(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, from, button, button);
        canvas(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        canvas(QEvent::MouseMove, to, Qt::NoButton, button);
        canvas(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    MapSlot &slot() { return table->current(); }
    int level() { return slot().data.NowFloor; }
    // Returns the picture as it was before the full redraw. Store the result first and then
    // compare it with canvasImage(), which by that time holds the redrawn level; a difference
    // means that a partial repaint missed something.
    QImage redrawn()
    {
        const QImage shown = window->canvasImage().copy();
        window->DrawLevel();
        return shown;
    }
    // Paints a small room with the pen: floors of kind 3 over 2 x 3 cells from (row, col)
    // and a wall of kind 2 at its top-left cell's left edge.
    void paintRoom(int row = 2, int col = 2)
    {
        app.selectedItem = 3;
        for (int r = row; r <= row + 1; ++r)
            for (int c = col; c <= col + 2; ++c)
                click(cellPoint(r, c));
        // Items below 16 are floor kinds here, and 16 plus a kind chooses a wall.
        app.selectedItem = 16 + 2;
        // Seven pixels left of the centre is one pixel inside the cell's left edge: for cell (2,
        // 2) that is x = 49, where the cell begins at 48. The pen takes this as the edge, not the
        // floor.
        click(cellPoint(row, col) - QPoint(7, 0));
    }
    // Gives the current map a path in the program folder, saves it through the menu action and
    // returns the bytes of the file, ready to compare with another save.
    QByteArray saved(const char *name)
    {
        table->mapPath[size_t(table->currentSlot())] = path(QString::fromLatin1(name));
        trigger("mnuSave");
        return fileBytes(path(QString::fromLatin1(name)));
    }
    // The centre of a cell in canvas pixels: a margin of 16, cells of 16, half a cell more. The
    // arguments are row then column, while the point is x then y, so cell (3, 4) gives (88, 72).
    static QPoint cellPoint(int row, int col) { return QPoint(16 + 16 * col + 8, 16 + 16 * row + 8); }
};

// Where the canvas on screen differs from the map's picture: what the overlays draw over it.
QRect overlaidPixels(Editor &e)
{
    const QImage shown = e.canvasWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = e.window->canvasImage().convertToFormat(QImage::Format_RGB32);
    QRect drawn;
    for (int y = 0; y < std::min(shown.height(), picture.height()); ++y)
        for (int x = 0; x < std::min(shown.width(), picture.width()); ++x)
            if (shown.pixel(x, y) != picture.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

QByteArray levelBytes(const MapSlot &slot, int level)
{
    QByteArray bytes;
    for (int r = 0; r <= RowCapacity - 1; ++r)
        for (int c = 0; c <= ColCapacity - 1; ++c)
            bytes += char(slot.levels[level].floorGrid[r][c]) + char(slot.levels[level].vWallGrid[r][c])
                + char(slot.levels[level].hWallGrid[r][c]);
    return bytes;
}

} // namespace

class TestAppTools : public QObject {
    Q_OBJECT
private slots:
    void greyedWithoutMapAndInTheDoubleView();
    void copyPasteOnAnotherLevelIsOneStep();
    void cutAndPasteInPlaceGivesTheMapBack();
    void dragInsideTheSelectionMovesIt();
    void undoOfAMoveFramesTheCellsItPutBack();
    void movedMapSavesAsThePenWouldHavePaintedIt();
    void malformedClipboardIsRefused_data();
    void malformedClipboardIsRefused();
    void fillAndRoomAreOneStepEach();
    void toolKeysActOnTheMapAfterAClickOnIt();
    void toolMenuIsMadeFromTheList();
};

void TestAppTools::greyedWithoutMapAndInTheDoubleView()
{
    Editor e;
    for (const char *name : {"ToolSelect", "ToolFill", "ToolRoom", "ToolNote", "EdtCut", "EdtCopy", "EdtPaste", "EdtDelete",
                             "EdtSelectAll"})
        QVERIFY2(!e.enabled(name), name);
    QVERIFY(e.enabled("ToolPen"));
    e.trigger("mnu_new");
    QVERIFY(e.enabled("ToolSelect") && e.enabled("EdtSelectAll"));
    QVERIFY(!e.enabled("EdtCopy")); // nothing selected
    e.trigger("EdtSelectAll");
    QVERIFY(e.action("ToolSelect")->isChecked());
    // CellRect lists column, row, width and height, the reverse of the row and column order that
    // cellPoint and the grids use.
    QVERIFY(*e.workspace->tools().selection() == (CellRect{0, 0, e.slot().data.Yoko, e.slot().data.Tate}));
    QVERIFY(e.enabled("EdtCopy") && e.enabled("EdtCut") && e.enabled("EdtDelete"));
    e.trigger("ViewDouble");
    QVERIFY(!e.enabled("ToolSelect") && !e.enabled("ToolNote") && !e.enabled("EdtCopy") && !e.enabled("EdtSelectAll"));
    QVERIFY(e.action("ToolPen")->isChecked()); // back to the pen, which works as ever
    e.trigger("ViewDouble");
    QVERIFY(e.enabled("ToolSelect"));
    // Leaving the double view makes the tools available again but does not bring the old selection
    // back.
    QVERIFY(!e.workspace->tools().selection());
}

void TestAppTools::copyPasteOnAnotherLevelIsOneStep()
{
    Editor e;
    e.trigger("mnu_new");
    e.paintRoom();
    const QByteArray level0 = levelBytes(e.slot(), 0);
    e.trigger("ToolSelect");
    e.drag(Editor::cellPoint(2, 2), Editor::cellPoint(3, 4));
    QVERIFY(*e.workspace->tools().selection() == (CellRect{2, 2, 3, 2}));
    e.trigger("EdtCopy");
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(QString::fromLatin1(RegionMimeType)));
    QVERIFY(data->text().contains(QStringLiteral("|3 3 3 ")));
    QVERIFY(e.enabled("EdtPaste"));

    e.control<QPushButton>("cmdCngFloor2")->click(); // a new level, 1
    QCOMPARE(e.level(), 1);
    QVERIFY(!e.workspace->tools().selection()); // a level switch ends it
    e.trigger("EdtPaste");
    QVERIFY(e.workspace->tools().preview());
    e.canvas(QEvent::MouseMove, Editor::cellPoint(5, 6), Qt::NoButton, Qt::NoButton);
    QVERIFY(e.workspace->tools().preview()->rect() == (CellRect{6, 5, 3, 2}));
    e.click(Editor::cellPoint(5, 6));
    QVERIFY(!e.workspace->tools().preview());
    QVERIFY(*e.workspace->tools().selection() == (CellRect{6, 5, 3, 2}));
    QCOMPARE(e.slot().levels[1].floorGrid[6][8], quint8(3));
    QCOMPARE(e.slot().levels[1].vWallGrid[5][6], quint8(2));
    QCOMPARE(levelBytes(e.slot(), 0), level0);
    const QImage shown = e.redrawn();
    QCOMPARE(shown, e.window->canvasImage()); // the repaint equals a full redraw

    e.trigger("EdtUndo"); // the whole paste at once
    QCOMPARE(e.slot().levels[1].floorGrid[6][8], quint8(0));
    QCOMPARE(e.slot().levels[1].vWallGrid[5][6], quint8(0));
    e.trigger("EdtRedo");
    QCOMPARE(e.slot().levels[1].floorGrid[6][8], quint8(3));
}

void TestAppTools::cutAndPasteInPlaceGivesTheMapBack()
{
    Editor e;
    e.trigger("mnu_new");
    e.paintRoom();
    const QByteArray before = levelBytes(e.slot(), 0);
    e.trigger("ToolSelect");
    e.drag(Editor::cellPoint(1, 1), Editor::cellPoint(4, 5));
    e.trigger("EdtCut");
    QCOMPARE(e.slot().levels[0].floorGrid[2][2], quint8(0));
    QCOMPARE(e.slot().levels[0].vWallGrid[2][2], quint8(0));
    QCursor::setPos(e.window->mapToGlobal(QPoint(-50, -50))); // away from the canvas
    e.trigger("EdtPaste");
    // At the top-left visible cell first; the arrow keys move it a cell at a time.
    QVERIFY(e.workspace->tools().preview()->rect() == (CellRect{0, 0, 5, 4}));
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(e.canvasWidget(), key);
    QVERIFY(e.workspace->tools().preview()->rect() == (CellRect{1, 1, 5, 4}));
    QTest::keyClick(e.canvasWidget(), Qt::Key_Return);
    QCOMPARE(levelBytes(e.slot(), 0), before);
    e.trigger("EdtDelete");
    QCOMPARE(e.slot().levels[0].floorGrid[3][4], quint8(0));
    e.trigger("EdtUndo");
    QCOMPARE(levelBytes(e.slot(), 0), before);
}

void TestAppTools::dragInsideTheSelectionMovesIt()
{
    Editor e;
    e.trigger("mnu_new");
    e.paintRoom();
    const QByteArray before = levelBytes(e.slot(), 0);
    e.trigger("ToolSelect");
    e.drag(Editor::cellPoint(2, 2), Editor::cellPoint(3, 4));
    e.drag(Editor::cellPoint(2, 3), Editor::cellPoint(4, 6)); // two down, three right
    QVERIFY(*e.workspace->tools().selection() == (CellRect{5, 4, 3, 2}));
    QCOMPARE(e.slot().levels[0].floorGrid[2][2], quint8(0)); // left behind
    QCOMPARE(e.slot().levels[0].vWallGrid[2][2], quint8(0));
    QCOMPARE(e.slot().levels[0].floorGrid[5][7], quint8(3));
    QCOMPARE(e.slot().levels[0].vWallGrid[4][5], quint8(2));
    const QImage shown = e.redrawn();
    QCOMPARE(shown, e.window->canvasImage());
    e.trigger("EdtUndo");
    QCOMPARE(levelBytes(e.slot(), 0), before);
    // A right click clears the selection; a click outside it starts a new one.
    e.trigger("EdtRedo");
    e.click(Editor::cellPoint(0, 0), Qt::RightButton);
    QVERIFY(!e.workspace->tools().selection());
}

// Moved by a drag, then Ctrl+Z and Ctrl+Y on the map: the dashed frame stands around the
// cells the step put back, then around the cells it moved again, and nowhere else.
void TestAppTools::undoOfAMoveFramesTheCellsItPutBack()
{
    Editor e;
    e.trigger("mnu_new");
    e.paintRoom();
    QCOMPARE(QApplication::focusWidget(), e.canvasWidget());
    QTest::keyClick(e.canvasWidget(), Qt::Key_S);
    QVERIFY(e.action("ToolSelect")->isChecked());
    // Dragged with QTest's own mouse, which keeps the button held over the moves.
    const auto drag = [&e](QPoint from, QPoint to) {
        QTest::mouseMove(e.canvasWidget(), from);
        QTest::mousePress(e.canvasWidget(), Qt::LeftButton, {}, from);
        QTest::mouseMove(e.canvasWidget(), (from + to) / 2);
        QTest::mouseMove(e.canvasWidget(), to);
        QTest::mouseRelease(e.canvasWidget(), Qt::LeftButton, {}, to);
    };
    drag(Editor::cellPoint(2, 2), Editor::cellPoint(3, 4));
    QVERIFY(*e.workspace->tools().selection() == (CellRect{2, 2, 3, 2}));
    drag(Editor::cellPoint(2, 3), Editor::cellPoint(4, 6)); // two down, three right
    QCOMPARE(e.slot().levels[0].floorGrid[2][2], quint8(0));
    // The outline's pen reaches one pixel past the cells' last column and row.
    const QRect moved = cellsPixels(5, 4, 3, 2).adjusted(0, 0, 1, 1);
    const QRect back = cellsPixels(2, 2, 3, 2).adjusted(0, 0, 1, 1);
    QCOMPARE(overlaidPixels(e), moved);
    QTest::keyClick(e.canvasWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.slot().levels[0].floorGrid[2][2], quint8(3));
    QCOMPARE(overlaidPixels(e), back);
    QTest::keyClick(e.canvasWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(e.slot().levels[0].floorGrid[2][2], quint8(0));
    QCOMPARE(overlaidPixels(e), moved);
}

// Compares whole files, so a trace of the move at the old place that reaches the file would show
// up, even where the picture looks right.
void TestAppTools::movedMapSavesAsThePenWouldHavePaintedIt()
{
    Editor tools;
    tools.trigger("mnu_new");
    tools.paintRoom(2, 2);
    tools.trigger("ToolSelect");
    tools.drag(Editor::cellPoint(2, 2), Editor::cellPoint(3, 4));
    // Three rows down and four columns right take the room's corner from (2, 2) to (5, 6), where
    // the second editor paints it directly.
    tools.drag(Editor::cellPoint(3, 3), Editor::cellPoint(6, 7)); // to (5, 6)
    const QByteArray moved = tools.saved("tools.map");

    Editor pen;
    pen.trigger("mnu_new");
    pen.paintRoom(5, 6);
    QCOMPARE(moved, pen.saved("pen.map"));
}

void TestAppTools::malformedClipboardIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("damaged") << QByteArray("tessarel-region 1\nsize 3 3\nfloors\n1 2\n");
    // Well formed, but with codes no map file can hold: pasted, every save would fail.
    Region high = Region::sized(3, 3);
    for (std::vector<quint8> *grid : {&high.floors, &high.vWalls, &high.hWalls})
        std::fill(grid->begin(), grid->end(), quint8(255));
    QTest::newRow("code 255 everywhere") << regionText(high);
}

void TestAppTools::malformedClipboardIsRefused()
{
    QFETCH(QByteArray, text);
    Editor e;
    e.trigger("mnu_new");
    QApplication::clipboard()->setText(QStringLiteral("plain words"));
    QVERIFY(!e.enabled("EdtPaste")); // none of ours
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(RegionMimeType), text);
    QApplication::clipboard()->setMimeData(data);
    QVERIFY(e.enabled("EdtPaste"));
    const QByteArray before = levelBytes(e.slot(), 0);
    e.canvasWidget()->setFocus();
    QTest::keyClick(e.canvasWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.prompts.messages, QStringList{texts::clipboardNotRegion()});
    QVERIFY(!e.workspace->tools().preview());
    QVERIFY(!e.enabled("EdtUndo"));
    QCOMPARE(levelBytes(e.slot(), 0), before);
    QVERIFY(!e.saved("after.map").isEmpty()); // the map still saves
}

void TestAppTools::fillAndRoomAreOneStepEach()
{
    Editor e;
    e.trigger("mnu_new");
    e.trigger("ToolRoom");
    e.app.selectedItem = 16 + 1; // walls: the outline
    e.drag(Editor::cellPoint(1, 1), Editor::cellPoint(3, 4));
    QCOMPARE(e.slot().levels[0].hWallGrid[1][2], quint8(1));
    QCOMPARE(e.slot().levels[0].vWallGrid[2][5], quint8(1));
    QVERIFY(!e.workspace->tools().band());
    e.trigger("ToolFill");
    e.app.selectedItem = 5; // a floor kind: inside the walls only
    e.click(Editor::cellPoint(2, 2));
    QCOMPARE(e.slot().levels[0].floorGrid[1][1], quint8(5));
    QCOMPARE(e.slot().levels[0].floorGrid[3][4], quint8(5));
    QCOMPARE(e.slot().levels[0].floorGrid[0][0], quint8(0));
    const QImage shown = e.redrawn();
    QCOMPARE(shown, e.window->canvasImage());
    e.click(Editor::cellPoint(2, 2), Qt::RightButton); // floor 0 again
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(0));
    e.trigger("EdtUndo");
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(5));
    e.trigger("EdtUndo");
    QCOMPARE(e.slot().levels[0].floorGrid[2][3], quint8(0));
    QCOMPARE(e.slot().levels[0].hWallGrid[1][2], quint8(1));
    e.trigger("EdtUndo");
    QCOMPARE(e.slot().levels[0].hWallGrid[1][2], quint8(0));
    QVERIFY(!e.enabled("EdtUndo"));
}

// The same letter is text in the memo and a tool key on the map, depending on which has the focus.
// The test types it in both places.
void TestAppTools::toolKeysActOnTheMapAfterAClickOnIt()
{
    Editor e;
    e.trigger("mnu_new");
    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_S);
    QVERIFY(e.action("ToolPen")->isChecked()); // typed into the memo
    QCOMPARE(memo->toPlainText(), QStringLiteral("s"));
    // The click is needed only for the focus it gives the canvas; the right button on an empty
    // cell leaves the map as it is.
    e.click(Editor::cellPoint(0, 0), Qt::RightButton); // the pen erases nothing there
    QCOMPARE(QApplication::focusWidget(), e.canvasWidget());
    QTest::keyClick(e.canvasWidget(), Qt::Key_S);
    QVERIFY(e.action("ToolSelect")->isChecked());
    QCOMPARE(e.canvasWidget()->cursor().shape(), Qt::CrossCursor);
    QTest::keyClick(e.canvasWidget(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(e.workspace->tools().selection());
    QTest::keyClick(e.canvasWidget(), Qt::Key_Escape);
    QVERIFY(!e.workspace->tools().selection());
    QTest::keyClick(e.canvasWidget(), Qt::Key_P);
    QVERIFY(e.action("ToolPen")->isChecked());
    // The memo still holds the one letter from the start, so none of the keys sent to the canvas
    // ended up in it.
    QCOMPARE(memo->toPlainText(), QStringLiteral("s"));
}

// 編集 > ツール holds the list's tools in its order, each with its caption and single key and
// its switch after it, then the mode-key switch; a tool's key over the map chooses it.
void TestAppTools::toolMenuIsMadeFromTheList()
{
    Editor e;
    QStringList expected;
    for (const ToolInfo &info : toolInfos(e.workspace->tools())) {
        expected << QStringLiteral("%1 %2 %3").arg(QLatin1String(info.name), info.caption,
                                                   QKeySequence(info.key).toString());
        if (*info.optionName)
            expected << QStringLiteral("%1 %2 ").arg(QLatin1String(info.optionName), info.optionCaption);
    }
    expected << QStringLiteral("ToolBarModeKeys  ") << QStringLiteral("ToolModeKeys %1 ").arg(texts::modeKeysItem());
    QStringList got;
    for (const QAction *item : e.control<QMenu>("Tool")->actions()) {
        got << QStringLiteral("%1 %2 %3").arg(item->objectName(), item->text(), item->shortcut().toString());
        QVERIFY2(item->isSeparator() || item->isCheckable(), qPrintable(item->objectName()));
    }
    QCOMPARE(got, expected);
    e.trigger("mnu_new");
    e.click(Editor::cellPoint(1, 1)); // the map takes the keys
    for (const ToolInfo &info : toolInfos(e.workspace->tools())) {
        if (!info.key)
            continue;
        QTest::keyClick(e.canvasWidget(), Qt::Key(info.key));
        QVERIFY2(e.action(info.name)->isChecked(), info.name);
        QVERIFY2(e.workspace->tools().isTool(info.name), info.name);
    }
}

QTEST_MAIN(TestAppTools)
#include "test_app_tools.moc"
