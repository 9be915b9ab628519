// The keyboard over the real main window (offscreen), typed as a user types it on the focused
// control: every item of every menu reached by Alt+letter and its access key whatever has the
// focus, the keys of an open menu kept from the map, the tools' letters over the map outside
// menus, the mode toggles after a chord of each command, and a stroke drawn again after undo.

#include "core/constants.h"
#include "editorfixture.h"
#include "ui/imagesurface.h"
#include "ui/mapcanvas.h"

#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace tess;

namespace {

struct Editor : testing::EditorWindow {
    Editor()
    {
        startActive();
        window->setDocumentOpener([](const QUrl &) { return true; }); // help opens no browser here
    }
    MapCanvas *canvasWidget() const { return control<MapCanvas>("mainDisplay"); }
    QPlainTextEdit *memo() const { return control<QPlainTextEdit>("txtMemo"); }
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        canvas(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        canvas(QEvent::MouseButtonPress, pos, button, button);
        canvas(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    static QPoint cell(int col, int row) { return QPoint(16 + 16 * col + 8, 16 + 16 * row + 8); }

    // A state in which every command can run: two maps, the current one with three levels
    // shown at the middle one, a step to undo and one to redo, a selection, and a region of
    // ours on the clipboard.
    void prepareEveryCommand()
    {
        trigger("mnu_new");
        trigger("mnu_new");
        trigger("LevelInsert");
        trigger("LevelInsert");
        trigger("LevelMoveUp"); // the level shown moves to the middle
        click(cell(1, 1));
        click(cell(2, 2));
        trigger("EdtUndo");
        trigger("EdtSelectAll");
        trigger("EdtCopy");
        QVERIFY(table->current().data.MaxFloor == 2 && table->current().data.NowFloor == 1);
    }
    // Answers whatever a command left open, as a user closes it.
    static void closeDialogs()
    {
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
    }
};

// The access key of a caption: the letter after a single "&".
QChar accessKey(const QString &caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QChar() : QChar(key[0].key()).toUpper();
}

// The item reached from the menu bar by these access keys, one per level of menus.
QAction *itemByKeys(QMenuBar *bar, const QString &keys)
{
    QList<QAction *> actions = bar->actions();
    QAction *found = nullptr;
    for (const QChar key : keys) {
        found = nullptr;
        for (QAction *action : actions) {
            if (!action->isSeparator() && accessKey(action->text()) == key) {
                found = action;
                break;
            }
        }
        if (!found)
            return nullptr;
        actions = found->menu() ? found->menu()->actions() : QList<QAction *>();
    }
    return found;
}

// Every item under these actions that an access key reaches, as the keys and a readable path.
void collectItems(const QList<QAction *> &actions, const QString &keys, const QString &path,
                  QList<std::pair<QString, QString>> &items)
{
    for (QAction *action : actions) {
        const QChar key = accessKey(action->text());
        if (action->isSeparator() || key.isNull())
            continue; // the clock and 2倍表示 are chosen by the mouse only
        const QString where = path.isEmpty() ? action->text() : path + QStringLiteral(" > ") + action->text();
        if (action->menu())
            collectItems(action->menu()->actions(), keys + key, where, items);
        else
            items.append({keys + key, where});
    }
}

// A letter typed on the focused control, or on the window as the window system delivers it
// (which hands it to an open popup itself).
void typeOn(QWidget *window, bool toWindow, QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (toWindow)
        QTest::keyClick(window->windowHandle(), Qt::Key(letter.unicode()), modifiers);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter.unicode()), modifiers);
}

// A toggle flipped as the indicator's table has it.
qint32 flipped(qint32 mode, int toggle)
{
    switch (mode) {
    case ModeEdit: return toggle == 0 ? ModeAltEdit : ModeEdgeLock;
    case ModeEdgeLock: return toggle == 0 ? ModeAltEdit : ModeEdit;
    case ModeAltEdit: return toggle == 0 ? ModeEdit : ModeEdgeLock;
    default: return mode;
    }
}

// The chords the memo box takes for its own text while it has the focus.
bool memoChord(const QKeySequence &keys)
{
    const QKeySequence own[] = {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                                Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_V,
                                Qt::CTRL | Qt::Key_A};
    return std::find(std::begin(own), std::end(own), keys) != std::end(own);
}

// The map file commands, whose chords flip LOCK as the Ctrl key alone does.
bool fileCommand(const QString &name)
{
    return name == QLatin1String("mnu_new") || name == QLatin1String("mnuLoad") || name == QLatin1String("mnuSave");
}

} // namespace

class TestAppKeys : public QObject {
    Q_OBJECT
private slots:
    void everyMenuItemByItsAccessKey_data();
    void everyMenuItemByItsAccessKey();
    void keysOfAnOpenMenuAreTheMenus_data();
    void keysOfAnOpenMenuAreTheMenus();
    void toolKeysOverTheMapOutsideMenus_data();
    void toolKeysOverTheMapOutsideMenus();
    void chordsAndTheModeToggles_data();
    void chordsAndTheModeToggles();
    void strokeDrawnAgainAfterUndoIsTheSame();
};

// The menus are read from the menu bar as it stands, submenus included, so that every item
// added later is covered too.
void TestAppKeys::everyMenuItemByItsAccessKey_data()
{
    QTest::addColumn<bool>("onMap");
    QTest::addColumn<bool>("toWindow");
    QTest::addColumn<QString>("keys");
    QList<std::pair<QString, QString>> items;
    {
        Editor e;
        collectItems(e.window->menuBar()->actions(), QString(), QString(), items);
    }
    QVERIFY(!items.isEmpty());
    for (const bool toWindow : {false, true}) {
        for (const bool onMap : {true, false}) {
            for (const auto &[keys, where] : items)
                QTest::addRow("%s%s: %s", onMap ? "map" : "memo", toWindow ? " via window" : "", qPrintable(where))
                    << onMap << toWindow << keys;
        }
    }
}

void TestAppKeys::everyMenuItemByItsAccessKey()
{
    QFETCH(bool, onMap);
    QFETCH(bool, toWindow);
    QFETCH(QString, keys);
    Editor e;
    e.prepareEveryCommand();
    QWidget *focused = onMap ? static_cast<QWidget *>(e.canvasWidget()) : e.memo();
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    QAction *item = itemByKeys(e.window->menuBar(), keys);
    QVERIFY(item);
    QVERIFY2(item->isEnabled(), "greyed where every command can run");
    QSignalSpy ran(item, &QAction::triggered);
    const QString memoText = e.memo()->toPlainText();

    typeOn(e.window.get(), toWindow, keys[0], Qt::AltModifier);
    for (int i = 1; i < keys.size(); ++i) {
        QAction *menu = itemByKeys(e.window->menuBar(), keys.left(i));
        QVERIFY2(QApplication::activePopupWidget() == menu->menu(), "the menu is not open");
        typeOn(e.window.get(), toWindow, keys[i]);
    }
    QCOMPARE(ran.count(), 1);
    QVERIFY2(!QApplication::activePopupWidget(), "the menu stays open");
    QCOMPARE(e.memo()->toPlainText(), memoText); // no letter went into the memo
    Editor::closeDialogs();
}

// While a menu is open, the keys the map takes for its tools (the letters, Escape, the arrows)
// are the menu's: the menu moves and closes, the tool and its selection stay.
void TestAppKeys::keysOfAnOpenMenuAreTheMenus_data()
{
    QTest::addColumn<bool>("onMap");
    QTest::newRow("map") << true;
    QTest::newRow("memo") << false;
}

void TestAppKeys::keysOfAnOpenMenuAreTheMenus()
{
    QFETCH(bool, onMap);
    Editor e;
    e.prepareEveryCommand();
    QWidget *focused = onMap ? static_cast<QWidget *>(e.canvasWidget()) : e.memo();
    focused->setFocus();
    const auto selection = e.workspace->tools().selection();
    QVERIFY(selection);
    QMenu *view = e.control<QMenu>("View");
    // A tool's letter that no item of 表示 has for its access key.
    QChar letter;
    for (const QChar tool : QStringLiteral("PSFRW")) {
        bool taken = false;
        for (QAction *item : view->actions())
            taken = taken || accessKey(item->text()) == tool;
        if (!taken && letter.isNull())
            letter = tool;
    }
    QVERIFY(!letter.isNull());
    QTest::keyClick(focused, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), view);
    for (const int key : {int(Qt::Key_Down), int(Qt::Key_Down), int(letter.unicode()), int(Qt::Key_Escape)}) {
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(e.action("ToolSelect")->isChecked());
    QCOMPARE(e.workspace->tools().selection(), selection);
    QCOMPARE(e.memo()->toPlainText(), QString());
}

// Outside menus the single letters over the map run their commands (the tools), as before any
// menu was opened and after one was closed; in the memo box they are letters.
void TestAppKeys::toolKeysOverTheMapOutsideMenus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    Editor e;
    for (QAction *action : e.window->findChildren<QAction *>()) {
        const QKeySequence key = action->shortcut();
        if (key.count() == 1 && key[0].keyboardModifiers() == Qt::NoModifier && key[0].key() >= Qt::Key_A
            && key[0].key() <= Qt::Key_Z)
            QTest::addRow("%s", qPrintable(action->objectName())) << action->objectName() << int(key[0].key());
    }
}

void TestAppKeys::toolKeysOverTheMapOutsideMenus()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    Editor e;
    e.prepareEveryCommand();
    QAction *action = e.action(qPrintable(name));
    QSignalSpy ran(action, &QAction::triggered);
    e.canvasWidget()->setFocus();
    QTest::keyClick(e.canvasWidget(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the menu bar gives the keys back
    QCOMPARE(QApplication::focusWidget(), e.canvasWidget());
    QTest::keyClick(e.canvasWidget(), Qt::Key(key));
    QCOMPARE(ran.count(), 1);
    if (action->isCheckable())
        QVERIFY(action->isChecked());

    e.memo()->setFocus();
    QTest::keyClick(e.memo(), Qt::Key(key));
    QCOMPARE(ran.count(), 1);
    QCOMPARE(e.memo()->toPlainText(), QString(QChar(key).toLower()));
}

// Every Shift and Ctrl key-down flips a toggle; a chord that runs one of our own commands gives
// the flips back, so the toggles and the indicator's pixels are as before the chord, from
// each editing mode and from the double view.
void TestAppKeys::chordsAndTheModeToggles_data()
{
    QTest::addColumn<bool>("onMap");
    QTest::addColumn<QString>("command"); // empty: the Ctrl key alone, or the wheel
    QTest::addColumn<QKeySequence>("keys"); // empty: a Ctrl + wheel turn
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("prepared"); // or a new map: nothing to undo, copy or paste
    // Every chord of every command of the window, read from the window as it stands.
    QList<std::pair<QString, QKeySequence>> chords = {{QString(), QKeySequence(Qt::Key_Control)},
                                                       {QString(), QKeySequence()}};
    QHash<QString, bool> onCanvasOnly;
    {
        Editor e;
        for (QAction *action : e.window->findChildren<QAction *>()) {
            for (const QKeySequence &keys : action->shortcuts()) {
                if (keys.count() == 1 && keys[0].keyboardModifiers().testFlag(Qt::ControlModifier))
                    chords.append({action->objectName(), keys});
            }
            onCanvasOnly[action->objectName()] = action->shortcutContext() == Qt::WidgetShortcut;
        }
    }
    const struct {
        const char *name;
        int mode;
        bool prepared;
    } starts[] = {{"edit", ModeEdit, true},
                  {"lock", ModeEdgeLock, true},
                  {"alt", ModeAltEdit, true},
                  {"double", ModeDoubleView, true},
                  {"a new map", ModeEdit, false}};
    for (const bool onMap : {true, false}) {
        for (const auto &[command, keys] : chords) {
            if (!onMap && (keys.isEmpty() || (onCanvasOnly.value(command) && !memoChord(keys))))
                continue; // the wheel turns over the map; the map's own chords are not the memo's
            const QString typed = keys.isEmpty() ? QStringLiteral("Ctrl+wheel") : keys.toString();
            for (const auto &start : starts)
                QTest::addRow("%s %s %s from %s", onMap ? "map" : "memo", qPrintable(typed), qPrintable(command),
                              start.name)
                    << onMap << command << keys << start.mode << start.prepared;
        }
    }
}

void TestAppKeys::chordsAndTheModeToggles()
{
    QFETCH(bool, onMap);
    QFETCH(QString, command);
    QFETCH(QKeySequence, keys);
    QFETCH(int, start);
    QFETCH(bool, prepared);
    Editor e;
    if (prepared) {
        e.prepareEveryCommand();
    } else {
        QApplication::clipboard()->clear();
        e.trigger("mnu_new");
    }
    auto *indicator = e.control<ImageSurface>("modeButton");
    QMap<qint32, QImage> pictures; // how the indicator shows each editing mode
    for (const qint32 mode : {ModeEdit, ModeEdgeLock, ModeAltEdit}) {
        e.app.mode = mode;
        e.window->DrawModeIndicator();
        pictures[mode] = indicator->image().copy();
    }
    e.app.mode = ModeEdit;
    e.window->DrawModeIndicator();
    if (start == ModeDoubleView)
        e.trigger("ViewDouble");
    else if (start != ModeEdit)
        e.window->changeModeButton(start == ModeAltEdit ? 0 : 1);
    QCOMPARE(e.app.mode, qint32(start));
    const QImage before = indicator->image().copy();
    QVERIFY(!indicator->isHidden());

    QWidget *focused = onMap ? static_cast<QWidget *>(e.canvasWidget()) : e.memo();
    focused->setFocus();
    const bool memosOwn = !onMap && memoChord(keys);
    // A greyed command does not run (in the double view the region and zoom commands).
    const bool runs = !command.isEmpty() && !memosOwn && e.action(qPrintable(command))->isEnabled();
    QStringList ran;
    for (QAction *action : e.window->findChildren<QAction *>())
        connect(action, &QAction::triggered, this, [&ran, action] { ran << action->objectName(); });
    const Qt::KeyboardModifiers modifiers = keys.isEmpty() ? Qt::ControlModifier : keys[0].keyboardModifiers();
    if (keys.isEmpty()) {
        QTest::keyPress(focused, Qt::Key_Control);
        const QPoint at(40, 40);
        QWheelEvent wheel(QPointF(at), e.canvasWidget()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(e.canvasWidget(), &wheel);
        QTest::keyRelease(focused, Qt::Key_Control);
        QCOMPARE(e.canvasWidget()->zoom() != 100, start != ModeDoubleView);
    } else {
        QTest::keyClick(focused, keys[0].key(), modifiers);
    }
    Editor::closeDialogs();

    QCOMPARE(ran, runs ? QStringList{command} : QStringList());
    // Greyed or not, a chord typed for one of our commands gives its flips back.
    const bool givenBack = keys.isEmpty() || (!command.isEmpty() && !memosOwn && !fileCommand(command));
    if (givenBack) {
        QCOMPARE(e.app.mode, qint32(start));
        QVERIFY(!indicator->isHidden());
        QCOMPARE(indicator->image(), before);
    } else if (start == ModeDoubleView) {
        QCOMPARE(e.app.mode, qint32(ModeDoubleView));
        QVERIFY(indicator->isHidden());
    } else {
        qint32 expected = start;
        if (modifiers & Qt::ShiftModifier)
            expected = flipped(expected, 0); // Shift goes down first
        expected = flipped(expected, 1);
        QCOMPARE(e.app.mode, expected);
        QVERIFY(!indicator->isHidden());
        QCOMPARE(indicator->image(), pictures[expected]);
    }
}

// Undo a stroke with Ctrl+Z and draw it again the same way: the same walls, both legs of an L.
void TestAppKeys::strokeDrawnAgainAfterUndoIsTheSame()
{
    Editor e;
    e.trigger("mnu_new");
    const QList<QPoint> stroke = {{40, 48}, {56, 48}, {72, 48}, {88, 48}, {96, 58}, {96, 72}, {96, 88}};
    const auto draw = [&] {
        e.canvas(QEvent::MouseMove, stroke.first(), Qt::NoButton, Qt::NoButton);
        e.canvas(QEvent::MouseButtonPress, stroke.first(), Qt::LeftButton, Qt::LeftButton);
        for (const QPoint &p : stroke)
            e.canvas(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        e.canvas(QEvent::MouseButtonRelease, stroke.last(), Qt::LeftButton, Qt::NoButton);
    };
    const auto walls = [&] {
        const MapSlot &slot = e.table->current();
        return std::pair(QByteArray(reinterpret_cast<const char *>(&slot.levels[0].vWallGrid), sizeof slot.levels[0].vWallGrid),
                         QByteArray(reinterpret_cast<const char *>(&slot.levels[0].hWallGrid), sizeof slot.levels[0].hWallGrid));
    };
    const auto empty = walls();
    draw();
    const auto first = walls();
    QVERIFY(first.first != empty.first && first.second != empty.second); // both legs
    QTest::keyClick(e.canvasWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(walls() == empty);
    draw();
    QVERIFY(walls() == first);
    QCOMPARE(e.app.mode, qint32(ModeEdit));
}

QTEST_MAIN(TestAppKeys)
#include "test_app_keys.moc"
