// Notes on cells through the real main window (offscreen): the 注記 tool's dialog and its
// keys, removing with the right button, each edit one undo step drawn as a full redraw
// draws it, and the note's text as the canvas's tooltip.

#include "app/findpanel.h"
#include "app/notedialog.h"
#include "core/texts.h"
#include "editorfixture.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

using namespace tess;

namespace {

struct Editor : testing::EditorWindow {
    Editor()
    {
        startActive();
        trigger("mnu_new");
        trigger("ToolNote");
    }
    QWidget *canvasWidget() { return control("mainDisplay"); }
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        canvas(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, pos, button, button);
        canvas(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    static QPoint cellPoint(int col, int row) { return QPoint(16 + 16 * col + 8, 16 + 16 * row + 8); }
    // Clicks the cell with the tool and waits for its dialog, its focus in the marker box.
    NoteDialog *openAt(int col, int row)
    {
        click(cellPoint(col, row));
        NoteDialog *dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = window->findChild<NoteDialog *>(QStringLiteral("NoteDialog"));
            return dialog && dialog->isVisible() && QApplication::focusWidget() == dialog->marker;
        });
        return shown ? dialog : nullptr;
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    const LevelNotes &notes() { return table->current().levels[table->current().data.NowFloor].notes; }
    const CellNote *noteOf(int col, int row) { return noteAt(notes(), col, row); }
    // The canvas as shown equals a full redraw of it.
    bool canvasIsFullRedraw()
    {
        const QImage shown = window->canvasImage().copy();
        window->DrawLevel();
        return shown == window->canvasImage();
    }
    bool canUndo() { return action("EdtUndo")->isEnabled(); }
};

} // namespace

class TestAppNotes : public QObject {
    Q_OBJECT
private slots:
    // Typing a marker and a text and pressing Return in the marker box writes the note, drawn
    // at once; undo takes it away and redo brings it back, each drawn as a full redraw.
    void writeUndoRedo()
    {
        Editor e;
        const QImage before = e.window->canvasImage().copy();
        NoteDialog *dialog = e.openAt(3, 2);
        QVERIFY(dialog);
        QVERIFY(!dialog->remove->isVisible()); // nothing to remove yet
        QTest::keyClicks(dialog->marker, QStringLiteral("KEY"));
        QCOMPARE(dialog->marker->text(), QStringLiteral("KE")); // cut as typed
        dialog->text->setPlainText(QStringLiteral("under the\nloose stone"));
        QTest::keyClick(dialog->marker, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QVERIFY(e.noteOf(3, 2));
        QCOMPARE(*e.noteOf(3, 2), (CellNote{QStringLiteral("KE"), QStringLiteral("under the\nloose stone")}));
        QVERIFY(e.window->canvasImage() != before);
        QVERIFY(e.canvasIsFullRedraw());
        QVERIFY(e.canUndo());
        e.trigger("EdtUndo");
        QVERIFY(!e.noteOf(3, 2));
        QCOMPARE(e.window->canvasImage(), before);
        QVERIFY(!e.canUndo()); // the note was one step
        e.trigger("EdtRedo");
        QVERIFY(e.noteOf(3, 2));
        QVERIFY(e.canvasIsFullRedraw());
    }

    // Tab and Shift+Tab go round the boxes and buttons, the text box takes no Tab, and
    // Ctrl+Return in the text box presses OK; Escape and キャンセル leave the map as it was.
    void keysOfTheDialog()
    {
        Editor e;
        e.workspace->setNote(1, 1, CellNote{QStringLiteral("T"), QStringLiteral("trap")});
        NoteDialog *dialog = e.openAt(1, 1);
        QVERIFY(dialog);
        QCOMPARE(dialog->marker->text(), QStringLiteral("T"));
        QCOMPARE(dialog->text->toPlainText(), QStringLiteral("trap"));
        QVERIFY(dialog->remove->isVisible());
        const QList<QWidget *> order = {dialog->text, dialog->ok, dialog->cancel, dialog->remove, dialog->marker};
        for (QWidget *next : order) {
            e.key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        e.key(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dialog->remove);
        QCOMPARE(dialog->text->toPlainText(), QStringLiteral("trap")); // no Tab went in
        dialog->text->setFocus();
        dialog->text->moveCursor(QTextCursor::End);
        QTest::keyClick(dialog->text, Qt::Key_Return); // a new line in the text
        QTest::keyClicks(dialog->text, QStringLiteral("spikes"));
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog->text, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(e.noteOf(1, 1)->text, QStringLiteral("trap\nspikes"));

        const CellNote kept = *e.noteOf(1, 1);
        dialog = e.openAt(1, 1);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->marker, QStringLiteral("X"));
        dialog->cancel->click();
        QCOMPARE(*e.noteOf(1, 1), kept);
        dialog = e.openAt(1, 1);
        QVERIFY(dialog);
        dialog->text->setPlainText(QStringLiteral("changed"));
        e.key(Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(*e.noteOf(1, 1), kept);
        // OK with nothing changed is no step either.
        e.trigger("EdtUndo"); // back to the note before the Ctrl+Return
        QCOMPARE(e.noteOf(1, 1)->text, QStringLiteral("trap"));
        dialog = e.openAt(1, 1);
        QVERIFY(dialog);
        dialog->ok->click();
        QVERIFY(e.action("EdtRedo")->isEnabled()); // the undone step is still there to redo
    }

    // 削除 in the dialog, emptied boxes and the right button remove a note (the right button
    // after a question, and only where there is one); each removal is one step.
    void removing()
    {
        Editor e;
        for (int col : {0, 1, 2})
            e.workspace->setNote(col, 0, CellNote{QStringLiteral("S"), QString()});
        NoteDialog *dialog = e.openAt(0, 0);
        QVERIFY(dialog);
        dialog->remove->click();
        QVERIFY(!e.noteOf(0, 0));
        dialog = e.openAt(1, 0);
        QVERIFY(dialog);
        dialog->marker->clear();
        dialog->ok->click();
        QVERIFY(!e.noteOf(1, 0));
        QVERIFY(e.canvasIsFullRedraw());

        e.prompts.answers = {false};
        e.click(Editor::cellPoint(2, 0), Qt::RightButton);
        QCOMPARE(e.prompts.questions, QStringList{texts::askRemoveNote()});
        QVERIFY(e.noteOf(2, 0));
        e.prompts.answers = {true};
        e.click(Editor::cellPoint(2, 0), Qt::RightButton);
        QVERIFY(!e.noteOf(2, 0));
        QVERIFY(e.canvasIsFullRedraw());
        e.click(Editor::cellPoint(4, 4), Qt::RightButton); // no note: no question
        QCOMPARE(e.prompts.questions.size(), 2);
        for (int undone = 0; undone < 3; ++undone)
            e.trigger("EdtUndo");
        QCOMPARE(e.notes().size(), 3);
    }

    // The canvas's tooltip shows the note's text as plain text, at any zoom step.
    void tooltipShowsTheText()
    {
        Editor e;
        e.workspace->setNote(2, 1, CellNote{QStringLiteral("K"), QStringLiteral("<b>plain</b>")});
        QWidget *canvas = e.canvasWidget();
        const QPoint at = Editor::cellPoint(2, 1);
        QHelpEvent help(QEvent::ToolTip, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &help);
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(QStringLiteral("&lt;b&gt;plain&lt;/b&gt;")), qPrintable(QToolTip::text()));
        QHelpEvent empty(QEvent::ToolTip, Editor::cellPoint(3, 1), canvas->mapToGlobal(Editor::cellPoint(3, 1)));
        QApplication::sendEvent(canvas, &empty);
        QTRY_VERIFY(!QToolTip::isVisible()); // a cell without a note takes the tip away
        e.trigger("ViewZoomIn"); // 200 %: the cell is twice as far from the corner
        QHelpEvent zoomed(QEvent::ToolTip, at * 2, canvas->mapToGlobal(at * 2));
        QApplication::sendEvent(canvas, &zoomed);
        QVERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QStringLiteral("plain")));
    }

    // Ctrl+F's panel lists the notes and memo lines holding the typed text over every level;
    // choosing a note's row shows its level, scrolls its cell into view and selects it.
    // Escape closes the panel.
    void findPanelShowsTheFoundCell()
    {
        Editor e;
        e.trigger("ToolPen");
        MapSlot &slot = e.table->current();
        slot.data.Tate = 100;
        slot.data.Yoko = 100;
        slot.data.MaxFloor = 2;
        e.window->SetPosition();
        e.window->DrawLevel();
        slot.levels[2].notes.insert(noteKey(90, 80), {QStringLiteral("ｶﾞ"), QStringLiteral("gargoyle")});
        slot.levels[0].notes.insert(noteKey(1, 1), {QStringLiteral("X"), QStringLiteral("not this")});
        slot.levels[1].memo = QStringLiteral("first\r\nthe ガーゴイル hall");
        e.trigger("EdtFind");
        auto *panel = e.window->findChild<FindPanel *>(QStringLiteral("FindPanel"));
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible() && QApplication::focusWidget() == panel->text);
        panel->text->insert(QStringLiteral("ガ")); // as typed through the input method
        QCOMPARE(panel->results->count(), 2);
        QCOMPARE(panel->results->item(0)->text(), QStringLiteral("2階 メモ 2行目: the ガーゴイル hall"));
        QCOMPARE(panel->results->item(1)->text(), QStringLiteral("3階 (90,80) [ｶﾞ] gargoyle"));
        QScrollBar *h = e.control<QScrollBar>("HScroll1");
        QScrollBar *v = e.control<QScrollBar>("VScroll1");
        QVERIFY(h && v && h->value() == 0 && v->value() == 0);
        QTest::keyClick(panel->text, Qt::Key_Down);
        QTest::keyClick(panel->results, Qt::Key_Down);
        QTest::keyClick(panel->results, Qt::Key_Return);
        QCOMPARE(int(slot.data.NowFloor), 2);
        QVERIFY(e.workspace->tools().selection() == (CellRect{90, 80, 1, 1}));
        // The cell's pixels lie inside the viewport.
        QWidget *canvas = e.canvasWidget();
        QWidget *viewport = e.control("DisplayBox");
        QVERIFY(viewport);
        const QRect cell(canvas->mapTo(viewport, QPoint(16 + 90 * 16, 16 + 80 * 16)), QSize(16, 16));
        QVERIFY2(viewport->rect().contains(cell), qPrintable(QStringLiteral("%1,%2").arg(cell.x()).arg(cell.y())));
        QVERIFY(e.canvasIsFullRedraw()); // the level shown is drawn
        // The rows follow every edit, each one, not only those that change the undo items.
        e.workspace->setNote(0, 0, CellNote{QString(), QStringLiteral("ガ one")});
        QCOMPARE(panel->results->count(), 3);
        e.workspace->setNote(1, 0, CellNote{QString(), QStringLiteral("ガ two")});
        QCOMPARE(panel->results->count(), 4);
        e.trigger("EdtUndo");
        QCOMPARE(panel->results->count(), 3);
        QTest::keyClick(panel->results, Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
    }
};

QTEST_MAIN(TestAppNotes)
#include "test_app_notes.moc"
