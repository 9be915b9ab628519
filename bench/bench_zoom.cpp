// The zoomed view's drawing beside its baselines: a full 1600 x 1000 viewport at 400 % drawn
// from the 100 % canvas of a 100 x 100 level, beside filling the same pixels; a 100-cell pen
// stroke at 300 % with the repaint of each touched part, beside the same stroke at 100 %.
// Ends with one "<figure> <ratio>" line per figure.
#include "display/renderer.h"
#include "display/zoomdraw.h"

#include <QGuiApplication>
#include <QPainter>
#include "drawnsheets.h"
#include "medianreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

using namespace tess;

namespace {

constexpr int Extent = 100;
const QSize Viewport(1600, 1000);

struct Scene {
    std::unique_ptr<MapSlot> map = std::make_unique<MapSlot>();
    TileSheets sheets = drawSheets();
    CanvasStyle style = canvasStyleFromPalette(QPalette());
    QImage canvas{2 * MarginPx + Extent * CellPx, 2 * MarginPx + Extent * CellPx, QImage::Format_RGB32};
    QImage screen{Viewport, QImage::Format_RGB32}; // what the window's backing store would be
    QImage zoomed; // the canvas's reused picture of the part on screen

    Scene()
    {
        map->data.Tate = Extent;
        map->data.Yoko = Extent;
        for (int r = 0; r <= Extent; ++r)
            for (int c = 0; c <= Extent; ++c) {
                if (r < Extent && c < Extent)
                    map->levels[0].floorGrid[r][c] = quint8((r + c) % 16);
                if (r < Extent)
                    map->levels[0].vWallGrid[r][c] = quint8(1 + (r * 3 + c) % 16);
                if (c < Extent)
                    map->levels[0].hWallGrid[r][c] = quint8(1 + (r + c * 5) % 16);
            }
        paintLevel(canvas, sheets, *map, 0, style);
    }
};

Scene &scene()
{
    static Scene instance;
    return instance;
}

void zoomView(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state) {
        drawZoomed(s.canvas, 400, QPoint(1200, 1500), s.zoomed, Viewport, s.style.background);
        benchmark::DoNotOptimize(s.zoomed.constBits());
        benchmark::ClobberMemory();
    }
}

void viewportFill(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state) {
        s.screen.fill(s.style.background);
        benchmark::DoNotOptimize(s.screen.constBits());
        benchmark::ClobberMemory();
    }
}

// A stroke along row 50, each cell repainted on screen as the canvas widget does it: at 100 %
// the touched part copied, zoomed the part drawn at the zoom and then copied.
void strokeAt(benchmark::State &state, int percent)
{
    Scene &s = scene();
    // The screen's corner on the zoomed canvas, row 50 in view at both zooms.
    const QPoint scroll(0, percent * 4 + (percent == 100 ? 0 : 800));
    for (auto _ : state) {
        for (int c = 0; c < Extent; ++c) {
            s.map->levels[0].floorGrid[50][c] = quint8((s.map->levels[0].floorGrid[50][c] + 1) % 16);
            const QRect touched = paintAround(s.canvas, s.sheets, *s.map, 0, c, 50, s.style);
            const QRect shown(touched.topLeft() * percent / 100, touched.size() * percent / 100);
            const QRect onScreen = shown.translated(-scroll).intersected(QRect(QPoint(0, 0), Viewport));
            if (onScreen.isEmpty())
                continue;
            QPainter p(&s.screen);
            if (percent == 100) {
                p.drawImage(onScreen.topLeft(), s.canvas, onScreen.translated(scroll));
            } else {
                drawZoomed(s.canvas, percent, onScreen.topLeft() + scroll, s.zoomed, onScreen.size(),
                           s.style.background);
                p.drawImage(onScreen.topLeft(), s.zoomed, QRect(QPoint(0, 0), onScreen.size()));
            }
        }
        benchmark::DoNotOptimize(s.screen.constBits());
        benchmark::ClobberMemory();
    }
}

void zoomStroke(benchmark::State &state) { strokeAt(state, 300); }
void plainStroke(benchmark::State &state) { strokeAt(state, 100); }

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {
        {"zoom_view", zoomView}, {"viewport_fill", viewportFill}, {"zoom_stroke", zoomStroke},
        {"stroke", plainStroke}};
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);

    std::printf("zoom_view_vs_viewport_fill %.3f\n", medianRatio(reporter.medians, "zoom_view", "viewport_fill"));
    std::printf("zoom_stroke_vs_stroke %.3f\n", medianRatio(reporter.medians, "zoom_stroke", "stroke"));
    return 0;
}
