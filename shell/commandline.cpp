/*
 * Turns the argument list into one EditorCommandLine. Options common to the programs are answered
 * first, then an export request is checked, and otherwise the positional arguments become the
 * files for the window. The first mistake found ends the parse with a request that carries its
 * text. The test for a run without a window looks at the raw arguments alone and needs no parse
 * before it.
 */
#include "shell/commandline.h"

#include "core/commonoptions.h"
#include "core/texts.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tess {

namespace {

struct EditorOptions {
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

EditorCommandLine failed(const QString &why) { return mistakenRequest<EditorCommandLine>(why); }

EditorCommandLine exportRequest(const QCommandLineParser &parser, const EditorOptions &o)
{
    const QStringList files = parser.positionalArguments();
    // Zero files or two are a mistake, so files[0] exists in every export request.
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
    // The same option objects go to parseCommonOptions and are asked about afterwards, so both
    // sides use the same names.
    const EditorOptions o;
    parser.addPositionalArgument(texts::mapFilesArgument(), texts::mapFilesArgumentText(),
                                 texts::mapFilesSyntax());
    const ProgramTexts program{texts::editorDescription(), texts::programTitle(), texts::editorVersion()};
    if (const auto answer = parseCommonOptions(parser, arguments, program, {o.exportPng, o.doubleView}))
        return requestFor<EditorCommandLine>(*answer);
    if (parser.isSet(o.exportPng))
        return exportRequest(parser, o);
    // Reached only without --export-png: --double alone is refused rather than ignored.
    if (parser.isSet(o.doubleView))
        return failed(texts::doubleNeedsExport());
    EditorCommandLine line;
    line.files = absolute(parser.positionalArguments());
    return line;
}

bool commandLineNeedsNoWindow(const QStringList &arguments)
{
    // Index 0 is the program's name. A leading dash on any later argument is enough, even for an
    // option the parser would refuse.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i].startsWith(QLatin1Char('-')))
            return true;
    return false;
}

} // namespace tess
