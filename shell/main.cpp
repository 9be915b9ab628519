#include "core/mapstore.h"
#include "shell/widgets/form1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    if (qtJapanese.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtJapanese);

    // The one store of the run, at full capacity from start to exit.
    const auto table = tess::MapTable::create();
    tess::AppState state;
    tess::Form1 window(*table, state, QCoreApplication::applicationDirPath());
    return app.exec();
}
