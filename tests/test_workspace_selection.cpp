// The selection after undo and redo of an edit of a selected region, through the workspace
// without a window: a move, a paste, a delete and a cut each leave the selection on the cells
// the step names, on the level the step shows; under another tool there is none.
#include "editing/filltool.h"
#include "editing/pentool.h"
#include "editing/pointer.h"
#include "editing/selecttool.h"
#include "fakeeditor.h"
#include "workspacefixture.h"
#include "safety/writejobs.h"
#include "testsupport.h"
#include "workspace/workspace.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tess;
using namespace tess::testing;

Q_DECLARE_METATYPE(tess::CellRect)

namespace tess {
// Shown by QCOMPARE when a selection differs.
char *toString(const CellRect &r)
{
    return QTest::toString(QStringLiteral("{%1, %2, %3 x %4}").arg(r.col).arg(r.row).arg(r.cols).arg(r.rows));
}
} // namespace tess

namespace {

// Runs each job at once: the copies are none of these tests' business.
struct Maps : WorkspaceFixture<> {

    Maps()
    {
        workspace->newMap();
        // Something on every cell of level 0, so that a move changes cells wherever it goes.
        MapSlot &slot = table->current();
        for (int r = 0; r < slot.data.Tate; ++r)
            for (int c = 0; c < slot.data.Yoko; ++c)
                slot.levels[0].floorGrid[r][c] = quint8(1 + (r + c) % 15);
        workspace->chooseTool(SelectTool::Name);
    }

    // A cell's middle, as the canvas hands pointer positions on: pixels × 15.
    static double x(int col) { return (16 + 16 * col + 8) * 15.0; }
    static double y(int row) { return (16 + 16 * row + 8) * 15.0; }
    void drag(int col1, int row1, int col2, int row2)
    {
        workspace->canvasMoved(0, 0, x(col1), y(row1));
        workspace->canvasPressed(PointerLeft, 0, x(col1), y(row1));
        workspace->canvasMoved(PointerLeft, 0, x(col2), y(row2));
        workspace->canvasReleased(PointerLeft, 0, x(col2), y(row2));
    }
    QByteArray cells() const
    {
        QByteArray bytes;
        const MapSlot &slot = table->current();
        for (int r = 0; r < RowCapacity; ++r)
            for (int c = 0; c < ColCapacity; ++c)
                bytes += char(slot.levels[0].floorGrid[r][c]) + char(slot.levels[0].vWallGrid[r][c]) + char(slot.levels[0].hWallGrid[r][c]);
        return bytes;
    }
    CellRect selection() const { return workspace->tools().selection().value_or(CellRect{}); }
    int level() const { return table->current().data.NowFloor; }
};

} // namespace

class TestWorkspaceSelection : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoLeaveTheSelectionOnTheirCells_data();
    void undoAndRedoLeaveTheSelectionOnTheirCells();
    void aStepOfAnotherLevelSelectsThere();
    void otherToolsAndOtherStepsKeepTheirSelection();
};

void TestWorkspaceSelection::undoAndRedoLeaveTheSelectionOnTheirCells_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<CellRect>("undone"); // empty: no selection
    QTest::addColumn<CellRect>("redone");
    const CellRect selected{2, 3, 3, 2};
    QTest::newRow("move") << "move" << selected << CellRect{5, 4, 3, 2};
    // Dragged over the map's right edge: what stays on the map is selected.
    QTest::newRow("move partly off the map") << "move off" << selected << CellRect{18, 3, 2, 2};
    QTest::newRow("paste") << "paste" << CellRect{} << CellRect{6, 1, 3, 2};
    QTest::newRow("delete") << "delete" << selected << selected;
    QTest::newRow("cut") << "cut" << selected << selected;
}

void TestWorkspaceSelection::undoAndRedoLeaveTheSelectionOnTheirCells()
{
    QFETCH(QString, edit);
    QFETCH(CellRect, undone);
    QFETCH(CellRect, redone);
    Maps m;
    m.drag(2, 3, 4, 4); // selects columns 2-4 of rows 3-4
    QCOMPARE(m.selection(), (CellRect{2, 3, 3, 2}));
    if (edit == QLatin1String("move")) {
        m.drag(3, 3, 6, 4);
    } else if (edit == QLatin1String("move off")) {
        QCOMPARE(m.table->current().data.Yoko, quint8(20)); // of the shipped defaults
        m.drag(2, 3, 18, 3); // the region's first column goes to the map's last but one
    } else if (edit == QLatin1String("paste")) {
        const QByteArray text = m.workspace->copySelection();
        QVERIFY(m.workspace->paste(text, 6, 1));
        m.workspace->toolKey(Qt::Key_Return);
    } else if (edit == QLatin1String("delete")) {
        m.workspace->deleteSelection();
    } else {
        QVERIFY(!m.workspace->cutSelection().isEmpty());
    }
    QCOMPARE(m.selection(), redone);
    const QByteArray after = m.cells();
    m.workspace->undo();
    QCOMPARE(m.selection(), undone);
    m.workspace->redo();
    QCOMPARE(m.selection(), redone);
    QCOMPARE(m.cells(), after);
}

// Undone from another level, the step shows its own level and selects there.
void TestWorkspaceSelection::aStepOfAnotherLevelSelectsThere()
{
    Maps m;
    m.table->current().data.MaxFloor = 1;
    m.drag(1, 1, 2, 2);
    m.drag(1, 1, 5, 6);
    m.workspace->goToLevel(2);
    QCOMPARE(m.level(), 1);
    QCOMPARE(m.selection(), CellRect{});
    m.workspace->undo();
    QCOMPARE(m.level(), 0);
    QCOMPARE(m.selection(), (CellRect{1, 1, 2, 2}));
    m.workspace->goToLevel(2);
    m.workspace->redo();
    QCOMPARE(m.level(), 0);
    QCOMPARE(m.selection(), (CellRect{5, 6, 2, 2}));
}

// Under the pen a region step leaves no selection; a step of another kind leaves the
// selection as it was.
void TestWorkspaceSelection::otherToolsAndOtherStepsKeepTheirSelection()
{
    Maps m;
    m.drag(1, 1, 2, 2);
    m.drag(1, 1, 5, 6);
    m.workspace->chooseTool(PenTool::Name);
    FoundItem found;
    found.col = 7;
    found.row = 7;
    m.workspace->showFound(found);
    QCOMPARE(m.selection(), (CellRect{7, 7, 1, 1}));
    m.workspace->undo();
    QCOMPARE(m.selection(), CellRect{});

    m.workspace->chooseTool(FillTool::Name);
    m.app.selectedItem = 3;
    m.workspace->canvasPressed(PointerLeft, 0, Maps::x(9), Maps::y(9));
    m.workspace->canvasReleased(PointerLeft, 0, Maps::x(9), Maps::y(9));
    QCOMPARE(m.table->current().levels[0].floorGrid[9][9], quint8(3));
    m.workspace->chooseTool(SelectTool::Name);
    m.drag(0, 0, 1, 0);
    m.workspace->undo(); // the fill
    QVERIFY(m.table->current().levels[0].floorGrid[9][9] != 3);
    QCOMPARE(m.selection(), (CellRect{0, 0, 2, 1}));
}

QTEST_MAIN(TestWorkspaceSelection)
#include "test_workspace_selection.moc"
