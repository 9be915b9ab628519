#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tess {

// What every program of ours tells about itself on its command line.
struct ProgramTexts {
    QString description; // the help's first line
    QString title;       // the version's: title, a space, version
    QString version;
};

// What a command line answers by itself, before the program's own options count: a mistake
// in the arguments, the help or the version, each with the text to print.
struct CommandLineAnswer {
    enum class Kind { Help, Version, Error };
    Kind kind = Kind::Error;
    QString text;
};

// Gives parser the description, the help and version options (-h/--help, -v/--version), then
// the program's own options, in this order in the help, and parses the arguments (the
// program's name first). Answers a mistake, else the help, else the version; nothing when
// none of them is at hand and the program's own options decide. Positional arguments are
// the caller's to add.
std::optional<CommandLineAnswer> parseCommonOptions(QCommandLineParser &parser, const QStringList &arguments,
                                                    const ProgramTexts &program,
                                                    const QList<QCommandLineOption> &own);

// A mistake's text: why, then where the help is, each on a line of its own.
QString commandLineMistake(const QString &why);

// The answer as a program's own request, whose Action has Help, Version and Error.
template <typename Request>
Request requestFor(const CommandLineAnswer &answer)
{
    Request request;
    switch (answer.kind) {
    case CommandLineAnswer::Kind::Help: request.action = Request::Action::Help; break;
    case CommandLineAnswer::Kind::Version: request.action = Request::Action::Version; break;
    case CommandLineAnswer::Kind::Error: request.action = Request::Action::Error; break;
    }
    request.text = answer.text;
    return request;
}

// A mistake the program found in its own options.
template <typename Request>
Request mistakenRequest(const QString &why)
{
    return requestFor<Request>({CommandLineAnswer::Kind::Error, commandLineMistake(why)});
}

} // namespace tess
