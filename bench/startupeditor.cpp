// The editor's start-up as its main() runs it, ended at the main window's first paint.
#include "app/mainwindow.h"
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
    tess::MainWindow window(*table, state, QStringLiteral(TESSAREL_BIN_DIR));
    return app.exec();
}
