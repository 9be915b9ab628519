// Opening six full maps (100 x 100, 101 levels) from the command line, as the window does it
// on the window's thread at the editor's start, beside its baseline: six reads of the same
// files into the store. Each round is a process of its own (open_six_round), as the user's
// start is: the store's pages, the canvas and the read buffers are written there for the
// first time, on both sides as in the editor, which a second round in one process would not
// show. The two sides run in turn; the figure is the ratio of their median times.
#include "core/constants.h"
#include "core/mapstore.h"
#include "files/mapfile.h"

#include <QTemporaryDir>
#include "childprocess.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace tess;

namespace {

constexpr int Extent = 100;
constexpr int Rounds = 21;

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
                        map->levels[level].floorGrid[r % Extent][c % Extent] = quint8((r + c + level + m) % 16);
                        map->levels[level].vWallGrid[r % Extent][c] = quint8(1 + (r * 3 + c + m) % 16);
                        map->levels[level].hWallGrid[r][c % Extent] = quint8(1 + (r + c * 5 + level) % 16);
                    }
            paths << dir.filePath(QStringLiteral("map%1.map").arg(m));
            if (writeMapFile(paths.last(), *map, QStringLiteral("0.11")) != WriteError::None)
                std::fprintf(stderr, "could not write %s\n", qPrintable(paths.last()));
        }
    }
};

struct Side {
    std::vector<double> milliseconds;
    std::vector<double> faults;
};

// One round of a side; false when it did not run or printed no figures.
bool round(const char *mode, const Files &maps, Side &side)
{
    std::vector<std::string> arguments{mode};
    for (const QString &path : maps.paths)
        arguments.push_back(path.toStdString());
    ChildRun run;
    if (!runChild(OPEN_SIX_ROUND, arguments, run))
        return false;
    std::istringstream printed(run.output);
    double milliseconds = 0;
    double faults = 0;
    if (!(printed >> milliseconds >> faults))
        return false;
    side.milliseconds.push_back(milliseconds);
    side.faults.push_back(faults);
    return true;
}

} // namespace

int main()
{
    const Files maps;
    const char *const modes[2] = {"open", "loads"};
    Side sides[2];
    // Once each first, untimed, to bring the files and the programs into the file cache.
    Side warm;
    for (const char *mode : modes)
        if (!round(mode, maps, warm)) {
            std::fprintf(stderr, "could not run %s %s\n", OPEN_SIX_ROUND, mode);
            return 1;
        }
    for (int i = 0; i < Rounds; ++i)
        for (int k = 0; k < 2; ++k) {
            const int side = (i % 2) ? 1 - k : k; // alternate which one goes first
            if (!round(modes[side], maps, sides[side])) {
                std::fprintf(stderr, "could not run %s %s\n", OPEN_SIX_ROUND, modes[side]);
                return 1;
            }
        }
    const double open = median(sides[0].milliseconds);
    const double loads = median(sides[1].milliseconds);
    std::printf("open six maps at the start: median %.2f ms, %.0f pages written first\n", open, median(sides[0].faults));
    std::printf("six loads at the start: median %.2f ms, %.0f pages written first\n", loads, median(sides[1].faults));
    std::printf("open_six_maps_vs_six_loads %.3f\n", loads > 0 ? open / loads : 0.0);
    return 0;
}
