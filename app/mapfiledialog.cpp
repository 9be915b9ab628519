#include "app/mapfiledialog.h"

#include "core/rounding.h"
#include "core/texts.h"
#include "ui/uifonts.h"
#include "ui/placecontrol.h"
#include "workspace/filerules.h"
#include "ui/dirlist.h"
#include "ui/drivelist.h"
#include "ui/filelist.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tess {

namespace {

constexpr Qt::WindowFlags dialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

MapFileDialog::MapFileDialog(OkCommand ok, QWidget *mainWindow)
    : QDialog(mainWindow, dialogFlags), m_okCommand(std::move(ok)), m_mainWindow(mainWindow), m_held(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(texts::fileDialogDesignCaption());
    setFont(gothicFont(9));
    setFixedSize(pixelRect(0, 0, 6840, 3720).size());
    setSizeGripEnabled(false);
    buildControls();
    startLists();
}

void MapFileDialog::buildControls()
{
    m_label = placeControl(new QLabel(texts::fileDialogLocation(), this), "Label1", 1800, 120, 1455, 255);
    m_drive = placeControl(new DriveList(this), "Drive1", 3360, 120, 3375, 300);
    m_dir = placeControl(new DirList(this), "Dir1", 120, 480, 3135, 2400);
    m_file = placeControl(new FileList(QStringLiteral("*.map*"), this), "File1", 3360, 480, 3375, 2430);
    m_name = placeControl(new QLineEdit(this), "txtFileName", 120, 3000, 6615, 270);
    m_ok = placeControl(new QPushButton(this), "cmdOK", 4440, 3360, 1095, 255);
    m_cancel = placeControl(new QPushButton(texts::fileDialogCancel(), this), "cmdCancel", 5640, 3360, 1095, 255);
    for (QWidget *w : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_ok),
                       static_cast<QWidget *>(m_cancel)})
        w->setFont(proportionalGothicFont(9));
    // Enter in the name box acts as OK; Escape reaches reject(), which acts as Cancel.
    m_ok->setDefault(true);

    connect(m_drive, &DriveList::driveChanged, this, &MapFileDialog::driveChosen);
    connect(m_dir, &DirList::pathChanged, this, &MapFileDialog::directoryChanged);
    connect(m_file, &FileList::fileClicked, this, &MapFileDialog::fileClicked);
    connect(m_file, &FileList::fileDoubleClicked, this, &MapFileDialog::fileDoubleClicked);
    connect(m_ok, &QPushButton::clicked, this, &MapFileDialog::pressOk);
    connect(m_cancel, &QPushButton::clicked, this, &MapFileDialog::hideFileDialog);
}

// The lists start where the process was started.
void MapFileDialog::startLists()
{
    const QString start = QDir::currentPath();
    m_drive->showVolumeOf(start);
    m_dir->setPath(start);
}

QString MapFileDialog::directoryPath() const
{
    return m_dir->path();
}

void MapFileDialog::showFileDialog(const DialogSetup &setup)
{
    m_held.hold();
    // A dialog owned by the main window would follow it into the disabled state.
    setEnabled(true);
    setWindowTitle(setup.caption);
    m_ok->setText(setup.okCaption);
    m_name->setText(setup.nameBox);
    m_file->setPath(m_dir->path()); // lists files saved since the last showing too
    if (!m_placed)
        centreOnScreen(); // a first guess, so the window does not appear elsewhere first
    show();
    if (!m_placed) {
        centreOnScreen(); // once the window frame is known, so the whole window is centred
        m_placed = true;
    }
    raise();
    activateWindow();
}

void MapFileDialog::hideFileDialog()
{
    hide();
    m_held.release();
}

void MapFileDialog::reject()
{
    hideFileDialog();
}

void MapFileDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hideFileDialog();
}

void MapFileDialog::centreOnScreen()
{
    QScreen *screen = m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void MapFileDialog::driveChosen(const QString &rootPath)
{
    m_dir->setPath(directoryOnDrive(driveEntries(), rootPath, QDir::currentPath()));
    // A volume that cannot be listed leaves the directory where it was: show its volume again.
    m_drive->showVolumeOf(m_dir->path());
}

void MapFileDialog::directoryChanged(const QString &path)
{
    m_file->setPath(path);
    m_name->setText(nameBoxForDirectory(path));
    // Going up from a mounted volume leaves it: the drive list follows.
    m_drive->showVolumeOf(path);
}

void MapFileDialog::fileClicked(const QString &name)
{
    m_name->setText(nameBoxForFile(m_dir->path(), name));
}

// Enter on the list arrives here without a click, so the name is put in first.
void MapFileDialog::fileDoubleClicked(const QString &name)
{
    fileClicked(name);
    pressOk();
}

void MapFileDialog::pressOk()
{
    // A folder named in the name box opens in the lists, as a double click on it would.
    if (m_okCommand(m_ok->text(), m_name->text(), directoryPath()))
        m_dir->setPath(m_name->text());
}

} // namespace tess
