/*
 * Takes the user from a drive to a folder to a file, and then converts from one path to another. A
 * change in the drive list moves the folder list, whose change moves the file list; a click on a
 * file fills both path boxes. The boxes are the only input of the conversion, so what stands in
 * them when the button is pressed is what counts. Questions and messages go through m_prompts,
 * which stands either for the window's own message boxes or for an object set from outside.
 */
#include "app/converter/convertwindow.h"

#include "converter/convertcommand.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "ui/uifonts.h"
#include "ui/messageboxprompts.h"
#include "ui/placecontrol.h"
#include "files/dirlisting.h"
#include "ui/dirlist.h"
#include "ui/drivelist.h"
#include "ui/filelist.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tess {

ConvertWindow::ConvertWindow(const ProgramPlaces &places, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_places(places),
      m_map(std::make_unique<ConvertedMap>()),
      m_ownPrompts(std::make_unique<MessageBoxPrompts>(this, texts::converterTitle())),
      m_prompts(m_ownPrompts.get())
{
    setWindowTitle(texts::converterCaption());
    setFont(gothicFont(9));
    setFixedSize(pixelRect(0, 0, 5640, 4215).size());
    buildControls();

    // The lists start at the process's current directory; both boxes stay empty.
    const QString start = QDir::currentPath();
    // buildControls() has already joined the lists, so a path change from these two calls is
    // passed on to the file list.
    m_drive->showVolumeOf(start);
    m_dir->setPath(start);
}

ConvertWindow::~ConvertWindow() = default;

// Null goes back to the window's own message boxes. The object given is not owned here and must
// outlive its use by the window.
void ConvertWindow::setPrompts(Prompts *prompts)
{
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

void ConvertWindow::buildControls()
{
    // The right edges meet at 5535: 2760 + 2775 for the file list, 120 + 5415 for the text boxes,
    // 4200 + 1335 for the last button. Moving or widening one control means checking the others
    // and the window's width of 5640.
    m_drive = placeControl(new DriveList(this), "Drive1", 120, 120, 2535, 300);
    m_dir = placeControl(new DirList(this), "Dir1", 120, 480, 2535, 1770);
    m_file = placeControl(new FileList(QStringLiteral("*.map*"), this), "File1", 2760, 120, 2775, 2070);
    m_source = placeControl(new QLineEdit(this), "Text1", 120, 2400, 5415, 270);
    placeControl(new QLabel(QStringLiteral("↓変換後の名称"), this), "Label1", 2040, 2760, 2055, 255);
    m_target = placeControl(new QLineEdit(this), "Text2", 120, 3120, 5415, 270);
    m_convert = placeControl(new QPushButton(QStringLiteral("変換"), this), "Command1", 2760, 3480, 1335, 615);
    m_quit = placeControl(new QPushButton(QStringLiteral("終了"), this), "Command2", 4200, 3480, 1335, 615);

    connect(m_drive, &DriveList::driveChanged, m_dir, &DirList::setPath);
    connect(m_dir, &DirList::pathChanged, m_file, &FileList::setPath);
    connect(m_file, &FileList::fileClicked, this, &ConvertWindow::onFileClicked);
    connect(m_convert, &QPushButton::clicked, this, &ConvertWindow::onConvert);
    // Quitting asks nothing: there is nothing of the user's to keep.
    connect(m_quit, &QPushButton::clicked, qApp, &QApplication::quit);
}

void ConvertWindow::onFileClicked(const QString &name)
{
    // Both boxes are overwritten, so a click on another file discards paths typed by hand.
    const ConvertPaths paths = proposedPaths(m_file->path(), name);
    m_source->setText(paths.source);
    m_target->setText(paths.target);
}

void ConvertWindow::onConvert()
{
    // The converted file is listed at once, where the user looks for it next.
    if (convertMap(m_source->text(), m_target->text(), m_places, *m_map, *m_prompts))
        m_file->refresh();
}

} // namespace tess
