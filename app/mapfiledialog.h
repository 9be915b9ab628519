#pragma once

#include "app/heldowner.h"
#include "workspace/filerules.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tess {

class DirList;
class DriveList;
class FileList;

// The file dialog of the open, save and save-as commands. The main window makes it once and
// afterwards it is only shown and hidden, so it keeps its drive, directory and name box from
// one use to the next. While it is shown the main window is disabled; OK (or a double click
// on a file) hands the name box's path to the load or save command, and only a load or save
// that succeeds hides it again, through the main window's hideFileDialog routine.
class MapFileDialog : public QDialog, public FileDialogHost {
    Q_OBJECT
public:
    // The command of OK, given the OK caption, the name box and the folder the lists show:
    // true when the name box names a folder for the lists to show.
    using OkCommand = std::function<bool(const QString &okCaption, const QString &nameBox, const QString &shownFolder)>;

    // mainWindow owns the dialog and is disabled while it is shown.
    MapFileDialog(OkCommand ok, QWidget *mainWindow);

    // The directory list's path; the first call starts the lists at the process's current
    // directory.
    QString directoryPath() const override;
    void showFileDialog(const DialogSetup &setup) override;

    // What the main window's EditorRoutines::hideFileDialog runs: enables the main window and
    // hides the dialog (nothing happens to a dialog already hidden).
    void hideFileDialog();

public slots:
    void reject() override; // Escape acts as Cancel

protected:
    // The close box only hides: the dialog lives as long as the main window.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void startLists();
    void centreOnScreen();
    void driveChosen(const QString &rootPath);
    void directoryChanged(const QString &path);
    void fileClicked(const QString &name);
    void fileDoubleClicked(const QString &name);
    void pressOk();

    OkCommand m_okCommand;
    QWidget *m_mainWindow;
    HeldOwner m_held; // disabled while this is shown
    bool m_placed = false;          // centred once; afterwards it stays where the user put it

    QLabel *m_label = nullptr;
    DriveList *m_drive = nullptr;
    DirList *m_dir = nullptr;
    FileList *m_file = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace tess
