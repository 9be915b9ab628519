// The double-view command as the user gives it: the menu toggle on a 100 x 100 level with
// every edge walled, until the window has repainted, beside the 2x enlargement of the same
// canvas alone. Ends with one "<figure> <ratio>" line.
#include "app/mainwindow.h"
#include "app/writerthread.h"
#include "files/places.h"
#include "workspace/workspace.h"
#include "core/constants.h"
#include "core/mapstore.h"
#include "core/routines.h"
#include "display/enlarge.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include "medianreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tess;

namespace {

constexpr int Extent = 100;

struct Editor {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    WriterThread writer;
    Workspace workspace{*table, app, placesOf(QStringLiteral(TESSAREL_BIN_DIR)), writer};
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(workspace);

    Editor()
    {
        MapTable &t = *table;
        t.mapCount = 1;
        t.currentMap = 1;
        MapSlot &slot = t.mapSlots[0];
        slot.data.Tate = Extent;
        slot.data.Yoko = Extent;
        slot.data.FloorFileName = QStringLiteral("standard.bmp");
        slot.data.WallFileName = QStringLiteral("standard.bmp");
        for (int r = 0; r <= Extent; ++r)
            for (int c = 0; c <= Extent; ++c) {
                if (r < Extent && c < Extent)
                    slot.levels[0].floorGrid[r][c] = quint8((r + c) % 16);
                if (r < Extent)
                    slot.levels[0].vWallGrid[r][c] = quint8(1 + (r * 3 + c) % 15);
                if (c < Extent)
                    slot.levels[0].hWallGrid[r][c] = quint8(1 + (r + c * 5) % 15);
            }
        EditorRoutines &routines = *window;
        routines.InitSetting();
        routines.SetPosition();
        routines.SetPalet();
        routines.addMapTab(QStringLiteral("NEW"));
        app.mode = ModeEdit;
        routines.DrawLevel();
        QApplication::processEvents();
    }

    QAction *doubleView() const { return window->findChild<QAction *>(QStringLiteral("ViewDouble")); }
};

std::unique_ptr<Editor> theEditor; // made after the application object, gone before it

Editor &editor() { return *theEditor; }

void toggleDouble(benchmark::State &state)
{
    Editor &e = editor();
    for (auto _ : state) {
        e.doubleView()->trigger();
        QApplication::processEvents(); // the repaint the user waits for
        state.PauseTiming();
        e.doubleView()->trigger(); // back to the normal view, not measured
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The baseline: the enlargement alone, in place on a doubled canvas holding the level.
void enlargeAlone(benchmark::State &state)
{
    const QImage &normal = editor().window->canvasImage();
    QImage doubled(2 * normal.width(), 2 * normal.height(), QImage::Format_RGB32);
    doubled.fill(0);
    QPainter(&doubled).drawImage(0, 0, normal);
    for (auto _ : state) {
        enlarge2x(doubled);
        benchmark::DoNotOptimize(doubled.constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    theEditor = std::make_unique<Editor>();
    benchmark::RegisterBenchmark("toggle_double", toggleDouble)
        ->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("enlarge_alone", enlargeAlone)
        ->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    std::printf("toggle_double_vs_enlarge %.3f\n", medianRatio(reporter.medians, "toggle_double", "enlarge_alone"));
    theEditor.reset();
    return 0;
}
