// The view's commands through the workspace without a window: the double view, the mode
// indicator's toggles and the splitter bar each change the state the window shows only
// through the workspace, and tell it by a notice; a refused command tells nothing.
#include "core/constants.h"
#include "core/texts.h"
#include "editing/pointer.h"
#include "fakeeditor.h"
#include "workspacefixture.h"
#include "safety/writejobs.h"
#include "testsupport.h"
#include "workspace/workspace.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;
using namespace tess::testing;

namespace {

struct View : WorkspaceFixture<> {

    explicit View(bool withMap = true)
    {
        if (withMap)
            workspace->newMap();
        window.log.clear();
    }
};

} // namespace

class WorkspaceViewTest : public QObject {
    Q_OBJECT
private slots:
    void doubleViewWithoutMapIsRefused();
    void doubleViewTogglesAndTells();
    void modeToggles_data();
    void modeToggles();
    void modeSetIsTold();
    void splitterDrag_data();
    void splitterDrag();
    void palettePress_data();
    void palettePress();
};

void WorkspaceViewTest::doubleViewWithoutMapIsRefused()
{
    View v(false);
    QSignalSpy told(v.workspace.get(), &Workspace::doubleViewChanged);
    v.workspace->toggleDoubleView();
    QCOMPARE(v.window.log, QStringList{QStringLiteral("message:") + texts::noMapShown()});
    QCOMPARE(told.count(), 0);
    QVERIFY(!v.workspace->doubleView());
}

// The notice comes before SetView lays the view out, so that whatever the routine reads of
// the double view is already the new state; the second toggle turns it off again.
void WorkspaceViewTest::doubleViewTogglesAndTells()
{
    View v;
    connect(v.workspace.get(), &Workspace::doubleViewChanged, v.workspace.get(),
            [&](bool on) { v.window.log << QStringLiteral("told %1").arg(on); });
    v.workspace->toggleDoubleView();
    QVERIFY(v.workspace->doubleView());
    v.workspace->toggleDoubleView();
    QVERIFY(!v.workspace->doubleView());
    v.window.log.removeAll(QStringLiteral("store")); // the unsaved state, read after each command
    QCOMPARE(v.window.log, (QStringList{QStringLiteral("told 1"), QStringLiteral("SetView"), QStringLiteral("told 0"),
                                        QStringLiteral("SetView")}));
}

void WorkspaceViewTest::modeToggles_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("toggle");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("drawn"); // the indicator is drawn again
    QTest::newRow("edit, toggle 0") << int(ModeEdit) << 0 << int(ModeAltEdit) << true;
    QTest::newRow("edit, toggle 1") << int(ModeEdit) << 1 << int(ModeEdgeLock) << true;
    QTest::newRow("alt edit, toggle 0 again") << int(ModeAltEdit) << 0 << int(ModeEdit) << true;
    QTest::newRow("alt edit, toggle 1") << int(ModeAltEdit) << 1 << int(ModeEdgeLock) << true;
    QTest::newRow("no map: drawn, nothing to tell") << int(ModeNoMap) << 0 << int(ModeNoMap) << true;
    QTest::newRow("no such toggle") << int(ModeEdit) << 2 << int(ModeEdit) << false;
    QTest::newRow("below the toggles") << int(ModeEdit) << -1 << int(ModeEdit) << false;
}

void WorkspaceViewTest::modeToggles()
{
    QFETCH(int, start);
    QFETCH(int, toggle);
    QFETCH(int, end);
    QFETCH(bool, drawn);
    View v;
    v.app.mode = start;
    QSignalSpy told(v.workspace.get(), &Workspace::modeChanged);
    v.workspace->flipModeToggle(toggle);
    QCOMPARE(int(v.app.mode), end);
    QCOMPARE(v.window.log, drawn ? QStringList{QStringLiteral("DrawModeIndicator")} : QStringList{});
    QCOMPARE(told.count(), end != start ? 1 : 0);
    if (end != start)
        QCOMPARE(told.at(0).at(0).toInt(), end);
}

// A chord of our own gives back what its key-down flipped: the window hears of it as of the
// flip, and nothing is drawn by the workspace (the window puts its own picture back). The
// mode set as it stands tells nothing.
void WorkspaceViewTest::modeSetIsTold()
{
    View v;
    v.app.mode = ModeEdit;
    QSignalSpy told(v.workspace.get(), &Workspace::modeChanged);
    v.workspace->flipModeToggle(1);
    v.workspace->setMode(ModeEdit);
    QCOMPARE(int(v.app.mode), int(ModeEdit));
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.at(1).at(0).toInt(), int(ModeEdit));
    v.workspace->setMode(ModeEdit);
    QCOMPARE(told.count(), 2);
    QCOMPARE(v.window.log, QStringList{QStringLiteral("DrawModeIndicator")});
}

// A drag of the splitter bar from y 3000: the pane grows by what the bar rose. At the lowest
// height the pane keeps it without the panes following, and a height past what the settings
// file holds keeps the pane as it was; neither is told.
void WorkspaceViewTest::splitterDrag_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<double>("toY");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("moved");
    QTest::newRow("up") << 2000 << 1500.0 << 3500 << true;
    QTest::newRow("down") << 2000 << 3600.0 << 1400 << true;
    QTest::newRow("down to the lowest") << 2000 << 4000.0 << int(MinPaneHeight) << false;
    QTest::newRow("past the lowest") << 2000 << 9000.0 << int(MinPaneHeight) << false;
    QTest::newRow("past a file's number") << 30000 << -10000.0 << 30000 << false;
}

void WorkspaceViewTest::splitterDrag()
{
    QFETCH(int, pane);
    QFETCH(double, toY);
    QFETCH(int, after);
    QFETCH(bool, moved);
    View v;
    v.app.memoPaneHeight = qint16(pane);
    QSignalSpy told(v.workspace.get(), &Workspace::memoPaneMoved);
    v.workspace->splitterPressed(3000);
    v.workspace->splitterMoved(toY);
    QCOMPARE(int(v.app.memoPaneHeight), after);
    QCOMPARE(told.count(), moved ? 1 : 0);
}

// A press on the palette panel, in its cells of 240 twips: the left button on a kind's tile
// chooses it and has the palette drawn again; a press on an empty cell below row 0 draws it
// again choosing nothing; row 0, another button or no map shown do nothing.
void WorkspaceViewTest::palettePress_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("floor kind 2") << int(ModeEdit) << int(PointerLeft) << 0 << 3 << 2 << true;
    QTest::newRow("wall kind 2") << int(ModeEdgeLock) << int(PointerLeft) << 1 << 2 << 2 + WallItemOffset << true;
    QTest::newRow("row 0") << int(ModeEdit) << int(PointerLeft) << 0 << 0 << 17 << false;
    QTest::newRow("right button") << int(ModeEdit) << int(PointerRight) << 0 << 3 << 17 << false;
    QTest::newRow("no map shown") << int(ModeNoMap) << int(PointerLeft) << 0 << 3 << 17 << false;
}

void WorkspaceViewTest::palettePress()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, chosen);
    QFETCH(bool, drawn);
    View v;
    v.app.mode = mode;
    v.app.floorKinds = KindsOffered;
    v.app.wallKinds = KindsOffered;
    v.app.selectedItem = 17;
    v.workspace->palettePressed(button, col * CellTw + CellTw / 2, row * CellTw + CellTw / 2);
    QCOMPARE(int(v.app.selectedItem), chosen);
    v.window.log.removeAll(QStringLiteral("store"));
    QCOMPARE(v.window.log, drawn ? QStringList{QStringLiteral("SetPalet")} : QStringList{});
}

QTEST_MAIN(WorkspaceViewTest)
#include "test_workspace_view.moc"
