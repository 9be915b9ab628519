/*
 * Installs Qt's Japanese texts before building the converter's window, which is given the
 * program's own directory.
 */
#include "converter/widgets/convertwindow.h"
#include "core/widgets/qtjapanese.h"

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
