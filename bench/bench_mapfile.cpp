// Loading and saving a map at full capacity (101 levels of 101 x 101, every entry non-zero),
// each beside its baseline: reading the same file's bytes, and writing the same bytes
// through QSaveFile. Ends with the two ratios of the medians (wall time for loading,
// processor time for saving).
#include "files/mapfile.h"
#include "files/textfile.h"

#include <QTemporaryDir>
#include "medianreporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tess;

namespace {

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MapSlot> slot = std::make_unique<MapSlot>();
    std::unique_ptr<MapSlot> target = std::make_unique<MapSlot>();
    QByteArray bytes;
    QString path;

    Fixture()
    {
        MapData &map = slot->data;
        map.Tate = 101;
        map.Yoko = 101;
        map.MaxFloor = 100;
        for (int level = 0; level < LevelCapacity; ++level) {
            int n = level;
            for (auto &row : slot->levels[level].vWallGrid)
                for (auto &v : row)
                    v = quint8(1 + n++ % 35);
            for (auto &row : slot->levels[level].hWallGrid)
                for (auto &v : row)
                    v = quint8(1 + n++ % 35);
            for (auto &row : slot->levels[level].floorGrid)
                for (auto &v : row)
                    v = quint8(1 + n++ % 35);
            slot->levels[level].memo = QStringLiteral("%1階のメモ").arg(level + 1);
        }
        path = dir.filePath(QStringLiteral("full.map"));
        if (mapFileBytes(*slot, QStringLiteral("0.11"), bytes) != WriteError::None
            || writeFileBytes(path, bytes) != WriteError::None)
            std::fprintf(stderr, "could not prepare the map file\n");
    }
};

Fixture &fixture()
{
    static Fixture f; // one map for every benchmark of this run
    return f;
}

void rawRead(benchmark::State &state)
{
    for (auto _ : state) {
        auto bytes = readFileBytes(fixture().path);
        benchmark::DoNotOptimize(bytes);
    }
}

void load(benchmark::State &state)
{
    for (auto _ : state) {
        const ReadError e = readMapFileAt(fixture().path, *fixture().target);
        if (e != ReadError::None)
            state.SkipWithError("load failed");
        benchmark::ClobberMemory();
    }
}

void rawWrite(benchmark::State &state)
{
    const QString path = fixture().dir.filePath(QStringLiteral("raw.map"));
    for (auto _ : state)
        if (writeFileBytes(path, fixture().bytes) != WriteError::None)
            state.SkipWithError("write failed");
}

void save(benchmark::State &state)
{
    const QString path = fixture().dir.filePath(QStringLiteral("saved.map"));
    for (auto _ : state)
        if (writeMapFile(path, *fixture().slot, QStringLiteral("0.11")) != WriteError::None)
            state.SkipWithError("save failed");
}

} // namespace

int main(int argc, char **argv)
{
    using Body = void (*)(benchmark::State &);
    const std::pair<const char *, Body> bodies[] = {
        {"raw_read", rawRead}, {"load", load}, {"raw_write", rawWrite}, {"save", save}};
    for (const auto &[name, body] : bodies)
        benchmark::RegisterBenchmark(name, body)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
    // Repetitions of the four run shuffled together, so that a busy moment hits all alike.
    fixture();
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    // Both writes wait for the disk (QSaveFile syncs), which would hide the writer's own work
    // in the wall time: the save figure compares processor time.
    std::cout << std::fixed << std::setprecision(2)
              << "load_vs_raw_read " << medianRatio(reporter.medians, "load", "raw_read") << '\n'
              << "save_vs_raw_write " << medianRatio(reporter.cpuMedians, "save", "raw_write") << std::endl;
    return 0;
}
