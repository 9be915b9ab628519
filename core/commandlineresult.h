#pragma once

#include <QStringList>

namespace tess {

// What a program run from the command line without a window prints and how it ends.
struct CommandLineResult {
    int status = 0;
    QStringList output; // lines for standard output
    QStringList errors; // lines for standard error
};

} // namespace tess
