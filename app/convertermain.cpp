/*
 * Opens the converter window on the program's own folder and runs until the event loop ends.
 */
#include "app/convertwindow.h"
#include "ui/qtjapanese.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    tess::installQtJapanese(qtJapanese);
    tess::ConvertWindow window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
