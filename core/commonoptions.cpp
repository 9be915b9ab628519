/*
 * Gives a command line parser the shared options, parses once and turns the outcome into a
 * finished text, or into nothing when the program should go on. The first check that applies
 * decides, so their order matters.
 */
#include "core/commonoptions.h"

#include "core/helpcolumns.h"
#include "core/texts.h"

namespace tess {

std::optional<CommandLineAnswer> parseCommonOptions(QCommandLineParser &parser, const QStringList &arguments,
                                                    const ProgramTexts &program,
                                                    const QList<QCommandLineOption> &own)
{
    parser.setApplicationDescription(program.description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, texts::helpOptionText());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, texts::versionOptionText());
    parser.addOptions({help, version});
    parser.addOptions(own);
    // parse() only reports a mistake, where process() would print it and end the program. Help
    // asked for next to an unknown option still gives the mistake.
    if (!parser.parse(arguments))
        return CommandLineAnswer{CommandLineAnswer::Kind::Error, commandLineMistake(parser.errorText())};
    // Tested before the version, so -v -h prints the help.
    if (parser.isSet(help))
        return CommandLineAnswer{CommandLineAnswer::Kind::Help, alignHelpColumns(parser.helpText())};
    if (parser.isSet(version))
        return CommandLineAnswer{CommandLineAnswer::Kind::Version,
                                 program.title + QStringLiteral(" ") + program.version + QStringLiteral("\n")};
    return std::nullopt;
}

QString commandLineMistake(const QString &why)
{
    // Ends with a line break of its own, so the caller prints it as it is.
    return why + QStringLiteral("\n") + texts::seeHelp() + QStringLiteral("\n");
}

} // namespace tess
