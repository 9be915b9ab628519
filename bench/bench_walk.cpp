// The walk tool's step with the trail on beside the local redraw the pen makes for one click,
// on a 100 x 100 level drawn all over but for the empty row the cursor walks along: the
// entries of the cell it enters, their step written and redrawn, and the step recorded in
// the history, as the workspace does for one key. Ends with its "<figure> <ratio>" line.
#include "core/historycommands.h"
#include "core/maphistory.h"
#include "core/strokestep.h"
#include "display/canvasstyle.h"
#include "display/renderer.h"
#include "editing/walkcursor.h"

#include <QGuiApplication>
#include "drawnsheets.h"
#include "medianreporter.h"
#include "canvaswindow.h"
#include "quietwindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace tess;

namespace {

constexpr int Extent = 100;
constexpr int Row = 50;

struct Scene {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    CanvasWindow window{*table};
    DocumentContext ctx{*table, app, window};
    MapHistories histories;
    WalkCursor cursor{*table, app};

    Scene()
    {
        table->mapCount = 1;
        table->currentMap = 1;
        MapSlot &map = table->current();
        map.data.Tate = Extent;
        map.data.Yoko = Extent;
        for (int r = 0; r <= Extent; ++r) {
            for (int c = 0; c <= Extent; ++c) {
                const bool corridor = r == Row || (r == Row + 1 && c < Extent);
                if (r < Extent && c < Extent && r != Row)
                    map.levels[0].floorGrid[r][c] = quint8(1 + (r + c) % 15);
                if (r < Extent && r != Row)
                    map.levels[0].vWallGrid[r][c] = quint8(1 + (r + c) % 16);
                if (c < Extent && !corridor)
                    map.levels[0].hWallGrid[r][c] = quint8(1 + (r * 3 + c) % 16);
            }
        }
        app.mode = ModeEdit;
        window.DrawLevel();
        cursor.start(Extent / 2 - 1, Row);
        cursor.act({WalkAction::Turn, 1}); // facing east along the empty row
    }

    // One key: the step's entries made into one history step, written and redrawn.
    void step(const WalkAction &action)
    {
        std::unique_ptr<StrokeStep> stroke = StrokeStep::create(0, cursor.act(action));
        stroke->redo(ctx);
        recordStroke(histories, *table, std::move(stroke));
    }
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A step with the trail on into the empty cell ahead; undone and walked back untimed, so
// that every round draws the same cell afresh.
void walkStep(benchmark::State &state)
{
    Scene s;
    for (auto _ : state) {
        s.cursor.setTrail(true);
        const auto start = std::chrono::steady_clock::now();
        s.step({WalkAction::Step, 0});
        benchmark::DoNotOptimize(s.window.canvas.constBits());
        state.SetIterationTime(seconds(start));
        undoMapEdit(s.ctx, s.histories);
        s.cursor.setTrail(false);
        s.cursor.act({WalkAction::Step, 2});
    }
}

// The pen's redraw around one cell, at the same place.
void localRedraw(benchmark::State &state)
{
    Scene s;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.window.DrawAround(Extent / 2, Row);
        benchmark::DoNotOptimize(s.window.canvas.constBits());
        state.SetIterationTime(seconds(start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {{"walk_step", walkStep},
                                                                        {"local_redraw", localRedraw}};
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    std::printf("walk_step_vs_local_redraw %.3f\n", medianRatio(reporter.medians, "walk_step", "local_redraw"));
    return 0;
}
