// The level commands and the adjacent levels shown faintly, beside a full redraw of a
// 100 x 100 level of a 100-level map with every floor set and every edge walled: inserting a
// level and showing it; a full redraw with both adjacent levels shown; a 100-cell pen stroke
// with them shown beside one without (each step's redraw and its part of the screen, the
// faint picture laid over it); and a redraw of another level, whose faint picture is built anew. Ends with one "<figure> <ratio>" line per figure.
#include "core/historycommands.h"
#include "display/canvasstyle.h"
#include "display/ghostlevel.h"
#include "display/renderer.h"
#include "editing/levelcommands.h"
#include "editing/pointer.h"

#include <QGuiApplication>
#include <QPainter>
#include "drawnsheets.h"
#include "medianreporter.h"
#include "quietwindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace tess;

namespace {

constexpr int Extent = 100;
constexpr int Levels = 100;

double seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The main window's drawing routines over one canvas and its screen; with ghosts on, each
// full redraw rebuilds the faint picture and each screen update lays it over.
class CanvasWindow : public QuietWindow {
public:
    explicit CanvasWindow(MapTable &table) : m_table(table) {}

    TileSheets sheets = drawSheets();
    CanvasStyle style = canvasStyleFromPalette(QPalette());
    QImage canvas{2 * MarginPx + Extent * CellPx, 2 * MarginPx + Extent * CellPx, QImage::Format_RGB32};
    QImage screen{canvas.size(), QImage::Format_RGB32};
    GhostPicture ghost;
    bool ghosts = false;

    void DrawLevel() override
    {
        const MapSlot &slot = m_table.current();
        paintLevel(canvas, sheets, slot, slot.data.NowFloor, style);
        if (ghosts)
            ghost.update(slot, GhostChoice{true, true});
    }
    void DrawAround(int col, int row) override
    {
        const MapSlot &slot = m_table.current();
        show(paintAround(canvas, sheets, slot, slot.data.NowFloor, col, row, style));
    }
    // What the canvas widget paints of a dirty part: the picture, then the overlay.
    void show(const QRect &dirty)
    {
        QPainter p(&screen);
        p.drawImage(dirty.topLeft(), canvas, dirty);
        if (ghosts && !ghost.picture().isNull())
            p.drawImage(dirty.topLeft(), ghost.picture(), dirty);
    }
private:
    MapTable &m_table;
};

struct Scene {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    CanvasWindow window{*table};
    DocumentContext ctx{*table, app, window};
    MapHistories histories;
    PointerPainter painter{*table, app};

    explicit Scene(bool ghosts = false)
    {
        table->mapCount = 1;
        table->currentMap = 1;
        MapSlot &map = table->current();
        map.data.Tate = Extent;
        map.data.Yoko = Extent;
        map.data.MaxFloor = Levels - 1;
        map.data.NowFloor = Levels / 2;
        for (int level = 0; level < Levels; ++level) {
            for (int r = 0; r <= Extent; ++r) {
                for (int c = 0; c <= Extent; ++c) {
                    if (r < Extent && c < Extent)
                        map.levels[level].floorGrid[r][c] = quint8((r + c + level) % 16);
                    if (r < Extent)
                        map.levels[level].vWallGrid[r][c] = quint8(1 + (r + c + level) % 16);
                    if (c < Extent)
                        map.levels[level].hWallGrid[r][c] = quint8(1 + (r * 3 + c + level) % 16);
                }
            }
        }
        app.mode = ModeEdit;
        window.ghosts = ghosts;
        window.DrawLevel();
    }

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

void timedRedraw(benchmark::State &state, bool ghosts)
{
    Scene s(ghosts);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.window.DrawLevel();
        benchmark::DoNotOptimize(s.window.canvas.constBits());
        state.SetIterationTime(seconds(start));
    }
}

void fullRedraw(benchmark::State &state) { timedRedraw(state, false); }

// A full redraw that shows another level, so that the faint picture is built afresh.
void ghostSwitch(benchmark::State &state)
{
    Scene s(true);
    for (auto _ : state) {
        s.table->current().data.NowFloor ^= 1;
        const auto start = std::chrono::steady_clock::now();
        s.window.DrawLevel();
        benchmark::DoNotOptimize(s.window.canvas.constBits());
        state.SetIterationTime(seconds(start));
    }
}
void ghostRedraw(benchmark::State &state) { timedRedraw(state, true); }

// Inserting a level at the shown one and showing it; undone untimed, so the map keeps its
// hundred levels.
void levelInsert(benchmark::State &state)
{
    Scene s;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        insertLevelCommand(s.ctx, s.histories);
        benchmark::DoNotOptimize(s.window.canvas.constBits());
        state.SetIterationTime(seconds(start));
        undoMapEdit(s.ctx, s.histories);
    }
}

void timedStroke(benchmark::State &state, bool ghosts)
{
    Scene s(ghosts);
    int kind = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.paintDrag(kind);
        state.SetIterationTime(seconds(start));
        kind = kind % 15 + 1;
    }
}

void stroke(benchmark::State &state) { timedStroke(state, false); }
void ghostStroke(benchmark::State &state) { timedStroke(state, true); }

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {
        {"full_redraw", fullRedraw}, {"level_insert", levelInsert}, {"ghost_redraw", ghostRedraw},
        {"ghost_switch", ghostSwitch},
        {"stroke", stroke}, {"ghost_stroke", ghostStroke}};
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    std::printf("level_insert_vs_full_redraw %.3f\n", medianRatio(reporter.medians, "level_insert", "full_redraw"));
    std::printf("ghost_redraw_vs_full_redraw %.3f\n", medianRatio(reporter.medians, "ghost_redraw", "full_redraw"));
    std::printf("ghost_switch_vs_full_redraw %.3f\n", medianRatio(reporter.medians, "ghost_switch", "full_redraw"));
    std::printf("ghost_stroke_vs_stroke %.3f\n", medianRatio(reporter.medians, "ghost_stroke", "stroke"));
    return 0;
}
