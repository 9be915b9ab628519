#include "core/mapstore.h"
#include "ui/qtjapanese.h"
#include "app/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    tess::installQtJapanese(qtJapanese);

    // The one store of the run, at full capacity from start to exit.
    const auto table = tess::MapTable::create();
    tess::AppState state;
    tess::MainWindow window(*table, state, QCoreApplication::applicationDirPath());
    return app.exec();
}
