/*
 * Turns the arguments into a request and carries out a conversion without a window. Parsing only
 * fills a ConverterCommandLine; convertRun then hands its two names to convertMap, together with a
 * prompts object that records the messages instead of showing them. That record and convertMap's
 * result become the error lines and the exit status.
 */
#include "converter/convertcommandline.h"

#include "converter/convertcommand.h"
#include "core/commonoptions.h"
#include "core/prompts.h"
#include "core/texts.h"

#include <QCommandLineParser>

namespace tess {

namespace {

// The window's questions and messages for a run without one: the overwrite question is
// answered by --force, and every text is kept for standard error.
class CommandLinePrompts : public Prompts {
public:
    explicit CommandLinePrompts(bool force) : m_force(force) {}
    void message(const QString &text) override { told.append(text); }
    bool question(const QString &) override
    {
        declined = !m_force;
        return m_force;
    }
    QStringList told;
    bool declined = false;

private:
    bool m_force;
};

} // namespace

ConverterCommandLine parseConverterCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption force(QStringLiteral("force"), texts::forceOptionText());
    parser.addPositionalArgument(texts::oldMapArgument(), texts::oldMapArgumentText());
    parser.addPositionalArgument(texts::newMapArgument(), texts::newMapArgumentText());
    const ProgramTexts program{texts::converterDescription(), texts::converterTitle(), texts::converterVersion()};
    if (const auto answer = parseCommonOptions(parser, arguments, program, {force}))
        return requestFor<ConverterCommandLine>(*answer);
    ConverterCommandLine line;
    // With neither names nor the option, the action stays Window. A lone --force enters here too:
    // 0 names is not 2, so it is answered as a mistake and opens no window.
    if (!parser.positionalArguments().isEmpty() || parser.isSet(force)) {
        const QStringList names = parser.positionalArguments();
        if (names.size() != 2)
            return mistakenRequest<ConverterCommandLine>(texts::convertNeedsTwoMaps());
        line.action = ConverterCommandLine::Action::Convert;
        line.source = names[0];
        line.target = names[1];
        line.force = parser.isSet(force);
    }
    return line;
}

CommandLineResult convertRun(const ConverterCommandLine &line, const ProgramPlaces &places, ConvertedMap &map)
{
    CommandLinePrompts prompts(line.force);
    CommandLineResult result;
    result.status = convertMap(line.source, line.target, places, map, prompts) ? 0 : 1;
    result.errors = prompts.told;
    // A refused overwrite makes convertMap return false without a message, so status 1 would come
    // with no explanation if this line were not added.
    if (prompts.declined)
        result.errors.append(texts::overwriteNeedsForce());
    return result;
}

} // namespace tess
