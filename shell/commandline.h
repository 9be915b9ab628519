#pragma once

#include <QString>
#include <QStringList>

namespace tess {

// What the editor's command line asks for.
struct EditorCommandLine {
    enum class Action {
        Window,      // start as usual, then open files as a drop of them
        ExportPng,   // every level of files[0] as PNG into outDir, no window
        Help,        // text on standard output
        Version,     // text on standard output
        Error,       // text on standard error, status 1
    };
    Action action = Action::Window;
    QStringList files;
    QString outDir;
    bool doubleView = false;
    QString text;
};

// Reads the arguments (the program's name first), with Japanese help.
EditorCommandLine parseEditorCommandLine(const QStringList &arguments);

// True when the arguments hold an option: the run then needs no display (the help, the
// version, an export or a mistake), so the program starts on the offscreen platform.
bool commandLineNeedsNoWindow(const QStringList &arguments);

} // namespace tess
