#include "shell/commandline.h"

#include "core/texts.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tess {

namespace {

struct EditorOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, texts::helpOptionText()};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, texts::versionOptionText()};
    QCommandLineOption exportPng{QStringLiteral("export-png"), texts::exportPngOptionText(),
                                 texts::exportPngValueName()};
    QCommandLineOption doubleView{QStringLiteral("double"), texts::doubleOptionText()};
};

// Drops name files by their full paths; names relative to the working folder become so.
QStringList absolute(const QStringList &paths)
{
    QStringList full;
    for (const QString &path : paths)
        full.append(QFileInfo(path).absoluteFilePath());
    return full;
}

EditorCommandLine failed(const QString &why)
{
    EditorCommandLine line;
    line.action = EditorCommandLine::Action::Error;
    line.text = why + QStringLiteral("\n") + texts::seeHelp() + QStringLiteral("\n");
    return line;
}

EditorCommandLine exportRequest(const QCommandLineParser &parser, const EditorOptions &o)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return failed(texts::exportNeedsOneMap());
    EditorCommandLine line;
    line.action = EditorCommandLine::Action::ExportPng;
    line.files = absolute(files);
    line.outDir = parser.value(o.exportPng);
    line.doubleView = parser.isSet(o.doubleView);
    return line;
}

} // namespace

EditorCommandLine parseEditorCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(texts::editorDescription());
    const EditorOptions o;
    parser.addOptions({o.help, o.version, o.exportPng, o.doubleView});
    parser.addPositionalArgument(texts::mapFilesArgument(), texts::mapFilesArgumentText(),
                                 texts::mapFilesSyntax());
    if (!parser.parse(arguments))
        return failed(parser.errorText());
    EditorCommandLine line;
    if (parser.isSet(o.help)) {
        line.action = EditorCommandLine::Action::Help;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(o.version)) {
        line.action = EditorCommandLine::Action::Version;
        line.text = texts::programTitle() + QStringLiteral(" ") + texts::editorVersion() + QStringLiteral("\n");
        return line;
    }
    if (parser.isSet(o.exportPng))
        return exportRequest(parser, o);
    if (parser.isSet(o.doubleView))
        return failed(texts::doubleNeedsExport());
    line.files = absolute(parser.positionalArguments());
    return line;
}

bool commandLineNeedsNoWindow(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i].startsWith(QLatin1Char('-')))
            return true;
    return false;
}

} // namespace tess
