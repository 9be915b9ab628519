#pragma once

#include <QString>

namespace tess {

// The file dialog serves loading and saving; its OK caption tells which.
enum class DialogMode { Load, Save };
DialogMode dialogModeOf(const QString &okCaption);

// What a command puts into the dialog before it is shown.
struct DialogSetup {
    QString caption;   // window caption
    QString okCaption; // "読込" or "保存"
    QString nameBox;   // the path the name box starts with
};
DialogSetup dialogSetupFor(DialogMode mode, const QString &directoryPath);

// The name box rules. Loading starts from the directory path as it is; saving, and any
// change of directory, from the path with a separator at its end; a file click gives the
// directory and the file's name joined by a separator.
QString nameBoxForCommand(DialogMode mode, const QString &directoryPath);
QString nameBoxForDirectory(const QString &directoryPath);
QString nameBoxForFile(const QString &directoryPath, const QString &fileName);

// What OK does with the name box, the lists showing shownFolder. A name box naming an existing
// folder other than the shown one opens it in the dialog's lists, as a double click on it
// would, with or without a separator at its end; otherwise a save whose file name is empty
// (the box ends with a separator, or the name is only ".map") asks for a name instead of
// writing a hidden file; the shown folder named without a separator opens it again; anything
// else is loaded or saved.
enum class NameBoxUse { LoadOrSave, OpenFolder, AskForName };
NameBoxUse nameBoxUse(DialogMode mode, const QString &nameBox, const QString &shownFolder = QString());

// The file dialog as the commands see it: created once, shown without blocking while the
// main window is disabled, hidden again by EditorRoutines::hideFileDialog.
class FileDialogHost {
public:
    virtual ~FileDialogHost() = default;
    // The path of the directory list, kept between uses.
    virtual QString directoryPath() const = 0;
    // Disables the main window, sets the captions and the name box, points the file list to
    // the directory list's path and shows the dialog.
    virtual void showFileDialog(const DialogSetup &setup) = 0;
};

} // namespace tess
