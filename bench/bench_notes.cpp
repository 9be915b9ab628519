// Notes on cells beside their baselines: a full redraw of a 100 x 100 level with a note in
// every fourth cell against the same level without notes, and listing the matches of a
// two-character text over 10,000 notes and 101 memos against a plain QString::contains scan
// of the same texts. Ends with one "<figure> <ratio>" line per figure.
#include "display/renderer.h"
#include "editing/notesearch.h"

#include "drawnsheets.h"
#include "medianreporter.h"

#include <QGuiApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace tess;

namespace {

constexpr int Extent = 100;
constexpr int Levels = 101;

// A level as bench_render draws it: every floor set, every edge walled.
void fillLevel(MapSlot &map, int level)
{
    for (int r = 0; r <= Extent; ++r)
        for (int c = 0; c <= Extent; ++c) {
            if (r < Extent && c < Extent)
                map.levels[level].floorGrid[r][c] = quint8((r + c) % 16);
            if (r < Extent)
                map.levels[level].vWallGrid[r][c] = quint8(1 + (r * 3 + c) % 16);
            if (c < Extent)
                map.levels[level].hWallGrid[r][c] = quint8(1 + (r + c * 5) % 16);
        }
}

const QString Markers[] = {QStringLiteral("K"), QStringLiteral("宝"), QStringLiteral("T"), QString(),
                           QStringLiteral("12"), QStringLiteral("↓"), QStringLiteral("B1"), QString()};

struct DrawScene {
    std::unique_ptr<MapSlot> plain = std::make_unique<MapSlot>();
    std::unique_ptr<MapSlot> noted = std::make_unique<MapSlot>();
    TileSheets sheets = drawSheets();
    CanvasStyle style = canvasStyleFromPalette(QPalette());
    QImage canvas{2 * MarginPx + Extent * CellPx, 2 * MarginPx + Extent * CellPx, QImage::Format_RGB32};

    DrawScene()
    {
        for (MapSlot *map : {plain.get(), noted.get()}) {
            map->data.Tate = Extent;
            map->data.Yoko = Extent;
            fillLevel(*map, 0);
        }
        int n = 0;
        for (int r = 0; r < Extent; ++r)
            for (int c = 0; c < Extent; ++c)
                if ((r * Extent + c) % 4 == 0)
                    noted->levels[0].notes.insert(noteKey(c, r), {Markers[n++ % 8], QStringLiteral("note")});
    }
};

DrawScene &drawScene()
{
    static DrawScene instance; // built after the application object exists
    return instance;
}

void redraw(benchmark::State &state, const MapSlot &map)
{
    DrawScene &s = drawScene();
    for (auto _ : state) {
        paintLevel(s.canvas, s.sheets, map, 0, s.style);
        benchmark::DoNotOptimize(s.canvas.constBits());
        benchmark::ClobberMemory();
    }
}

void redrawWithNotes(benchmark::State &state) { redraw(state, *drawScene().noted); }
void redrawWithout(benchmark::State &state) { redraw(state, *drawScene().plain); }

// 10,000 notes spread over the 101 levels, a few holding the text looked for, and a memo of
// a dozen lines on every level.
struct FindScene {
    std::unique_ptr<MapSlot> map = std::make_unique<MapSlot>();
    NoteFinder finder;
    const QString needle = QStringLiteral("鍵箱");

    FindScene()
    {
        map->data.Tate = Extent;
        map->data.Yoko = Extent;
        map->data.MaxFloor = Levels - 1;
        const QString texts[] = {QStringLiteral("宝箱がある。中身は回復薬"), QStringLiteral("落とし穴 (Trap) に注意"),
                                 QStringLiteral("階段を下りると B%1F の北側へ出る"),
                                 QStringLiteral("扉の鍵はガーゴイルの像の裏"),
                                 QStringLiteral("Wandering monsters: orcs, goblins and the occasional troll"),
                                 QStringLiteral("鍵箱 %1 番")};
        for (int n = 0; n < 10000; ++n) {
            const int level = n % Levels;
            const int cell = (n / Levels) * 37 % (Extent * Extent);
            const int kind = n % 97 == 0 ? 5 : n % 5;
            map->levels[level].notes.insert(noteKey(cell % Extent, cell / Extent),
                                     {Markers[n % 8], texts[kind].arg(n % 10)});
        }
        for (int level = 0; level < Levels; ++level) {
            QStringList lines;
            for (int i = 0; i < 12; ++i)
                lines << QStringLiteral("%1階の %2 行目: 通路は東へ続き、扉が %3 つある").arg(level + 1).arg(i + 1).arg(i);
            if (level % 10 == 0)
                lines << QStringLiteral("鍵箱はここ");
            map->levels[level].memo = lines.join(QStringLiteral("\r\n"));
        }
        finder.find(*map, needle); // folded once, as the first letter typed does
    }
};

FindScene &findScene()
{
    static FindScene instance;
    return instance;
}

void findNotes(benchmark::State &state)
{
    FindScene &s = findScene();
    for (auto _ : state) {
        auto found = s.finder.find(*s.map, s.needle);
        benchmark::DoNotOptimize(found.data());
    }
}

// The baseline: QString::contains over every marker, text and memo, as they are.
void plainScan(benchmark::State &state)
{
    FindScene &s = findScene();
    for (auto _ : state) {
        int hits = 0;
        for (int level = 0; level < Levels; ++level) {
            const LevelNotes &notes = s.map->levels[level].notes;
            for (auto it = notes.cbegin(); it != notes.cend(); ++it)
                hits += it.value().marker.contains(s.needle) || it.value().text.contains(s.needle);
            hits += s.map->levels[level].memo.contains(s.needle);
        }
        benchmark::DoNotOptimize(hits);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {
        {"redraw_with_notes", redrawWithNotes}, {"redraw_without_notes", redrawWithout},
        {"find_notes", findNotes}, {"plain_scan", plainScan}};
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);

    std::printf("notes_redraw_vs_full_redraw %.3f\n",
                medianRatio(reporter.medians, "redraw_with_notes", "redraw_without_notes"));
    std::printf("find_vs_memo_scan %.3f\n", medianRatio(reporter.medians, "find_notes", "plain_scan"));
    return 0;
}
