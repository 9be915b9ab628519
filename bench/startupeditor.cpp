// The editor's start-up as its main() runs it, ended at the main window's first paint.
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
    tess::WriterThread writer;
    tess::Workspace workspace(*table, state, tess::placesOf(QStringLiteral(TESSAREL_BIN_DIR)), writer);
    tess::MainWindow window(workspace);
    tess::RecoveryTimer recoveryTimer(workspace);
    return app.exec();
}
