// The walk tool through the real main window (offscreen), driven by key events as a user
// types them: a recorded walk saved and compared with the file its rules draw, one undo step
// per key that changes the map, its keys winning over the other tools' keys, the greying, the
// cursor on screen and not in the picture, the caption and the view following the cursor.

#include "core/texts.h"
#include "display/regionoverlay.h"
#include "display/walkoverlay.h"
#include "editing/notesearch.h"
#include "editing/pointer.h"
#include "editorfixture.h"
#include "files/mapfile.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace tess;

namespace {

struct Editor : testing::EditorWindow {
    Editor() { startActive(); }
    QWidget *canvas() { return control("mainDisplay"); }
    void click(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        mouse(w, QEvent::MouseButtonPress, pos, button, button);
        mouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    void clickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        click(canvas(), QPoint(16 + 16 * col + 8, 16 + 16 * row + 8), button);
    }
    // A floor kind's tile in the palette's left column (row 0 stays empty).
    void chooseFloor(int kind) { click(control("MainPalet"), QPoint(8, 16 * (kind + 1) + 8)); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    std::optional<WalkPlace> cursor() { return workspace->tools().walk().place(); }
    MapSlot &slot() { return table->current(); }
    // The canvas as shown, beside a full redraw of the same level.
    QImage fullRedraw()
    {
        const QImage shown = window->canvasImage().copy();
        window->DrawLevel();
        return shown;
    }
    QByteArray saved(const char *name)
    {
        table->mapPath[size_t(table->currentSlot())] = path(QString::fromLatin1(name));
        trigger("mnuSave");
        return fileBytes(path(QString::fromLatin1(name)));
    }
};

// A level drawn by hand. Lines alternate: the top edges of a row ("+" at the corners, "-" a
// wall of kind 1, a digit another kind), then the row's left edges and floors ("|" a wall of
// kind 1, then the floor's kind, "." none), the last line the bottom edges of the last row.
void drawArt(MapSlot &slot, const QStringList &art)
{
    const auto code = [](QChar ch) { return quint8(ch == u' ' || ch == u'.' ? 0 : ch == u'-' || ch == u'|' ? 1 : ch.digitValue()); };
    for (int line = 0; line < art.size(); ++line) {
        const QString &text = art[line];
        const int row = line / 2;
        for (int i = 0; i < text.size(); ++i) {
            const int col = i / 2;
            if (line % 2 == 0 && i % 2 == 1)
                slot.levels[0].hWallGrid[row][col] = code(text[i]);
            else if (line % 2 == 1 && i % 2 == 0)
                slot.levels[0].vWallGrid[row][col] = code(text[i]);
            else if (line % 2 == 1)
                slot.levels[0].floorGrid[row][col] = code(text[i]);
        }
    }
}

QByteArray levelBytes(const MapSlot &slot)
{
    const auto bytes = [](const auto &grid) { return QByteArray(reinterpret_cast<const char *>(&grid), sizeof(grid)); };
    return bytes(slot.levels[0].floorGrid) + bytes(slot.levels[0].vWallGrid) + bytes(slot.levels[0].hWallGrid);
}

int arrowPixels(const QImage &image, const QRect &where)
{
    int count = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            count += image.pixel(x, y) == WalkArrowColour ? 1 : 0;
    return count;
}

} // namespace

class TestAppWalk : public QObject {
    Q_OBJECT
private slots:
    void recordedWalkSavesTheMapTheRulesDraw();
    void walkKeysWinOverTheOtherToolsKeys();
    void greyedWithoutMapAndInTheDoubleView();
    void cursorIsOnScreenOnly();
    void viewAndCaptionFollowTheCursor();
    void notesAtTheCursor();
};

void TestAppWalk::recordedWalkSavesTheMapTheRulesDraw()
{
    Editor e;
    e.trigger("mnu_new");
    e.trigger("ToolWalk");
    QCOMPARE(QApplication::focusWidget(), e.canvas()); // the tool takes the keys at once
    QCOMPARE(*e.cursor(), (WalkPlace{0, 0, Facing::North})); // the top-left visible cell
    e.clickCell(2, 2); // the cursor goes there, facing kept; nothing drawn
    QCOMPARE(*e.cursor(), (WalkPlace{2, 2, Facing::North}));

    int keys = 0;
    int steps = 0; // keys that changed the map
    const auto walk = [&](std::initializer_list<int> typed) {
        for (int k : typed) {
            const QByteArray before = levelBytes(e.slot());
            e.key(k);
            ++keys;
            steps += levelBytes(e.slot()) != before ? 1 : 0;
            QCOMPARE(e.window->canvasImage(), e.fullRedraw()); // what each key redrew is right
        }
    };
    // A corridor east, then south, with the trail on (floor kind 1 and wall kind 1 until
    // others are chosen).
    walk({Qt::Key_T, Qt::Key_E, Qt::Key_W, Qt::Key_Up, Qt::Key_W, Qt::Key_Up, Qt::Key_E, Qt::Key_W, Qt::Key_W,
          Qt::Key_W});
    QCOMPARE(*e.cursor(), (WalkPlace{6, 5, Facing::South}));
    QVERIFY(e.action("ToolWalkTrail")->isChecked());
    // A door of kind 3 ahead, the trail off, and a room of floor kind 2 drawn cell by cell
    // with F, then walled with the digit 1 all round.
    walk({Qt::Key_3, Qt::Key_T});
    QVERIFY(!e.action("ToolWalkTrail")->isChecked());
    e.chooseFloor(2);
    QCOMPARE(QApplication::focusWidget(), e.canvas());
    walk({Qt::Key_W, Qt::Key_F, Qt::Key_A, Qt::Key_F, Qt::Key_W, Qt::Key_F, Qt::Key_D, Qt::Key_F, Qt::Key_D,
          Qt::Key_F, Qt::Key_S, Qt::Key_F});
    QCOMPARE(*e.cursor(), (WalkPlace{5, 6, Facing::South}));
    walk({Qt::Key_E, Qt::Key_1, Qt::Key_E, Qt::Key_1, Qt::Key_D, Qt::Key_D, Qt::Key_1, Qt::Key_E, Qt::Key_1,
          Qt::Key_D, Qt::Key_1, Qt::Key_E, Qt::Key_1, Qt::Key_D, Qt::Key_1, Qt::Key_D, Qt::Key_1, Qt::Key_E,
          Qt::Key_1});
    QCOMPARE(*e.cursor(), (WalkPlace{5, 7, Facing::West}));
    // Out of the room with the trail on (now floor kind 2), round it and back into the
    // corridor through its side wall, through the door (kept), and out of the room's west
    // wall into the corridor just drawn.
    walk({Qt::Key_T, Qt::Key_W, Qt::Key_E, Qt::Key_W, Qt::Key_W, Qt::Key_E, Qt::Key_W, Qt::Key_W, Qt::Key_E,
          Qt::Key_W, Qt::Key_D, Qt::Key_D, Qt::Key_A});
    // Arrow keys through what is open, and a wall cleared with 0.
    walk({Qt::Key_Up, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_0, Qt::Key_Down});
    QCOMPARE(*e.cursor(), (WalkPlace{4, 6, Facing::South}));
    QVERIFY(keys >= 60);

    const auto expected = std::make_unique<MapSlot>();
    expected->data = e.slot().data;
    drawArt(*expected, {
        "+ + + + + + + + + +",
        " . . . . . . . . . ",
        "+ + + + + + + + + +",
        " . . . . . . . . . ",
        "+ + + +-+-+-+-+ + +", // the corridor's north wall
        " . . . 1 1 1 1|. . ", // the start cell stays empty: only cells entered are drawn
        "+ + + +-+-+-+ + + +", // open where it turns south
        " . . . . . .|1|. . ",
        "+ + + + + + + + + +",
        " . . . . . .|1|. . ",
        "+ + + + +-+-+ + + +",
        " . . . .|2 2 1|. . ", // the corridor round the room, opened into the first one
        "+ + + + + +-+3+-+ +", // the room's north wall with the door
        " . . . .|2 2 2 2|. ", // opened from the room into the corridor beside it
        "+ + + + + + + + + +",
        " . . . .|2 2 2 2|. ", // the room's way out, and the wall cleared with 0 below
        "+ + + + + +-+-+-+ +",
    });
    QByteArray bytes;
    QCOMPARE(mapFileBytes(*expected, texts::editorVersion(), bytes), WriteError::None);
    QCOMPARE(e.saved("walk.map"), bytes);

    // Each key that changed the map is one undo step, with everything it drew.
    QCOMPARE(steps, 30);
    for (int i = 0; i < steps; ++i) {
        QVERIFY(e.action("EdtUndo")->isEnabled());
        e.trigger("EdtUndo");
        QCOMPARE(e.window->canvasImage(), e.fullRedraw());
    }
    QVERIFY(!e.action("EdtUndo")->isEnabled());
    const auto blank = std::make_unique<MapSlot>();
    blank->data = e.slot().data;
    QByteArray blankBytes;
    QCOMPARE(mapFileBytes(*blank, texts::editorVersion(), blankBytes), WriteError::None);
    QCOMPARE(e.saved("blank.map"), blankBytes);
}

void TestAppWalk::walkKeysWinOverTheOtherToolsKeys()
{
    Editor e;
    e.trigger("mnu_new");
    e.clickCell(0, 0, Qt::RightButton); // the pen erases nothing there; the map has the keys
    QCOMPARE(QApplication::focusWidget(), e.canvas());
    e.key(Qt::Key_W); // the tool's own key
    QVERIFY(e.action("ToolWalk")->isChecked());
    e.clickCell(3, 3);
    e.key(Qt::Key_S); // back, not 範囲選択
    QVERIFY(e.action("ToolWalk")->isChecked());
    QCOMPARE(*e.cursor(), (WalkPlace{3, 4, Facing::North}));
    e.app.selectedItem = 6;
    e.key(Qt::Key_F); // paints, not 塗りつぶし
    QVERIFY(e.action("ToolWalk")->isChecked());
    QCOMPARE(e.slot().levels[0].floorGrid[4][3], quint8(6));
    e.key(Qt::Key_Right);
    QCOMPARE(e.cursor()->facing, Facing::East);
    // Shift still flips the first mode toggle; with Ctrl a letter is the menu's.
    const qint32 mode = e.app.mode;
    e.key(Qt::Key_Shift);
    QVERIFY(e.app.mode != mode);
    e.key(Qt::Key_Shift);
    QCOMPARE(e.app.mode, mode);
    e.key(Qt::Key_A, Qt::ControlModifier); // すべて選択: the tool becomes 範囲選択
    QVERIFY(e.action("ToolSelect")->isChecked());
    QCOMPARE(*e.cursor(), (WalkPlace{3, 4, Facing::East})); // no step to the left
    // Back to the walk tool: its cursor where it stood; in the memo box the keys are text.
    e.key(Qt::Key_W);
    auto *memo = e.control<QPlainTextEdit>("txtMemo");
    memo->setFocus();
    e.key(Qt::Key_D);
    QCOMPARE(memo->toPlainText(), QStringLiteral("d"));
    QCOMPARE(*e.cursor(), (WalkPlace{3, 4, Facing::East}));
    // P is no key of the walk tool: it chooses the pen.
    e.clickCell(3, 4, Qt::RightButton);
    e.key(Qt::Key_P);
    QVERIFY(e.action("ToolPen")->isChecked());
}

void TestAppWalk::greyedWithoutMapAndInTheDoubleView()
{
    Editor e;
    QVERIFY(!e.action("ToolWalk")->isEnabled());
    QVERIFY(!e.action("ToolWalkTrail")->isEnabled());
    e.trigger("mnu_new");
    QVERIFY(e.action("ToolWalk")->isEnabled() && e.action("ToolWalkTrail")->isEnabled());
    e.trigger("ToolWalk");
    e.trigger("ToolWalkTrail");
    QVERIFY(e.workspace->tools().walk().trail());
    e.trigger("ViewDouble");
    QVERIFY(!e.action("ToolWalk")->isEnabled() && !e.action("ToolWalkTrail")->isEnabled());
    QVERIFY(e.action("ToolPen")->isChecked());
    QVERIFY(!e.workspace->walkKey(Qt::Key_Up)); // nothing walks while it rests
    e.trigger("ViewDouble");
    e.trigger("ToolWalk");
    e.key(Qt::Key_Down); // where it stood, the trail still on
    QCOMPARE(*e.cursor(), (WalkPlace{0, 1, Facing::North}));
    QCOMPARE(e.slot().levels[0].floorGrid[1][0], quint8(1));
}

void TestAppWalk::cursorIsOnScreenOnly()
{
    Editor e;
    e.trigger("mnu_new");
    const QImage picture = e.window->canvasImage().copy();
    e.trigger("ToolWalk");
    e.clickCell(4, 3);
    const QRect cell = walkCursorPixels(4, 3);
    // On screen the arrow is there; the picture that exports are made of is untouched.
    QVERIFY(arrowPixels(e.canvas()->grab().toImage(), cell) > 20);
    QCOMPARE(e.window->canvasImage(), picture);
    e.key(Qt::Key_T);
    const QImage shown = e.canvas()->grab().toImage();
    int trailPixels = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            trailPixels += shown.pixel(x, y) == WalkTrailColour ? 1 : 0;
    QVERIFY(trailPixels > 0);
    // The arrow goes with the cursor and leaves nothing behind where it stood.
    e.key(Qt::Key_Q);
    e.key(Qt::Key_T);
    e.key(Qt::Key_W);
    const QImage moved = e.canvas()->grab().toImage();
    QCOMPARE(arrowPixels(moved, cellsPixels(4, 3, 1, 1)), 0);
    QVERIFY(arrowPixels(moved, walkCursorPixels(3, 3)) > 20);
    // Another tool shows no cursor.
    e.trigger("ToolPen");
    QCOMPARE(arrowPixels(e.canvas()->grab().toImage(), walkCursorPixels(3, 3)), 0);
}

void TestAppWalk::viewAndCaptionFollowTheCursor()
{
    Editor e;
    e.window->resize(360, 420); // a 20 x 20 map does not fit: both bars show
    e.trigger("mnu_new");
    QScrollBar *h = e.control<QScrollBar>("HScroll1");
    QScrollBar *v = e.control<QScrollBar>("VScroll1");
    QVERIFY(!h->isHidden() && !v->isHidden());
    h->setValue(2);
    v->setValue(1);
    e.trigger("ToolWalk");
    QCOMPARE(*e.cursor(), (WalkPlace{2, 1, Facing::North})); // the top-left cell in sight
    QCOMPARE(e.window->windowTitle(), hoverCaption(2, 1));
    e.key(Qt::Key_E);
    QWidget *viewport = e.control("DisplayBox");
    const auto inSight = [&] {
        const QRect cell = walkCursorPixels(e.cursor()->col, e.cursor()->row).adjusted(4, 4, -4, -4);
        const QRect onScreen = cell.translated(e.canvas()->pos());
        const QRect seen(16, 16, viewport->width() - 16 - v->width(), viewport->height() - 16 - h->height());
        return seen.contains(onScreen);
    };
    for (int i = 0; i < 17; ++i) {
        e.key(Qt::Key_W);
        QVERIFY2(inSight(), qPrintable(QString::number(i)));
    }
    QCOMPARE(e.cursor()->col, 19);
    QVERIFY(h->value() > 2); // scrolled along
    QCOMPARE(e.window->windowTitle(), hoverCaption(19, 1));
    for (int i = 0; i < 18; ++i) {
        e.key(Qt::Key_D); // down the right column, facing east
        QVERIFY2(inSight(), qPrintable(QString::number(i)));
    }
    QVERIFY(v->value() > 1);
    for (int i = 0; i < 19; ++i) {
        e.key(Qt::Key_S);
        QVERIFY2(inSight(), qPrintable(QString::number(i)));
    }
    QCOMPARE(h->value(), 0);
    QCOMPARE(e.window->windowTitle(), hoverCaption(0, 19));
    // Away with another tool and the view scrolled: the walk tool chosen again brings its
    // cursor back into sight.
    e.trigger("ToolPen");
    v->setValue(0);
    QVERIFY(!inSight());
    e.trigger("ToolWalk");
    QVERIFY(inSight());
    // The pointer moving over the map leaves the read-out on the cursor's cell.
    e.mouse(e.canvas(), QEvent::MouseMove, QPoint(16 + 16 * 5 + 8, 16 + 16 * 10 + 8), Qt::NoButton, Qt::NoButton);
    QCOMPARE(e.window->windowTitle(), hoverCaption(0, 19));
}

// N asks for the note of the cursor's cell, and a note found in the find panel puts the
// cursor on its cell instead of selecting it.
void TestAppWalk::notesAtTheCursor()
{
    Editor e;
    e.trigger("mnu_new");
    e.trigger("ToolWalk");
    e.clickCell(2, 3);
    e.key(Qt::Key_E); // facing east
    QSignalSpy asked(e.workspace.get(), &Workspace::noteEditAsked);
    const HistoryState before = e.workspace->historyState();
    e.key(Qt::Key_N);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0], (QList<QVariant>{2, 3}));
    QVERIFY(e.workspace->historyState() == before); // asking changes nothing
    QVERIFY(e.action("ToolWalk")->isChecked());

    e.slot().levels[0].notes.insert(noteKey(7, 9), CellNote{QStringLiteral("K"), QStringLiteral("key")});
    FoundItem found;
    found.level = 0;
    found.col = 7;
    found.row = 9;
    e.workspace->showFound(found);
    QCOMPARE(*e.cursor(), (WalkPlace{7, 9, Facing::East}));
    QVERIFY(!e.workspace->tools().selection());
    QVERIFY(e.action("ToolWalk")->isChecked());
}

QTEST_MAIN(TestAppWalk)
#include "test_app_walk.moc"
