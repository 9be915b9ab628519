// The map canvas's hot paths beside their baselines: a full redraw of a 100 x 100 level with
// every floor set and every edge walled (canvas 1632 x 1632), one stroke in its middle, and
// the double view's enlargement. Ends with one "<figure> <ratio>" line per figure.
#include "display/labelglyphs.h"
#include "display/renderer.h"
#include "display/enlarge.h"

#include <QGuiApplication>
#include <QPainter>
#include "drawnsheets.h"
#include "medianreporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tess;

namespace {

constexpr int Extent = 100;

struct Scene {
    std::unique_ptr<MapSlot> map = std::make_unique<MapSlot>();
    TileSheets sheets = drawSheets();
    CanvasStyle style = canvasStyleFromPalette(QPalette());
    QImage canvas{2 * MarginPx + Extent * CellPx, 2 * MarginPx + Extent * CellPx,
                  QImage::Format_RGB32};

    Scene()
    {
        map->data.Tate = Extent;
        map->data.Yoko = Extent;
        for (int r = 0; r <= Extent; ++r) {
            for (int c = 0; c <= Extent; ++c) {
                if (r < Extent && c < Extent)
                    map->levels[0].floorGrid[r][c] = quint8((r + c) % 16);
                if (r < Extent)
                    map->levels[0].vWallGrid[r][c] = quint8(1 + (r * 3 + c) % 16);
                if (c < Extent)
                    map->levels[0].hWallGrid[r][c] = quint8(1 + (r + c * 5) % 16);
            }
        }
    }
};

Scene &scene()
{
    static Scene instance; // built once, after the application object exists
    return instance;
}

void fullRedraw(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state) {
        paintLevel(s.canvas, s.sheets, *s.map, 0, s.style);
        benchmark::DoNotOptimize(s.canvas.constBits());
        benchmark::ClobberMemory();
    }
}

// The baseline of the full redraw: one fill of the canvas and one copy of it.
void fillAndCopy(benchmark::State &state)
{
    Scene &s = scene();
    std::vector<uchar> copy(size_t(s.canvas.sizeInBytes()));
    for (auto _ : state) {
        s.canvas.fill(s.style.background);
        std::memcpy(copy.data(), s.canvas.constBits(), copy.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// The walls as a painter would take them: each tile premultiplied, opaque where its mask is
// white and clear around, so that one SourceOver draw puts it on the floor. Vertical walls in
// the top row, horizontal ones below.
QImage premultipliedWalls(const QImage &sheet)
{
    QImage walls(sheet.width(), 2 * CellPx, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2 * CellPx; ++y)
        for (int x = 0; x < sheet.width(); ++x)
            walls.setPixel(x, y, (sheet.pixel(x, 2 * CellPx + y) & 0xFFFFFF) ? (sheet.pixel(x, y) | 0xFF000000) : 0);
    return walls;
}

// The row and column labels drawn once into a clear picture of the canvas's size: a painter
// peer would keep them, since they change only with the map's size.
QImage labelsPicture(const Scene &s)
{
    QImage labels(s.canvas.size(), QImage::Format_ARGB32_Premultiplied);
    labels.fill(Qt::transparent);
    QPainter p(&labels);
    p.setFont(s.style.font);
    p.setPen(QColor::fromRgb(s.style.text));
    const int ascent = QFontMetrics(s.style.font).ascent();
    for (int c = 0; c < Extent; ++c)
        p.drawText(MarginPx + c * CellPx + 3, 3 + ascent, labelText(c));
    for (int r = 0; r < Extent; ++r)
        p.drawText(3, MarginPx + r * CellPx + 3 + ascent, labelText(r));
    return labels;
}

// The same drawing as a fair QPainter peer does it: one painter call per tile, the walls
// premultiplied and drawn over, the labels kept from an earlier drawing.
void painterRedraw(benchmark::State &state)
{
    Scene &s = scene();
    const QRect tile(0, 0, CellPx, CellPx);
    const QImage walls = premultipliedWalls(s.sheets.wall);
    const QImage labels = labelsPicture(s);
    for (auto _ : state) {
        QPainter p(&s.canvas);
        p.fillRect(s.canvas.rect(), QColor::fromRgb(s.style.background));
        p.drawImage(0, 0, labels);
        for (int c = 0; c < Extent; ++c)
            for (int r = 0; r < Extent; ++r)
                p.drawImage(QPoint(MarginPx + c * CellPx, MarginPx + r * CellPx), s.sheets.floor,
                            tile.translated(s.map->levels[0].floorGrid[r][c] * CellPx, 0));
        for (int c = 0; c <= Extent; ++c) {
            for (int r = 0; r <= Extent; ++r) {
                if (c < Extent && s.map->levels[0].hWallGrid[r][c])
                    p.drawImage(QPoint(MarginPx + c * CellPx, MarginPx + r * CellPx - 8), walls,
                                tile.translated(s.map->levels[0].hWallGrid[r][c] * CellPx, CellPx));
                if (r < Extent && s.map->levels[0].vWallGrid[r][c])
                    p.drawImage(QPoint(MarginPx + c * CellPx - 8, MarginPx + r * CellPx), walls,
                                tile.translated(s.map->levels[0].vWallGrid[r][c] * CellPx, 0));
            }
        }
        p.end();
        benchmark::DoNotOptimize(s.canvas.constBits());
        benchmark::ClobberMemory();
    }
}

void stroke(benchmark::State &state)
{
    Scene &s = scene();
    paintLevel(s.canvas, s.sheets, *s.map, 0, s.style);
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintAround(s.canvas, s.sheets, *s.map, 0, 50, 50, s.style));
        benchmark::ClobberMemory();
    }
}

QImage &doubledCanvas()
{
    static QImage canvas = [] {
        Scene &s = scene();
        paintLevel(s.canvas, s.sheets, *s.map, 0, s.style);
        QImage doubled(2 * s.canvas.width(), 2 * s.canvas.height(), QImage::Format_RGB32);
        doubled.fill(0);
        QPainter(&doubled).drawImage(0, 0, s.canvas);
        return doubled;
    }();
    return canvas;
}

void enlarge(benchmark::State &state)
{
    QImage &canvas = doubledCanvas();
    for (auto _ : state) {
        enlarge2x(canvas);
        benchmark::DoNotOptimize(canvas.constBits());
        benchmark::ClobberMemory();
    }
}

// The baseline of the enlargement (its figure keeps its first name, enlarge_vs_memcpy): one
// fill of the doubled canvas, the writes it cannot do without. A copy would also read the
// whole canvas, where the enlargement reads only the quarter it starts from.
void fillDoubled(benchmark::State &state)
{
    QImage canvas = doubledCanvas().copy();
    for (auto _ : state) {
        canvas.fill(0xFF808080u);
        benchmark::DoNotOptimize(canvas.constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {
        {"full_redraw", fullRedraw}, {"fill_and_copy", fillAndCopy},
        {"painter_redraw", painterRedraw}, {"stroke", stroke},
        {"enlarge", enlarge}, {"fill_doubled", fillDoubled}};
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    // Repetitions of all benchmarks interleaved, so that a busy moment of the machine weighs
    // on a figure's both sides alike.
    MedianReporter reporter; // plain text, so that the figures below start their lines
    runInterleaved(argc, argv, reporter);

    std::printf("full_redraw_vs_fill_copy %.3f\n", medianRatio(reporter.medians, "full_redraw", "fill_and_copy"));
    std::printf("qpainter_redraw_vs_ours %.3f\n", medianRatio(reporter.medians, "painter_redraw", "full_redraw"));
    std::printf("stroke_vs_full_redraw %.6f\n", medianRatio(reporter.medians, "stroke", "full_redraw"));
    std::printf("enlarge_vs_memcpy %.3f\n", medianRatio(reporter.medians, "enlarge", "fill_doubled"));
    return 0;
}
