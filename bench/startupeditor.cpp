// The editor's start-up as its main() runs it, ended at the main window's first paint. A
// program folder may be named (bench_startup names one holding copies left behind).
#include "app/mainwindow.h"
#include "app/recoverytimer.h"
#include "app/writerthread.h"
#include "files/places.h"
#include "workspace/workspace.h"
#include "core/mapstore.h"
#include "firstpaint.h"
#include "ui/qtjapanese.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitAfterFirstPaint exitAfterFirstPaint(app);
    QTranslator qtJapanese;
    tess::installQtJapanese(qtJapanese);
    const auto table = tess::MapTable::create();
    tess::AppState state;
    // The programs' directory of the build, where the tile sheets and defaults lie.
    const QString programDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TESSAREL_BIN_DIR);
    tess::WriterThread writer;
    tess::Workspace workspace(*table, state, tess::placesOf(programDir), writer);
    tess::MainWindow window(workspace);
    tess::RecoveryTimer recoveryTimer(workspace);
    return app.exec();
}
