// The editor with a 100 x 100 level map of 101 levels shown in a large window at the zoom step
// named on the command line, scrolled through the level and repainted; ends when done, so that
// its peak resident memory can be read by the program that started it.
#include "app/mainwindow.h"
#include "app/writerthread.h"
#include "core/constants.h"
#include "core/mapstore.h"
#include "core/routines.h"
#include "files/places.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

using namespace tess;

namespace {

constexpr int Extent = 100;

void fillMap(MapTable &t)
{
    t.mapCount = 1;
    t.currentMap = 1;
    MapSlot &slot = t.mapSlots[0];
    slot.data.Tate = Extent;
    slot.data.Yoko = Extent;
    slot.data.MaxFloor = 100;
    slot.data.FloorFileName = QStringLiteral("standard.bmp");
    slot.data.WallFileName = QStringLiteral("standard.bmp");
    for (int level = 0; level <= 100; ++level)
        for (int r = 0; r <= Extent; ++r)
            for (int c = 0; c <= Extent; ++c) {
                if (r < Extent && c < Extent)
                    slot.levels[level].floorGrid[r][c] = quint8((r + c + level) % 16);
                if (r < Extent)
                    slot.levels[level].vWallGrid[r][c] = quint8(1 + (r * 3 + c) % 15);
                if (c < Extent)
                    slot.levels[level].hWallGrid[r][c] = quint8(1 + (r + c * 5) % 15);
            }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 0; // zoom-in steps from 100 %
    auto table = MapTable::create();
    AppState state;
    WriterThread writer;
    // A data folder of its own: the step kept between these runs stays out of the build's.
    QTemporaryDir data;
    Workspace workspace(*table, state, ProgramPlaces{QStringLiteral(TESSAREL_BIN_DIR), data.path()}, writer);
    auto window = std::make_unique<MainWindow>(workspace);
    fillMap(*table);
    EditorRoutines &routines = *window;
    routines.InitSetting();
    routines.SetPosition();
    routines.SetPalet();
    routines.addMapTab(QStringLiteral("NEW"));
    state.mode = ModeEdit;
    routines.DrawLevel();
    window->resize(1700, 1300);
    window->show();
    QApplication::processEvents();
    window->findChild<QAction *>(QStringLiteral("ViewZoomActual"))->trigger();
    for (int i = 0; i < steps; ++i)
        window->findChild<QAction *>(QStringLiteral("ViewZoomIn"))->trigger();
    auto *h = window->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    auto *v = window->findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    for (int i = 0; i <= 10; ++i) {
        h->setValue(h->maximum() * i / 10);
        v->setValue(v->maximum() * i / 10);
        window->repaint();
        QApplication::processEvents();
    }
    data.remove(); // before the quick exit, which runs no destructors
    std::_Exit(0);
}
