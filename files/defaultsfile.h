#pragma once

#include "core/documentcommands.h"

#include <QString>

namespace tess {

// defalut.dat in the program's directory (the name is spelled so).
QString defaultsFilePath(const QString &programDir);

// The new-map command's source of defaults: the settings block of defalut.dat in programDir.
// Sizes beyond what a map file can hold fail like an unreadable file.
DefaultsReader defaultsFileReader(const QString &programDir);

} // namespace tess
