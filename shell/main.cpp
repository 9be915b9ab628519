#include "core/mapstore.h"
#include "core/widgets/qtjapanese.h"
#include "shell/widgets/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    tess::installQtJapanese(qtJapanese);

    // The one store of the run, at full capacity from start to exit.
    const auto table = tess::MapTable::create();
    tess::AppState state;
    tess::Form1 window(*table, state, QCoreApplication::applicationDirPath());
    return app.exec();
}
