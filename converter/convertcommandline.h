#pragma once

#include "files/places.h"
#include "converter/v1reader.h"
#include "core/commandlineresult.h"

#include <QString>
#include <QStringList>

namespace tess {

// What the converter's command line asks for.
struct ConverterCommandLine {
    enum class Action { Window, Convert, Help, Version, Error };
    Action action = Action::Window;
    QString source;
    QString target;
    bool force = false;
    QString text; // the help, the version or the mistake
};

// Reads the arguments (the program's name first): none opens the window; OLD NEW converts.
ConverterCommandLine parseConverterCommandLine(const QStringList &arguments);

// The convert button's command on the two names, without a window: its messages become
// error lines, an existing target is replaced only when force is set, status 0 on success.
CommandLineResult convertRun(const ConverterCommandLine &line, const ProgramPlaces &places, ConvertedMap &map);

} // namespace tess
