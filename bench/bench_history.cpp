// The map history's costs beside their baselines on a 100 x 100 level with every floor set and
// every edge walled: undoing a 100-cell drag beside painting it, undoing a clear of the level
// beside a full redraw, and the heap the history holds per changed grid entry after a long
// random session. Ends with one "<figure> <ratio>" line per figure.
#include "core/historycommands.h"
#include "core/maphistory.h"
#include "core/smallblocks.h"
#include "display/canvasstyle.h"
#include "display/renderer.h"
#include "editing/pointer.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include "drawnsheets.h"
#include "medianreporter.h"
#include "canvaswindow.h"
#include "quietwindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tess;

namespace {

constexpr int Extent = 100;

struct Scene {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    CanvasWindow window{*table};
    DocumentContext ctx{*table, app, window};
    MapHistories histories;
    PointerPainter painter{*table, app};

    Scene()
    {
        table->mapCount = 1;
        table->currentMap = 1;
        MapSlot &map = table->current();
        map.data.Tate = Extent;
        map.data.Yoko = Extent;
        for (int r = 0; r <= Extent; ++r) {
            for (int c = 0; c <= Extent; ++c) {
                if (r < Extent && c < Extent)
                    map.levels[0].floorGrid[r][c] = quint8((r + c) % 16);
                if (r < Extent)
                    map.levels[0].vWallGrid[r][c] = quint8(1 + (r + c) % 16);
                if (c < Extent)
                    map.levels[0].hWallGrid[r][c] = quint8(1 + (r * 3 + c) % 16);
            }
        }
        app.mode = ModeEdit;
        window.DrawLevel();
    }

    // A left drag along row 50 through the centres of all 100 cells with one floor kind,
    // each step redrawn around its cell as the window does; the stroke becomes a step.
    void paintDrag(int kind)
    {
        app.selectedItem = qint16(kind);
        const double y = (MarginPx + 50 * CellPx + 8) * TwipsPerPixel;
        for (int c = 0; c < Extent; ++c) {
            const double x = (MarginPx + c * CellPx + 8) * TwipsPerPixel;
            const PointerEffects e = c == 0 ? painter.pressed(PointerLeft, 0, x, y) : painter.moved(PointerLeft, 0, x, y);
            if (e.redrawCell)
                window.DrawAround(e.drawCol, e.drawRow);
        }
        recordStroke(histories, *table, painter.released(PointerLeft, 0, 0, 0));
    }
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Painting the drag, then undoing it untimed so every round paints the same change.
void strokeDrag(benchmark::State &state)
{
    Scene s;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.paintDrag(15);
        state.SetIterationTime(seconds(start));
        undoMapEdit(s.ctx, s.histories);
    }
}

// Undoing the drag, then redoing it untimed.
void undoStroke(benchmark::State &state)
{
    Scene s;
    s.paintDrag(15);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        undoMapEdit(s.ctx, s.histories);
        state.SetIterationTime(seconds(start));
        redoMapEdit(s.ctx, s.histories);
    }
}

void fullRedraw(benchmark::State &state)
{
    Scene s;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.window.DrawLevel();
        benchmark::DoNotOptimize(s.window.canvas.constBits());
        state.SetIterationTime(seconds(start));
    }
}

// Undoing a clear of the whole level (its contents put back and the level redrawn), then
// clearing again untimed.
void undoClear(benchmark::State &state)
{
    Scene s;
    clearLevelCommand(s.ctx, s.histories);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        undoMapEdit(s.ctx, s.histories);
        state.SetIterationTime(seconds(start));
        redoMapEdit(s.ctx, s.histories);
    }
}

// A long random session on a 100 x 100 map: clicks (a quarter) and drags of 1 to 60 moves
// that paint and erase floors and walls, with and without the edge lock, and a clear of the
// level every clearEvery steps (0: none). A drag runs along a line, half a cell a move with a
// little jitter, as a hand paints a corridor; wander makes each move a random step instead,
// so that a drag stays on a few cells. The heap the history holds afterwards, per grid entry
// its steps changed: the heap's growth, with the small-block pool's blocks the steps took
// from what earlier sessions gave back (and less what is left idle of new pages).
double historyBytesPerCell(int clearEvery, bool wander)
{
    Scene s;
    QRandomGenerator random(14);
    const std::size_t heapBefore = mallinfo2().uordblks;
    const std::size_t idleBefore = smallblocks::idleBytes();
    qint64 changed = 0;
    const double span = (MarginPx + Extent * CellPx) * TwipsPerPixel;
    for (int step = 0; step < 6000; ++step) {
        if (clearEvery > 0 && step % clearEvery == clearEvery - 1) {
            qint64 set = 0;
            const MapSlot &slot = s.table->current();
            for (int r = 0; r <= Extent; ++r)
                for (int c = 0; c <= Extent; ++c)
                    set += (r < Extent && c < Extent && slot.levels[0].floorGrid[r][c]) + (r < Extent && slot.levels[0].vWallGrid[r][c])
                        + (c < Extent && slot.levels[0].hWallGrid[r][c]);
            changed += set;
            clearLevelCommand(s.ctx, s.histories);
            continue;
        }
        s.app.selectedItem = qint16(random.bounded(2) ? random.bounded(16) : 17 + random.bounded(16));
        s.app.mode = random.bounded(4) == 0 ? ModeEdgeLock : ModeEdit;
        const int button = random.bounded(4) == 0 ? PointerRight : PointerLeft;
        double x = random.bounded(span), y = random.bounded(span);
        const double dx = (int(random.bounded(3)) - 1) * CellTw / 2.0;
        const double dy = (dx == 0 ? (random.bounded(2) ? 1 : -1) : int(random.bounded(3)) - 1) * CellTw / 2.0;
        s.painter.pressed(button, 0, x, y);
        const int moves = random.bounded(4) == 0 ? 0 : 1 + int(random.bounded(60));
        for (int i = 0; i < moves; ++i) {
            if (wander) {
                x += random.bounded(241) - 120;
                y += random.bounded(241) - 120;
            } else {
                x += dx + random.bounded(61) - 30;
                y += dy + random.bounded(61) - 30;
            }
            s.painter.moved(button, 0, x, y);
        }
        std::unique_ptr<StrokeStep> stroke = s.painter.released(button, 0, x, y);
        if (stroke)
            changed += stroke->count();
        recordStroke(s.histories, *s.table, std::move(stroke));
    }
    const qint64 held = qint64(mallinfo2().uordblks) - qint64(heapBefore) + qint64(idleBefore)
        - qint64(smallblocks::idleBytes());
    const double perCell = changed > 0 ? double(held) / double(changed) : 0.0;
    std::printf("session (%s drags, clear every %d): %d steps, %lld changed entries, %lld heap bytes "
                "(%lld counted), %.3f bytes per entry\n",
                wander ? "wandering" : "line", clearEvery, s.histories.of(0)->count(),
                static_cast<long long>(changed), static_cast<long long>(held),
                static_cast<long long>(s.histories.bytes()), perCell);
    return perCell;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {
        {"stroke_drag", strokeDrag}, {"undo_stroke", undoStroke},
        {"full_redraw", fullRedraw}, {"undo_clear", undoClear}};
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    // Repetitions interleaved, so that a busy moment of the machine weighs on both sides.
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);

    // The figures are of strokes alone: clears keep a level in about a byte per entry and
    // would flatter them. Drags along lines and drags that wander over a few cells (where a
    // step's fixed cost weighs most) are both figures; the session with clears is shown.
    historyBytesPerCell(500, false);
    const double wandering = historyBytesPerCell(0, true);
    const double perCell = historyBytesPerCell(0, false);
    std::printf("undo_stroke_vs_stroke %.3f\n", medianRatio(reporter.medians, "undo_stroke", "stroke_drag"));
    std::printf("undo_clear_vs_full_redraw %.3f\n", medianRatio(reporter.medians, "undo_clear", "full_redraw"));
    std::printf("history_bytes_per_cell %.3f\n", perCell);
    std::printf("history_bytes_per_cell_wandering %.3f\n", wandering);
    return 0;
}
