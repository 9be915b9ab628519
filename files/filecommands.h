#pragma once

#include "core/documentcommands.h"
#include "files/loadsave.h"

#include <QString>
#include <QStringList>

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

// File > Open: always the dialog; the open-map limit is told once a file is chosen.
void openCommand(FileDialogHost &dialog);
// File > Save: to the map's own path when it has one (an appended ".map" stays in the
// path), else through the dialog. Nothing to save while no map is open.
void saveCommand(DocumentContext &ctx, FileDialogHost &dialog);
// File > Save as: always the dialog.
void saveAsCommand(DocumentContext &ctx, FileDialogHost &dialog);

// OK (or a double click on a file) in the dialog: saves or loads the name box's path by the
// dialog's OK caption. On anything but Done the dialog stays open with its contents; on
// FolderNamed the dialog is to show that folder.
FileOutcome dialogAccepted(DocumentContext &ctx, const QString &okCaption, const QString &nameBox,
                           const QString &shownFolder = QString());

// Files dropped onto the map area: each is loaded in the drop's order, each failure or the
// open-map limit told on its own.
void filesDropped(DocumentContext &ctx, const QStringList &paths);

} // namespace tess
