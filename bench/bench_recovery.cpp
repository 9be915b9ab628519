// Recovery copies of maps at full capacity (101 levels of 101 x 101, every entry non-zero):
// one copy, from the change to the copy and its index on disk, beside a normal save of the
// same map; and the part of a tick that runs on the window's thread when six such maps have
// all changed, beside the same save. Ends with the two ratios of the medians.
#include "core/memopane.h"
#include "files/mapfile.h"
#include "app/writerthread.h"
#include "safety/recoverykeeper.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <atomic>
#include "medianreporter.h"

#include <benchmark/benchmark.h>
#include <iomanip>
#include <iostream>
#include <map>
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
        for (auto &row : slot.vWallGrid[level])
            for (auto &v : row)
                v = quint8(1 + n++ % 35);
        for (auto &row : slot.hWallGrid[level])
            for (auto &v : row)
                v = quint8(1 + n++ % 35);
        for (auto &row : slot.floorGrid[level])
            for (auto &v : row)
                v = quint8(1 + n++ % 35);
        slot.memo[level] = QStringLiteral("%1階のメモ").arg(level + 1);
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
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MapTable> table = MapTable::create();
    Pane pane;
    CountedJobs jobs;
    std::unique_ptr<RecoveryKeeper> keeper;

    explicit Fixture(int maps)
    {
        for (int s = 0; s < maps; ++s)
            fill(table->mapSlots[s]);
        table->mapCount = quint8(maps);
        table->currentMap = 1;
        keeper = std::make_unique<RecoveryKeeper>(*table, pane, dir.filePath(QStringLiteral("recovery")), jobs);
        for (int s = 0; s < maps; ++s)
            keeper->mapOpened(s);
    }
    // One stroke on every map, never the same twice in a row and never back to what was
    // opened (which would leave nothing unsaved to copy).
    void change()
    {
        for (int s = 0; s < table->mapCount; ++s) {
            quint8 &cell = table->mapSlots[s].floorGrid[50][50][50];
            cell = cell == 34 ? 35 : 34;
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
}

} // namespace

int main(int argc, char **argv)
{
    using Body = void (*)(benchmark::State &);
    const std::pair<const char *, Body> bodies[] = {
        {"save", save}, {"recovery_copy", recoveryCopy}, {"recovery_copy_on_worker", recoveryCopyOnWorker},
        {"tick_six_maps", tickSixMaps}};
    for (const auto &[name, body] : bodies)
        benchmark::RegisterBenchmark(name, body)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << std::fixed << std::setprecision(2) << "recovery_copy_vs_save " << medianRatio(reporter.medians, "recovery_copy", "save") << '\n'
              << "recovery_copy_on_worker_vs_save " << medianRatio(reporter.medians, "recovery_copy_on_worker", "save") << '\n'
              << "recovery_tick_six_maps_vs_save " << medianRatio(reporter.medians, "tick_six_maps", "save") << std::endl;
    benchmark::Shutdown();
    return 0;
}
