// Saving every level of a 100 x 100 map of 101 levels as PNG beside its baseline, the bitmap
// export of one level done 101 times. Ends with the figure and the sizes of one level's files.
#include "export/levelpictures.h"
#include "export/picturefile.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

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
                        map->floorGrid[level][r][c] = quint8((r + c + level) % 16);
                    if (r < Extent)
                        map->vWallGrid[level][r][c] = quint8((r * 3 + c + level) % 17);
                    if (c < Extent)
                        map->hWallGrid[level][r][c] = quint8((r + c * 5 + level) % 17);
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

class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Named without the "/real_time" that wall-clock timing adds.
            const std::string name = run.benchmark_name();
            seconds[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
        }
    }
};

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

} // namespace

BENCHMARK(allLevelsAsPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(oneLevelAsBmp101Times)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const double png = collector.seconds["allLevelsAsPng"];
    const double bmp = collector.seconds["oneLevelAsBmp101Times"];
    if (png > 0 && bmp > 0)
        std::printf("png_all_levels_vs_bmp_one %.3f\n", png / bmp);
    printSizes(scene());
    return 0;
}
