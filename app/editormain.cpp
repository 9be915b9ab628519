#include "app/mainwindow.h"
#include "app/recoverytimer.h"
#include "app/writerthread.h"
#include "ui/commandlinerun.h"
#include "core/mapstore.h"
#include "display/canvasstyle.h"
#include "workspace/programshell.h"
#include "workspace/programjobs.h"
#include "ui/qtjapanese.h"
#include "ui/quietruntime.h"
#include "workspace/filerules.h"
#include "workspace/workspace.h"

#include <QApplication>

namespace {

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // A run for the help, the version or an export shows nothing and needs no display.
    if (tess::commandLineNeedsNoWindow(rawArguments(argc, argv)))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Named so whether started as tessarel2 (the launcher) or Tessarel2: the per-user data
    // folder follows the name.
    QCoreApplication::setApplicationName(QStringLiteral("Tessarel2"));
    tess::silenceMissingRuntimeDirNote();
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    tess::installQtJapanese(qtJapanese);

    const tess::EditorCommandLine line = tess::parseEditorCommandLine(QCoreApplication::arguments());
    using Action = tess::EditorCommandLine::Action;
    const QString programDir = QCoreApplication::applicationDirPath();
    switch (line.action) {
    case Action::Help:
    case Action::Version:
        return tess::printText(line.text, 0);
    case Action::Error:
        return tess::printText(line.text, 1);
    case Action::ExportPng: {
        // Asked to end, the export stops at its next step and takes its staging folder away.
        tess::StopSignals stop;
        const int status = tess::printResult(tess::exportPngRun(
            programDir, line.files[0], line.outDir, line.doubleView,
            tess::canvasStyleFromPalette(QApplication::palette()), [&stop] { return stop.received() != 0; }));
        stop.raiseAgain();
        return status;
    }
    case Action::Window:
        break;
    }

    // The one store of the run, at full capacity from start to exit.
    const auto table = tess::MapTable::create();
    tess::AppState state;
    tess::WriterThread writer;
    tess::Workspace workspace(*table, state, tess::placesOf(programDir), writer);
    tess::MainWindow window(workspace);
    tess::RecoveryTimer recoveryTimer(workspace);
    if (!line.files.isEmpty())
        window.openFilesAsDrop(line.files);
    return app.exec();
}
