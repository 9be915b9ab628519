// Recovery copies of maps at full capacity (101 levels of 101 x 101, every entry non-zero):
// one copy, from the change to the copy and its index on disk, beside a normal save of the
// same map; and the part of a tick that runs on the window's thread when six such maps have
// all changed, beside the same save, and its longest beside a full redraw of a level. Ends
// with the ratios.
#include "core/gridentry.h"
#include "core/maphistory.h"
#include "core/memopane.h"
#include "core/strokestep.h"
#include "files/mapfile.h"
#include "files/textfile.h"
#include "app/writerthread.h"
#include "safety/recoverykeeper.h"
#include "display/canvasstyle.h"
#include "display/renderer.h"
#include "drawnsheets.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <atomic>
#include "medianreporter.h"

#include <benchmark/benchmark.h>
#include <iomanip>
#include <iostream>
#include <array>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

using namespace tess;

namespace {

struct Pane : MemoText {
    QString text = QStringLiteral("1階のメモ");
    QString memoText() const override { return text; }
    void setMemoText(const QString &t) override { text = t; }
};

void fill(MapSlot &slot)
{
    slot.data.Tate = 101;
    slot.data.Yoko = 101;
    slot.data.MaxFloor = 100;
    for (int level = 0; level < LevelCapacity; ++level) {
        int n = level;
        for (auto &row : slot.levels[level].vWallGrid)
            for (auto &v : row)
                v = quint8(1 + n++ % 35);
        for (auto &row : slot.levels[level].hWallGrid)
            for (auto &v : row)
                v = quint8(1 + n++ % 35);
        for (auto &row : slot.levels[level].floorGrid)
            for (auto &v : row)
                v = quint8(1 + n++ % 35);
        slot.levels[level].memo = QStringLiteral("%1階のメモ").arg(level + 1);
    }
}

// The program's writer thread, counting the jobs it ran (each copy is one).
struct CountedJobs : WriteJobs {
    WriterThread thread;
    std::atomic<int> run = 0;
    void post(std::function<void()> job) override
    {
        thread.post([this, job = std::move(job)] {
            job();
            ++run;
        });
    }
    void waitForAll() override { thread.waitForAll(); }
};

// A table of `maps` full maps, each opened and then changed, so that all have unsaved work.
// As the workspace tells it: every change is one step of the map's history.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MapTable> table = MapTable::create();
    Pane pane;
    CountedJobs jobs;
    std::unique_ptr<RecoveryKeeper> keeper;
    MapHistories histories;

    explicit Fixture(int maps)
    {
        for (int s = 0; s < maps; ++s)
            fill(table->mapSlots[s]);
        table->mapCount = quint8(maps);
        table->currentMap = 1;
        keeper = std::make_unique<RecoveryKeeper>(*table, pane, dir.filePath(QStringLiteral("recovery")), jobs);
        keeper->setHistoryModified([this](int slot) { return histories.isModified(slot); });
        keeper->setContentChanges([this](int slot) { return std::optional<quint64>(histories.changes(slot)); });
        keeper->setChangedLevels([this](int slot, quint64 since) {
            const MapHistory *history = histories.of(slot);
            return std::optional(RecoveryKeeper::LevelChanges{history->changes(), history->levelsChangedSince(since)});
        });
        // Opened as the program opens a file: the map is what the file's bytes read as, and
        // the keeper is told the file and its bytes' mark.
        for (int s = 0; s < maps; ++s) {
            QByteArray bytes;
            const QString path = dir.filePath(QStringLiteral("map%1.map").arg(s));
            if (mapFileBytes(table->mapSlots[s], QStringLiteral("0.11"), bytes) != WriteError::None
                || writeFileBytes(path, bytes) != WriteError::None
                || readMapFile(bytes, table->mapSlots[s]) != ReadError::None)
                std::cerr << "the map could not be written and read\n";
            histories.opened(s);
            keeper->mapOpened(s, ReadFrom{path, bytes.size(), bytesMark(bytes)});
        }
    }
    // One stroke on every map, never the same twice in a row and never back to what was
    // opened (which would leave nothing unsaved to copy).
    void change()
    {
        for (int s = 0; s < table->mapCount; ++s) {
            quint8 &cell = table->mapSlots[s].levels[50].floorGrid[50][50];
            const quint8 before = cell;
            cell = cell == 34 ? 35 : 34;
            histories.push(s, StrokeStep::create(50, {StrokeStep::pack(entryPlace(GridKind::Floor, 50, 50), before, cell)}));
        }
    }
};

void save(benchmark::State &state)
{
    Fixture f(1);
    const QString path = f.dir.filePath(QStringLiteral("saved.map"));
    for (auto _ : state)
        if (writeMapFile(path, f.table->mapSlots[0], QStringLiteral("0.11")) != WriteError::None)
            state.SkipWithError("save failed");
}

// The copy's whole work, as an exit or a restore runs it: the change found, the snapshot,
// the map writer and QSaveFile.
void recoveryCopy(benchmark::State &state)
{
    Fixture f(1);
    for (auto _ : state) {
        f.change();
        f.keeper->flush();
    }
    if (f.jobs.run < int(state.iterations()))
        state.SkipWithError("a copy was not written");
}

// The same from the timer: the writing on the worker thread, waited for.
void recoveryCopyOnWorker(benchmark::State &state)
{
    Fixture f(1);
    for (auto _ : state) {
        f.change();
        f.keeper->tick();
        f.jobs.waitForAll();
    }
    f.keeper->tick();
    if (f.jobs.run < int(state.iterations()))
        state.SkipWithError("a copy was not written");
}

// The longest tick on the window's thread over every run, the first tick of each included.
double longestTickMs = 0;

// Only the window thread's share: the worker's writes are waited for outside the timing.
void tickSixMaps(benchmark::State &state)
{
    Fixture f(MaxOpenMaps);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.keeper->flush();
        f.change();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        f.keeper->tick();
        longest = qMax(longest, t.nsecsElapsed() / 1e6);
    }
    state.counters["longest_ms"] = longest;
    longestTickMs = qMax(longestTickMs, longest);
}

// What a tick is held against: one full redraw of a 100 x 100 level, every edge walled.
void fullRedraw(benchmark::State &state)
{
    const auto map = std::make_unique<MapSlot>();
    map->data.Tate = 100;
    map->data.Yoko = 100;
    for (int r = 0; r <= 100; ++r)
        for (int c = 0; c <= 100; ++c) {
            map->levels[0].floorGrid[r % 100][c % 100] = quint8((r + c) % 16);
            map->levels[0].vWallGrid[r % 100][c] = quint8(1 + (r * 3 + c) % 16);
            map->levels[0].hWallGrid[r][c % 100] = quint8(1 + (r + c * 5) % 16);
        }
    const TileSheets sheets = drawSheets();
    const CanvasStyle style = canvasStyleFromPalette(QPalette());
    QImage canvas(2 * MarginPx + 100 * CellPx, 2 * MarginPx + 100 * CellPx, QImage::Format_RGB32);
    for (auto _ : state) {
        paintLevel(canvas, sheets, *map, 0, style);
        benchmark::DoNotOptimize(canvas.constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    using Body = void (*)(benchmark::State &);
    const std::pair<const char *, Body> bodies[] = {
        {"save", save}, {"recovery_copy", recoveryCopy}, {"recovery_copy_on_worker", recoveryCopyOnWorker},
        {"tick_six_maps", tickSixMaps}, {"full_redraw", fullRedraw}};
    for (const auto &[name, body] : bodies) {
        auto *registered = benchmark::RegisterBenchmark(name, body)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
        // A tick that copies little is short beside the six full copies written untimed after
        // it: left to itself, the library would run it for minutes.
        if (std::string(name) == "tick_six_maps")
            registered->Iterations(20);
    }
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    std::cout << std::fixed << std::setprecision(2) << "recovery_copy_vs_save " << medianRatio(reporter.medians, "recovery_copy", "save") << '\n'
              << "recovery_copy_on_worker_vs_save " << medianRatio(reporter.medians, "recovery_copy_on_worker", "save") << '\n'
              << "recovery_tick_six_maps_vs_save " << medianRatio(reporter.medians, "tick_six_maps", "save") << '\n'
              << "recovery_tick_longest_vs_full_redraw "
              << (reporter.medians.count("full_redraw") ? longestTickMs * 1e6 / reporter.medians.at("full_redraw") : 0.0)
              << std::endl;
    return 0;
}
