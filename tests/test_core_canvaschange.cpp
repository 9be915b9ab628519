// An edit that gathers what it changed on the canvas calls none of the window's drawing
// routines itself; redrawing the gathered change afterwards calls the very routines, in the
// very order, that the edit would have called at once.
#include "core/canvaschange.h"
#include "core/gridentry.h"
#include "core/strokestep.h"
#include "fakeeditor.h"

#include <QTest>

using namespace tess;

namespace {

struct DrawLog : testing::FakeEditor {
    using FakeEditor::FakeEditor;
    void DrawAround(int col, int row) override { log << QStringLiteral("DrawAround(%1,%2)").arg(col).arg(row); }
};

// A stroke that writes kind 3 into the floors of the first `cells` cells, row by row.
std::unique_ptr<StrokeStep> floorStroke(int cells, int cols)
{
    std::vector<quint32> entries;
    for (int i = 0; i < cells; ++i)
        entries.push_back(StrokeStep::pack(entryPlace(GridKind::Floor, i / cols, i % cols), 0, 3));
    return StrokeStep::create(0, entries);
}

} // namespace

class CanvasChangeTest : public QObject {
    Q_OBJECT

private slots:
    void gatheredAsDrawnAtOnce_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QStringList>("redraws");
        QTest::newRow("a few cells") << int(ModeEdit) << 2 << QStringList{"DrawAround(0,0)", "DrawAround(1,0)"};
        QTest::newRow("a large share of the map") << int(ModeEdit) << 300 << QStringList{"DrawLevel"};
        QTest::newRow("the double view") << int(ModeDoubleView) << 1 << QStringList{"DrawLevel", "SetView"};
    }
    void gatheredAsDrawnAtOnce()
    {
        QFETCH(int, mode);
        QFETCH(int, cells);
        QFETCH(QStringList, redraws);
        constexpr int Side = 40;
        auto table = MapTable::create();
        table->mapCount = 1;
        table->currentMap = 1;
        table->current().data.Tate = Side;
        table->current().data.Yoko = Side;
        AppState app;
        app.mode = mode;
        DrawLog window(*table);
        const auto step = floorStroke(cells, Side);

        DocumentContext atOnce{*table, app, window};
        step->redo(atOnce);
        QCOMPARE(window.log, redraws);
        step->undo(atOnce);
        window.log.clear();

        CanvasChange change;
        DocumentContext gathering{*table, app, window, nullptr, &change};
        step->redo(gathering);
        QCOMPARE(window.log, QStringList{});
        QCOMPARE(entryAt(table->current(), 0, entryPlace(GridKind::Floor, 0, 0)), quint8(3));
        redrawChange(window, change);
        QCOMPARE(window.log, redraws);
    }

    // Two edits in one command: a whole level redrawn takes in the cells before and after it.
    void wholeLevelTakesInCells()
    {
        CanvasChange change;
        change.addCells({1, 2});
        change.addLevel(false);
        change.addCells({3});
        QVERIFY(change.cells.empty());
        auto table = MapTable::create();
        DrawLog window(*table);
        redrawChange(window, change);
        QCOMPARE(window.log, QStringList{"DrawLevel"});
        QVERIFY(!change.empty());
        QVERIFY(CanvasChange{}.empty());
    }
};

QTEST_MAIN(CanvasChangeTest)
#include "test_core_canvaschange.moc"
