#include "app/converter/convertwindow.h"
#include "converter/convertcommandline.h"
#include "files/places.h"
#include "ui/commandlinerun.h"
#include "ui/qtjapanese.h"
#include "ui/quietruntime.h"

#include <QApplication>
#include <memory>

int main(int argc, char *argv[])
{
    // Any argument means a run without the window, so no display is needed.
    if (argc > 1)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setApplicationName(QStringLiteral("Tessconv")); // as the editor names itself
    tess::silenceMissingRuntimeDirNote();
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    tess::installQtJapanese(qtJapanese);

    // Decided once: where the program's files lie and where it keeps what it writes.
    const tess::ProgramPlaces places = tess::placesOf(QCoreApplication::applicationDirPath());
    const tess::ConverterCommandLine line = tess::parseConverterCommandLine(QCoreApplication::arguments());
    using Action = tess::ConverterCommandLine::Action;
    switch (line.action) {
    case Action::Help:
    case Action::Version:
        return tess::printText(line.text, 0);
    case Action::Error:
        return tess::printText(line.text, 1);
    case Action::Convert: {
        const auto map = std::make_unique<tess::ConvertedMap>();
        return tess::printResult(tess::convertRun(line, places, *map));
    }
    case Action::Window:
        break;
    }
    tess::ConvertWindow window(places);
    window.show();
    return app.exec();
}
