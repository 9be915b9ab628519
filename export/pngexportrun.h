#pragma once

#include "core/commandlineresult.h"
#include "display/canvasstyle.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tess {

// --export-png: reads the map at mapPath as the open command does, loads its sheets from
// beside the program and writes every level as the menu command would in the given view,
// into outDir, one output line per file. A map or sheet that cannot be read, or a folder
// that cannot be written, gives one error line and status 1, and nothing is written. The
// staging folders that killed runs left beside outDir are taken away first. When stopAsked
// turns true (checked between steps) the run stops as a failure and leaves nothing behind.
CommandLineResult exportPngRun(const QString &programDir, const QString &mapPath, const QString &outDir,
                               bool doubleView, const CanvasStyle &style,
                               const std::function<bool()> &stopAsked = {});

} // namespace tess
