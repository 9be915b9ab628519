// One round of bench_opensix in a process of its own, started as the editor starts: a new
// store, the workspace and the main window. Then either the window opens the files named
// after "open", as it does with the files named on the editor's command line, or, after
// "loads", the baseline: the same files read one by one into the store's slots. Prints the
// window thread's milliseconds of that part and the pages it wrote for the first time.
#include "app/mainwindow.h"
#include "app/writerthread.h"
#include "core/constants.h"
#include "core/mapstore.h"
#include "files/mapfile.h"
#include "files/places.h"
#include "workspace/workspace.h"

#include <QApplication>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool open = std::strcmp(argv[1], "open") == 0;
    QStringList paths;
    for (int i = 2; i < argc; ++i)
        paths << QString::fromLocal8Bit(argv[i]);
    const auto table = tess::MapTable::create();
    tess::AppState state;
    tess::WriterThread writer;
    tess::Workspace workspace(*table, state, tess::placesOf(QStringLiteral(TESSAREL_BIN_DIR)), writer);
    tess::MainWindow window(workspace);
    const long faultsBefore = pageFaults();
    const auto start = std::chrono::steady_clock::now();
    bool done = true;
    if (open) {
        window.openDroppedFiles(paths);
        done = table->mapCount == paths.size();
    } else {
        for (int m = 0; m < paths.size() && m < tess::MaxOpenMaps; ++m)
            done = done && tess::readMapFileAt(paths[m], table->mapSlots[size_t(m)]) == tess::ReadError::None;
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long faults = pageFaults() - faultsBefore;
    if (!done)
        return 1;
    std::printf("%.4f %ld\n", milliseconds, faults);
    return 0;
}
