// Saving every level of a 100 x 100 map of 101 levels as PNG beside its baselines: the bitmap
// export of one level done 101 times, and the processor time of drawing and packing every
// level on one thread. Ends with the figures, wall and processor time, and the sizes of one
// level's files.
#include "export/levelpictures.h"
#include "export/picturefile.h"
#include "export/pngencoder.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include "medianreporter.h"

#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tess;

namespace {

constexpr int Extent = 100;

// The shipped standard sheets, as a new map uses them.
TileSheets shippedSheets()
{
    TileSheets sheets;
    MapData names;
    names.FloorFileName = QStringLiteral("standard.bmp");
    names.WallFileName = QStringLiteral("standard.bmp");
    if (!loadTileSheets(QStringLiteral(TESSAREL_BIN_DIR), names, sheets))
        std::fprintf(stderr, "the shipped tile sheets could not be loaded\n");
    return sheets;
}

struct Scene {
    std::unique_ptr<MapSlot> map = std::make_unique<MapSlot>();
    TileSheets sheets = shippedSheets();
    CanvasStyle style = canvasStyleFromPalette(QPalette());
    QTemporaryDir dir;

    Scene()
    {
        map->data.Tate = Extent;
        map->data.Yoko = Extent;
        map->data.MaxFloor = LevelCapacity - 1;
        for (int level = 0; level < LevelCapacity; ++level) {
            for (int r = 0; r <= Extent; ++r) {
                for (int c = 0; c <= Extent; ++c) {
                    if (r < Extent && c < Extent)
                        map->levels[level].floorGrid[r][c] = quint8((r + c + level) % 16);
                    if (r < Extent)
                        map->levels[level].vWallGrid[r][c] = quint8((r * 3 + c + level) % 17);
                    if (c < Extent)
                        map->levels[level].hWallGrid[r][c] = quint8((r + c * 5 + level) % 17);
                }
            }
        }
    }

    LevelPictureSource source() const { return {*map, sheets, style, false, QStringLiteral("bench")}; }
};

Scene &scene()
{
    static Scene instance; // built once, after the application object exists
    return instance;
}

void allLevelsAsPng(benchmark::State &state)
{
    Scene &s = scene();
    const QString folder = s.dir.filePath(QStringLiteral("png"));
    for (auto _ : state) {
        if (writeLevelPictures(s.source(), folder).outcome != LevelPicturesOutcome::Written)
            state.SkipWithError("the PNG export failed");
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
}

// The floor under the export: every level drawn and packed one after the other on one
// thread, nothing written. Its processor time spread over the cores is the least the export
// could take.
void encodeEveryLevel(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state)
        for (int level = 0; level < LevelCapacity; ++level)
            benchmark::DoNotOptimize(encodePng(levelPicture(s.source(), level), 1).size());
}

// The baseline: the bitmap export of the shown level, 101 times.
void oneLevelAsBmp101Times(benchmark::State &state)
{
    Scene &s = scene();
    const QImage canvas = levelPicture(s.source(), 0);
    const QString path = s.dir.filePath(QStringLiteral("one.bmp"));
    for (auto _ : state)
        for (int i = 0; i < LevelCapacity; ++i)
            if (!savePicture(canvas, path))
                state.SkipWithError("the bitmap export failed");
}

// The two deflaters on one level's picture, for choosing between them.
template <Deflater D>
void deflateOneLevel(benchmark::State &state)
{
    const QImage canvas = levelPicture(scene().source(), 50);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = encodePng(canvas, 1, D).size();
    state.counters["bytes"] = double(bytes);
}

// The export is measured on this many cores, whatever the machine has: both sides of its
// figures run on the same ones.
constexpr int Cores = 4;

bool keepToCores(int cores)
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < cores)
        return false;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    return sched_setaffinity(0, sizeof chosen, &chosen) == 0;
}

void printSizes(Scene &s)
{
    const QString png = s.dir.filePath(QStringLiteral("sizes"));
    writeLevelPictures(s.source(), png);
    const QString bmp = s.dir.filePath(QStringLiteral("one.bmp"));
    savePicture(levelPicture(s.source(), 0), bmp);
    const qint64 pngBytes = QFileInfo(QDir(png).filePath(levelPictureName(QStringLiteral("bench"), 0))).size();
    std::printf("sizes: PNG %lld bytes per level, BMP %lld bytes\n", static_cast<long long>(pngBytes),
                static_cast<long long>(QFileInfo(bmp).size()));
}

double ratio(const std::map<std::string, double> &m, const char *a, const char *b) { return medianRatio(m, a, b); }

} // namespace

int main(int argc, char **argv)
{
    const bool kept = keepToCores(Cores); // before any thread starts, so that all inherit it
    QGuiApplication app(argc, argv);
    const std::pair<const char *, void (*)(benchmark::State &)> all[] = {
        {"all_levels_as_png", allLevelsAsPng}, {"encode_every_level", encodeEveryLevel},
        {"one_level_as_bmp_101_times", oneLevelAsBmp101Times}};
    // Processor time of every thread, so that the export's workers count; wall time for the
    // figures a user waits by.
    for (const auto &[name, function] : all)
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    const std::pair<const char *, void (*)(benchmark::State &)> deflaters[] = {
        {"deflate_libdeflate", deflateOneLevel<Deflater::Libdeflate>}, {"deflate_zlib", deflateOneLevel<Deflater::Zlib>}};
    for (const auto &[name, function] : deflaters)
        benchmark::RegisterBenchmark(name, function)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    // Repetitions interleaved, so that a busy moment of the machine or the disk weighs on
    // both sides alike.
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);

    const auto &wall = reporter.medians;
    const auto &cpu = reporter.cpuMedians;
    std::printf("export on %s%d cores (%d makers): wall %.0f ms, processor %.0f ms; encoding alone: "
                "processor %.0f ms\n",
                kept ? "" : "all, not ", kept ? Cores : QThread::idealThreadCount(), QThread::idealThreadCount(),
                wall.count("all_levels_as_png") ? wall.at("all_levels_as_png") / 1e6 : 0.0,
                cpu.count("all_levels_as_png") ? cpu.at("all_levels_as_png") / 1e6 : 0.0,
                cpu.count("encode_every_level") ? cpu.at("encode_every_level") / 1e6 : 0.0);
    std::printf("deflate of one level at level 1: libdeflate / zlib time %.3f\n",
                ratio(wall, "deflate_libdeflate", "deflate_zlib"));
    std::printf("png_all_levels_vs_bmp_one %.3f\n", ratio(wall, "all_levels_as_png", "one_level_as_bmp_101_times"));
    std::printf("png_all_levels_vs_bmp_one_cpu %.3f\n", ratio(cpu, "all_levels_as_png", "one_level_as_bmp_101_times"));
    const double floor = cpu.count("encode_every_level") ? cpu.at("encode_every_level") / (kept ? Cores : QThread::idealThreadCount()) : 0.0;
    std::printf("png_export_vs_encode_floor %.3f\n",
                floor > 0 && wall.count("all_levels_as_png") ? wall.at("all_levels_as_png") / floor : 0.0);
    printSizes(scene());
    return 0;
}
