// The tools' hot paths beside a full redraw of a 100 x 100 level: a fill of the whole open
// level as the workspace makes it (its entries, its step redone with the step's own repaint
// and kept in the history) and the placing of a 100 x 100 region (its entries, its step and
// a full redraw); moving a 10 x 10 paste preview by one cell (the part of the screen it leaves and
// enters painted again); and the history bytes per changed entry of a paste.
#include "core/gridentry.h"
#include "core/historycommands.h"
#include "core/maphistory.h"
#include "core/strokestep.h"
#include "display/regionoverlay.h"
#include "display/renderer.h"
#include "editing/fill.h"

#include <QGuiApplication>
#include <QPainter>
#include "canvaswindow.h"
#include "drawnsheets.h"
#include "medianreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace tess;

namespace {

constexpr int Extent = 100;

struct Scene {
    std::unique_ptr<MapSlot> map = std::make_unique<MapSlot>();
    TileSheets sheets = drawSheets();
    CanvasStyle style = canvasStyleFromPalette(QPalette());
    QImage canvas{2 * MarginPx + Extent * CellPx, 2 * MarginPx + Extent * CellPx, QImage::Format_RGB32};
    QImage screen{canvas.size(), QImage::Format_RGB32}; // where the widget paints the canvas
    Region patterned = Region::sized(Extent, Extent);
    Region other = Region::sized(Extent, Extent);

    Scene()
    {
        map->data.Tate = Extent;
        map->data.Yoko = Extent;
        for (int r = 0; r <= Extent; ++r)
            for (int c = 0; c <= Extent; ++c) {
                if (r < Extent && c < Extent) {
                    patterned.floor(r, c) = quint8(1 + (r + c) % 15);
                    other.floor(r, c) = quint8(1 + (r * 7 + c) % 15);
                }
                if (r < Extent) {
                    patterned.vWall(r, c) = quint8(1 + (r * 3 + c) % 15);
                    other.vWall(r, c) = quint8(1 + (r + c * 3) % 15);
                }
                if (c < Extent) {
                    patterned.hWall(r, c) = quint8(1 + (r + c * 5) % 15);
                    other.hWall(r, c) = quint8(1 + (r * 5 + c) % 15);
                }
            }
        paintLevel(canvas, sheets, *map, 0, style);
    }

    // What the workspace does with an edit's entries: one step, written, repainted (a large
    // area as one full redraw).
    void apply(const std::vector<quint32> &entries)
    {
        std::unique_ptr<StrokeStep> step = StrokeStep::create(0, entries);
        for (int i = 0; i < step->count(); ++i)
            entryAt(*map, 0, quint16(step->entry(i) & 0xFFFF)) = quint8(step->entry(i) >> 24);
        paintLevel(canvas, sheets, *map, 0, style);
        benchmark::DoNotOptimize(step.get());
    }
};

// Each benchmark edits a map of its own, so that the order they run in changes nothing.
// A walled level: every floor set and every edge walled, as the pastes leave it.
Scene &walledScene()
{
    static Scene instance;
    static const bool pasted = [] {
        instance.apply(pasteEntries(*instance.map, 0, instance.patterned, 0, 0));
        return true;
    }();
    Q_UNUSED(pasted);
    return instance;
}

Scene &scene()
{
    static Scene instance;
    return instance;
}

Scene &openScene()
{
    static Scene instance; // every entry 0, as a fill leaves it but for its floor kind
    return instance;
}

void fullRedraw(benchmark::State &state)
{
    Scene &s = walledScene();
    for (auto _ : state) {
        paintLevel(s.canvas, s.sheets, *s.map, 0, s.style);
        benchmark::DoNotOptimize(s.canvas.constBits());
        benchmark::ClobberMemory();
    }
}

// The redraw of the open level a fill works on.
void fullRedrawOpen(benchmark::State &state)
{
    Scene &s = openScene();
    for (auto _ : state) {
        paintLevel(s.canvas, s.sheets, *s.map, 0, s.style);
        benchmark::DoNotOptimize(s.canvas.constBits());
        benchmark::ClobberMemory();
    }
}

// One open map in the table, shown in a stand-in window whose full redraw draws the canvas.
struct OpenMap {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    CanvasWindow window{*table};
    DocumentContext ctx{*table, app, window};
    MapHistories histories;

    OpenMap()
    {
        table->mapCount = 1;
        table->currentMap = 1;
        table->current().data.Tate = Extent;
        table->current().data.Yoko = Extent;
        app.mode = ModeEdit;
        window.DrawLevel();
    }
};

// What a click of the fill tool costs: the entries, the step, its redo (writing the entries
// and repainting what they changed: here the whole level) and the history keeping it.
void fill(benchmark::State &state)
{
    static OpenMap m;
    quint8 kind = 1;
    for (auto _ : state) {
        std::unique_ptr<StrokeStep> step = StrokeStep::create(0, floorFillEntries(m.table->current(), 0, 50, 50, kind));
        step->redo(m.ctx);
        recordStroke(m.histories, *m.table, std::move(step));
        kind = kind == 1 ? 2 : 1; // every cell changes each time
        benchmark::DoNotOptimize(m.window.canvas.constBits());
        benchmark::ClobberMemory();
    }
}

void paste(benchmark::State &state)
{
    static Scene s;
    bool first = true;
    for (auto _ : state) {
        s.apply(pasteEntries(*s.map, 0, first ? s.patterned : s.other, 0, 0));
        first = !first;
        benchmark::ClobberMemory();
    }
}

// One move of a 10 x 10 preview: the widget paints the part of the canvas it left and
// entered, with the preview over it.
void previewMove(benchmark::State &state)
{
    Scene &s = walledScene();
    const Region region = copyRegion(*s.map, 0, CellRect{10, 10, 10, 10});
    const QImage picture = regionPreviewPicture(
        s.sheets.floor, PreviewCells{0, 0, 10, 10, region.floors, region.vWalls, region.hWalls});
    int col = 40;
    int step = 1;
    for (auto _ : state) {
        const QRect before = cellsPixels(col, 40, 10, 10).adjusted(-2, -2, 2, 2);
        col += step;
        step = -step;
        const QRect after = cellsPixels(col, 40, 10, 10).adjusted(-2, -2, 2, 2);
        const QRect dirty = before | after;
        QPainter painter(&s.screen);
        painter.setClipRect(dirty);
        painter.drawImage(dirty.topLeft(), s.canvas, dirty);
        paintPreviewPicture(painter, picture, col, 40);
        painter.end();
        benchmark::DoNotOptimize(s.screen.constBits());
        benchmark::ClobberMemory();
    }
}

double pasteStepBytesPerEntry()
{
    Scene &s = scene();
    s.apply(pasteEntries(*s.map, 0, s.other, 0, 0));
    const std::vector<quint32> entries = pasteEntries(*s.map, 0, s.patterned, 0, 0);
    const qsizetype bytes = StrokeStep::create(0, entries)->bytes() + MapHistory::SlotBytes;
    return double(bytes) / double(entries.size());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {
        {"full_redraw", fullRedraw}, {"full_redraw_open", fullRedrawOpen}, {"fill", fill}, {"paste", paste}, {"preview_move", previewMove}};
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);

    // The fill beside the redraw of the open level it ends in (a walled level draws slower).
    std::printf("fill_vs_full_redraw %.3f\n", medianRatio(reporter.medians, "fill", "full_redraw_open"));
    std::printf("paste_vs_full_redraw %.3f\n", medianRatio(reporter.medians, "paste", "full_redraw"));
    std::printf("paste_preview_move_vs_full_redraw %.4f\n",
                medianRatio(reporter.medians, "preview_move", "full_redraw"));
    std::printf("region_step_bytes_per_entry %.3f\n", pasteStepBytesPerEntry());
    return 0;
}
