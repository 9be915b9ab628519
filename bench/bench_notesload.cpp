// Opening a map of 100 x 100 cells and 101 levels with 10,000 notes beside it, and the same
// map without a notes file, as the user opens it: a file dropped on the window, which reads
// the map and its notes, loads the tile sheets, draws the level and shows the memo (a new
// window each round, built untimed). Beside them, the files' reading alone (the open command
// over a window that draws nothing), where the notes' share shows plainly. Ends with the
// ratios of the medians' wall times.
#include "app/mainwindow.h"
#include "app/writerthread.h"
#include "core/documentcommands.h"
#include "files/loadsave.h"
#include "files/mapfile.h"
#include "files/notesfile.h"
#include "files/places.h"
#include "files/textfile.h"
#include "workspace/workspace.h"

#include "medianreporter.h"
#include "quietwindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <memory>

using namespace tess;

namespace {

constexpr int NoteCount = 10000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    QuietWindow window;
    QString plain;
    QString noted;

    Fixture()
    {
        auto slot = std::make_unique<MapSlot>();
        MapData &map = slot->data;
        map.Tate = 100;
        map.Yoko = 100;
        map.MaxFloor = 100;
        map.FloorFileName = QStringLiteral("standard.bmp");
        map.WallFileName = QStringLiteral("standard.bmp");
        for (int level = 0; level < LevelCapacity; ++level) {
            int n = level;
            for (int r = 0; r < 100; ++r)
                for (int c = 0; c <= 100; ++c) {
                    slot->levels[level].floorGrid[r][c % 100] = quint8(1 + n++ % 35);
                    slot->levels[level].vWallGrid[r][c] = quint8(n++ % 3);
                    slot->levels[level].hWallGrid[r][c % 100] = quint8(n++ % 4);
                }
            slot->levels[level].memo = QStringLiteral("%1階のメモ").arg(level + 1);
        }
        // About a hundred notes a level, each a marker and a line or two of text.
        for (int i = 0; i < NoteCount; ++i) {
            const int level = i % LevelCapacity;
            const int cell = (i * 7919) % (100 * 100);
            slot->levels[level].notes.insert(noteKey(cell % 100, cell / 100),
                                      CellNote{QStringLiteral("宝%1").arg(i % 10),
                                               QStringLiteral("%1番目の注記、罠に注意。\n右の扉は鍵がかかっている").arg(i)});
        }
        QByteArray bytes;
        plain = dir.filePath(QStringLiteral("plain.map"));
        noted = dir.filePath(QStringLiteral("noted.map"));
        if (mapFileBytes(*slot, QStringLiteral("0.11"), bytes) != WriteError::None
            || writeFileBytes(plain, bytes) != WriteError::None || writeFileBytes(noted, bytes) != WriteError::None
            || writeFileBytes(notesPathFor(noted), notesFileBytes(*slot)) != WriteError::None)
            std::fprintf(stderr, "could not prepare the map files\n");
    }

    // The open command into slot 0, which is given up again for the next one.
    void open(benchmark::State &state, const QString &path)
    {
        DocumentContext ctx{*table, app, window};
        QStringList problems;
        if (openMapQuietly(ctx, path, OpenAs{path, QStringLiteral("m"), {}, {}}, nullptr, &problems) != FileOutcome::Done
            || !problems.isEmpty())
            state.SkipWithError("open failed");
        table->mapCount = 0;
        table->currentMap = 0;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The file dropped on a new window; only the open is timed.
void windowOpen(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        const auto table = MapTable::create();
        AppState app;
        WriterThread writer;
        Workspace workspace(*table, app, placesOf(QStringLiteral(TESSAREL_BIN_DIR)), writer);
        MainWindow window(workspace);
        const auto start = std::chrono::steady_clock::now();
        window.openDroppedFiles({path});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (table->mapCount != 1 || (path == fixture().noted && table->mapSlots[0].levels[0].notes.isEmpty()))
            state.SkipWithError("the map did not open with its notes");
    }
}

void windowOpenWithNotes(benchmark::State &state) { windowOpen(state, fixture().noted); }
void windowOpenWithoutNotes(benchmark::State &state) { windowOpen(state, fixture().plain); }

void openWithoutNotes(benchmark::State &state)
{
    for (auto _ : state)
        fixture().open(state, fixture().plain);
}

void openWithNotes(benchmark::State &state)
{
    for (auto _ : state)
        fixture().open(state, fixture().noted);
    if (fixture().table->mapSlots[0].levels[0].notes.size() != NoteCount / LevelCapacity + (NoteCount % LevelCapacity > 0))
        state.SkipWithError("the notes were not read");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    using Body = void (*)(benchmark::State &);
    const std::pair<const char *, Body> bodies[] = {{"read_without_notes", openWithoutNotes},
                                                    {"read_with_notes", openWithNotes}};
    for (const auto &[name, body] : bodies)
        benchmark::RegisterBenchmark(name, body)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
    const std::pair<const char *, Body> opens[] = {{"open_without_notes", windowOpenWithoutNotes},
                                                   {"open_with_notes", windowOpenWithNotes}};
    for (const auto &[name, body] : opens)
        benchmark::RegisterBenchmark(name, body)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->UseManualTime();
    fixture();
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    std::cout << std::fixed << std::setprecision(2) << "notes_load_vs_map_load "
              << medianRatio(reporter.medians, "open_with_notes", "open_without_notes") << '\n'
              << "notes_read_vs_map_read " << medianRatio(reporter.medians, "read_with_notes", "read_without_notes")
              << std::endl;
    return 0;
}
