// Opening six full maps (100 x 100, 101 levels) from the command line, as the window does it
// on the window's thread, beside its baseline: six reads of the same files into a new store.
#include "app/mainwindow.h"
#include "app/writerthread.h"
#include "core/constants.h"
#include "core/mapstore.h"
#include "files/mapfile.h"
#include "files/places.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QTemporaryDir>
#include "medianreporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tess;

namespace {

constexpr int Extent = 100;

struct Files {
    QTemporaryDir dir;
    QStringList paths;

    Files()
    {
        const auto map = std::make_unique<MapSlot>();
        map->data.Tate = Extent;
        map->data.Yoko = Extent;
        map->data.MaxFloor = LevelCapacity - 1;
        map->data.FloorFileName = QStringLiteral("standard.bmp");
        map->data.WallFileName = QStringLiteral("standard.bmp");
        for (int m = 0; m < MaxOpenMaps; ++m) {
            for (int level = 0; level < LevelCapacity; ++level)
                for (int r = 0; r <= Extent; ++r)
                    for (int c = 0; c <= Extent; ++c) {
                        map->floorGrid[level][r % Extent][c % Extent] = quint8((r + c + level + m) % 16);
                        map->vWallGrid[level][r % Extent][c] = quint8(1 + (r * 3 + c + m) % 16);
                        map->hWallGrid[level][r][c % Extent] = quint8(1 + (r + c * 5 + level) % 16);
                    }
            paths << dir.filePath(QStringLiteral("map%1.map").arg(m));
            if (writeMapFile(paths.last(), *map, QStringLiteral("0.11")) != WriteError::None)
                std::fprintf(stderr, "could not write %s\n", qPrintable(paths.last()));
        }
    }
};

Files &files()
{
    static Files instance;
    return instance;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A new window each round, built untimed, as the program starts with the six files named.
void openSixMaps(benchmark::State &state)
{
    for (auto _ : state) {
        const auto table = MapTable::create();
        AppState app;
        WriterThread writer;
        Workspace workspace(*table, app, placesOf(QStringLiteral(TESSAREL_BIN_DIR)), writer);
        MainWindow window(workspace);
        const auto start = std::chrono::steady_clock::now();
        window.openDroppedFiles(files().paths);
        state.SetIterationTime(seconds(start));
        if (table->mapCount != MaxOpenMaps)
            state.SkipWithError("a map did not open");
    }
}

// Into a new store each round, as the window's: the first write of each page of the store
// costs the same on both sides.
void sixLoads(benchmark::State &state)
{
    for (auto _ : state) {
        const auto table = MapTable::create();
        const auto start = std::chrono::steady_clock::now();
        for (int m = 0; m < MaxOpenMaps; ++m)
            if (readMapFileAt(files().paths[m], table->mapSlots[size_t(m)]) != ReadError::None)
                state.SkipWithError("a map could not be read");
        state.SetIterationTime(seconds(start));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    files();
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {{"open_six_maps", openSixMaps},
                                                                         {"six_loads", sixLoads}};
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    std::printf("open_six_maps_vs_six_loads %.3f\n", medianRatio(reporter.medians, "open_six_maps", "six_loads"));
    return 0;
}
