#pragma once

#include "core/commandlineresult.h"

#include <QString>

namespace tess {

// Prints text to standard output (status 0) or standard error (any other status) and gives
// the status back.
int printText(const QString &text, int status);

// Prints the lines of a run without a window and gives its status.
int printResult(const CommandLineResult &result);

} // namespace tess
