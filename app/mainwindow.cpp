/*
 * Assembles the main window and joins its controls to the workspace, which carries out the
 * commands. Menu and pointer signals go to the workspace; its signals and return values come back
 * here and are applied to the widgets. The order of construction matters: the controls exist
 * before the workspace is attached, the menu before it is connected, and start-up runs last. Some
 * parts are held by unique_ptr, others are Qt children that their parent deletes.
 */
#include "app/mainwindow.h"

#include "app/canvaspresenter.h"
#include "app/chordflips.h"
#include "app/filemenu.h"
#include "app/ghostoverlay.h"
#include "app/helpwindow.h"
#include "app/keypreview.h"
#include "app/levelmenu.h"
#include "app/mainmenu.h"
#include "app/mapfiledialog.h"
#include "app/mapview.h"
#include "app/memobox.h"
#include "app/memofocus.h"
#include "app/memopanel.h"
#include "app/recoverynotice.h"
#include "app/memoview.h"
#include "app/notespresenter.h"
#include "app/popupkeys.h"
#include "app/splitterbar.h"
#include "app/toolspresenter.h"
#include "workspace/programshell.h"
#include "core/constants.h"
#include "display/stickyrulers.h"
#include "core/texts.h"
#include "core/twips.h"
#include "display/modeindicator.h"
#include "workspace/drawingrules.h"
#include "workspace/filerules.h"
#include "workspace/tooltypes.h"
#include "ui/compasslabel.h"
#include "ui/imagesurface.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"
#include "ui/messageboxprompts.h"
#include "ui/nametip.h"
#include "ui/pointercodes.h"
#include "ui/uifonts.h"

#include <QAction>
#include <QPainter>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace tess {

namespace {

// The key under which the choice is stored: with another name, a choice saved earlier would no
// longer be found.
const QString ModeKeysPreference = QStringLiteral("modeKeys");

} // namespace

// Several members are built from earlier ones: the canvas presenter from the table, the state and
// the places, the sheets from the canvas presenter, the prompts pointer from the message boxes.
// Members are initialised in the order of their declaration, not of this list, so the class must
// declare them in a fitting order.
MainWindow::MainWindow(Workspace &workspace, QWidget *parent)
    : QMainWindow(parent), m_workspace(workspace), m_table(workspace.table()), m_app(workspace.app()),
      m_places(workspace.places()), m_canvas(std::make_unique<CanvasPresenter>(m_table, m_app, m_places.programDir, canvasStyleFromPalette(palette()))),
      m_sheets(m_canvas->sheets()), m_layout(designedLayout()),
      m_preferences(workspace.preferences()), m_placement(*this), m_messagePrompts(std::make_unique<MessageBoxPrompts>(this, texts::programTitle())),
      m_prompts(m_messagePrompts.get()), m_endProgram([] { QCoreApplication::exit(0); }),
      m_openDocument([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::mainCaption());
    setFont(gothicFont(9));
    createControls();
    m_workspace.attach(*this); // before any command runs
    // Has to exist before connectMenu, which dereferences it.
    m_menu = std::make_unique<MainMenu>(menuBar(), toolInfos(m_workspace.tools()));
    connectMenu();
    connectControls();
    connectZoom();
    connectRedraws();
    m_keyPreview = new KeyPreview(this);
    m_chordFlips = new ChordFlips(this, [this] { return modeIndicatorKept(); });
    for (QAction *fileCommand : {m_menu->newMap, m_menu->open, m_menu->save})
        m_chordFlips->keep(fileCommand); // their chords flip LOCK as the Ctrl key alone does
    connect(m_keyPreview, &KeyPreview::keyDown, this, [this](const QKeyEvent &key) {
        if (!m_menu->modeKeys->isChecked())
            return; // switched off: only the indicator's clicks flip the toggles
        // A key that stands for no toggle gives an empty result and does nothing here. The key
        // preview does not consume the press, so the focused control receives it as well.
        if (const auto toggle = keyToggle(key.key())) {
            // Told first, while the toggle still has its value from before the press.
            m_chordFlips->modifierDown(key);
            changeModeButton(*toggle);
        }
    });
    new PopupKeys(this); // while a menu is open, every key is the menu's
    // Last, when all the connections above are in place.
    startUp();
}

// Defined here, where the types held by unique_ptr are complete, as their deletion requires.
MainWindow::~MainWindow() = default;

// The file dialog is built when it is first wanted: start-up need not wait for its lists.
MapFileDialog &MainWindow::fileDialog()
{
    // Later calls reuse the same dialog, which the window owns as its parent. The labels are
    // started only on the call that builds it.
    if (!m_fileDialog) {
        m_fileDialog = new MapFileDialog(
            [this](const QString &okCaption, const QString &nameBox, const QString &shownFolder) {
                return m_workspace.fileDialogAccepted(okCaption, nameBox, shownFolder);
            },
            this);
        m_canvas->renderLabelsAside(); // while the user picks a map
    }
    return *m_fileDialog;
}

void MainWindow::createControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    // Stacking: later siblings lie over earlier ones.
    m_view = std::make_unique<MapView>(m_client, m_canvas->style().background, this);
    m_hBar = new SplitterBar(m_client);
    m_hBar->setObjectName(QStringLiteral("hBar"));
    m_memo = std::make_unique<MemoPanel>(m_client, m_layout);
    // Before the canvas presenter is attached, because that needs the palette and the mode
    // indicator made here.
    createLeftColumn(m_client);
    m_canvas->attach(*m_view, *m_mainPalet, *m_modeButton);
    m_explain = new NameTip(m_client);
    // Lets eventFilter see the client area's resizes, on which SetPosition is called.
    m_client->installEventFilter(this);
    auto *notice = new RecoveryNotice(m_client);
    connect(&m_workspace, &Workspace::recoveryNotice, notice, &RecoveryNotice::tell);
}

void MainWindow::createLeftColumn(QWidget *client)
{
    m_mainPalet = new ImageSurface(emptyPalette(m_canvas->style().background), client);
    m_mainPalet->setObjectName(QStringLiteral("MainPalet"));
    m_mainPalet->setFont(proportionalGothicFont(9));
    m_mainPalet->setGeometry(pixels(PalettePanelRect));

    // A child of the palette, so its rectangle is measured from the palette's corner and not from
    // the client area's.
    m_lblDir = new CompassLabel(m_mainPalet);
    m_lblDir->setObjectName(QStringLiteral("lblDir"));
    m_lblDir->setFont(gothicFont(8.25));
    m_lblDir->setGeometry(pixels(CompassLabelRect));
    // A child hidden explicitly stays hidden when the window is first shown; it needs its own show
    // call to appear.
    m_lblDir->hide();

    // A blank picture in the palette's base colour, which gives the indicator its size until
    // something is drawn.
    QImage box(IndicatorWidth, IndicatorHeight, QImage::Format_RGB32);
    box.fill(palette().color(QPalette::Base));
    m_modeButton = new ImageSurface(box, client);
    m_modeButton->setObjectName(QStringLiteral("modeButton"));
    m_modeButton->setGeometry(pixels(ModeIndicatorRect));
    m_modeButton->hide();
}

// Connects the menu and creates the objects that work on it. The handler for viewDouble has to be
// connected before LevelMenu is created, whose refresh on the same signal relies on running after
// it.
void MainWindow::connectMenu()
{
    const MainMenu &m = *m_menu;
    connect(m.newMap, &QAction::triggered, &m_workspace, &Workspace::newMap);
    // fileDialog() is called inside the lambda, so the dialog is built at the first command that
    // needs it and not while connecting.
    connect(m.open, &QAction::triggered, this, [this] { m_workspace.open(fileDialog()); });
    connect(m.save, &QAction::triggered, this, [this] { m_workspace.save(fileDialog()); });
    connect(m.saveAs, &QAction::triggered, this, [this] { m_workspace.saveAs(fileDialog()); });
    connect(m.savePicture, &QAction::triggered, this, [this] {
        m_workspace.savePicture(m_view->mainDisplay->image());
    });
    connect(m.saveAllLevels, &QAction::triggered, this, &MainWindow::onSaveAllLevels);
    // Closes the window by way of its close event instead of ending the program directly.
    connect(m.exit, &QAction::triggered, this, [this] { close(); });
    connect(m.clearShownLevel, &QAction::triggered, &m_workspace, &Workspace::clearShownLevel);
    connect(m.undo, &QAction::triggered, &m_workspace, &Workspace::undo);
    connect(m.redo, &QAction::triggered, &m_workspace, &Workspace::redo);
    connect(&m_workspace, &Workspace::historyChanged, this, &MainWindow::applyHistory);
    // Slots count from 0 and tabs from 1: slot 0 is tab 1.
    connect(&m_workspace, &Workspace::unsavedChanged, this,
            [this](int slot, bool unsaved) { m_view->setUnsaved(slot + 1, unsaved); });
    // The signal tells only of later changes, so the present state is applied once by hand.
    applyHistory(m_workspace.historyState());
    // The check mark shows what the workspace tells, a refused toggle included.
    connect(m.viewDouble, &QAction::triggered, this, [this] {
        // The click has already flipped the mark when triggered arrives, so it is first put back
        // to the state in force. From off, a click shows on, this line sets off, and an accepted
        // toggle turns it on through doubleViewChanged; after a refused one it stays off.
        showDoubleView(m_workspace.doubleView());
        m_workspace.toggleDoubleView();
    });
    connect(&m_workspace, &Workspace::doubleViewChanged, this, &MainWindow::showDoubleView);
    connect(&m_workspace, &Workspace::memoPaneMoved, this, [this] { SetPosition(); });
    // A choice that cannot be kept lasts this run only, and the user hears of it once; the
    // message waits for the command that changed the choice to end.
    m_preferences.reportFailuresTo([this](const QString &path) {
        // The path is captured by value, because the reference given to the callback need not last
        // until the queued call runs.
        QMetaObject::invokeMethod(
            this, [this, path] { m_prompts->message(texts::preferencesNotWritten(QDir::toNativeSeparators(path))); },
            Qt::QueuedConnection);
    });
    // Set before toggled is connected, so reading the stored choice does not write it back.
    // Without a stored value the keys are on.
    m.modeKeys->setChecked(m_preferences.value(ModeKeysPreference, true).toBool());
    connect(m.modeKeys, &QAction::toggled, this, [this](bool on) { m_preferences.setValue(ModeKeysPreference, on); });
    connect(m.settings, &QAction::triggered, this, &MainWindow::onSettings);
    connect(m.help, &QAction::triggered, this, &MainWindow::openHelp);
    new FileMenu(m, m_workspace, this);
    new LevelMenu(m, m_workspace, [this] {
        QStringList captions;
        // Read afresh at each call, so the list follows the tabs open at that moment. Index i
        // becomes tab i + 1.
        for (int i = 0; i < m_view->mainTab->count(); ++i)
            captions << m_view->captionOf(i + 1); // the caption itself, not the tab bar's display text
        return captions;
    }, this);
    // The canvas presenter gets only a plain pointer to the overlay; the window remains its owner.
    m_ghosts = std::make_unique<GhostOverlay>(*m_view->mainDisplay, m_table, m_preferences, m.ghostBelow,
                                              m.ghostAbove);
    m_canvas->setGhosts(m_ghosts.get());
    m_tools = std::make_unique<ToolsPresenter>(*this, m_workspace, m, *m_view, m_sheets);
    // The zoom step is passed as a function, so the presenter reads the value in force when it
    // asks.
    m_notes = std::make_unique<NotesPresenter>(*this, m_workspace, m, *m_view, [this] { return m_canvas->zoomStep(); });
}

void MainWindow::showDoubleView(bool on)
{
    // Changing the mark would emit toggled; the blocker keeps listeners from hearing it until the
    // function returns.
    const QSignalBlocker keep(m_menu->viewDouble);
    m_menu->viewDouble->setChecked(on);
}

void MainWindow::connectControls()
{
    connect(m_view->hScroll, &QScrollBar::valueChanged, this, [this] { SetPosition(); });
    connect(m_view->vScroll, &QScrollBar::valueChanged, this, [this] { SetPosition(); });

    connect(m_mainPalet, &ImageSurface::pointerPressed, this,
            [this](int button, int, double x, double y) { m_workspace.palettePressed(button, x, y); });
    connect(m_mainPalet, &ImageSurface::pointerMoved, this,
            [this](int, int, double x, double y) { onPaletteMoved(x, y); });
    // A click that hits no toggle gives an empty result and is ignored. A hit goes through
    // changeModeButton, the same way as a key press.
    connect(m_modeButton, &ImageSurface::pointerPressed, this, [this](int button, int, double, double y) {
        if (const auto toggle = indicatorToggle(m_app.mode, button, y))
            changeModeButton(*toggle);
    });
    // Only button 1 begins a move of the splitter; other buttons are ignored here, while every
    // movement is passed to onSplitterMoved.
    connect(m_hBar, &SplitterBar::pointerPressed, this, [this](int button, double y) {
        if (button == 1)
            m_workspace.splitterPressed(y);
    });
    connect(m_hBar, &SplitterBar::pointerMoved, this, &MainWindow::onSplitterMoved);

    QTabWidget *tabs = m_memo->tabs;
    // Shared by two signals that divide the cases: currentChanged handles a change to another tab,
    // and the index test below leaves tabBarClicked only the tab already shown, so one click does
    // not write the page twice.
    const auto showMemoTab = [this] { m_memo->showChosenTab(memoHtmlPath(m_places.dataDir)); };
    connect(tabs, &QTabWidget::currentChanged, this, showMemoTab);
    connect(tabs, &QTabWidget::tabBarClicked, this, [tabs, showMemoTab](int index) {
        if (index == tabs->currentIndex())
            showMemoTab(); // choosing the shown tab again writes the page afresh
    });
    // The index is captured by value, so each button keeps its own number from 0 to 3.
    for (int i = 0; i < 4; ++i)
        connect(m_memo->cmdCngFloor[i], &QPushButton::clicked, this, [this, i] { m_workspace.levelButton(i); });
    const auto &levels = m_memo->cmdCngFloor;
    new MemoFocus(m_memo->txtMemo, {m_view->mainDisplay, m_view->displayBox, m_mainPalet, m_view->mainTab->tabBar(),
                                    levels[0], levels[1], levels[2], levels[3]});
    connectCanvas();
}

void MainWindow::connectCanvas()
{
    MapCanvas *canvas = m_view->mainDisplay;
    // The rulers stay along the viewport's edges while the map is scrolled; a scroll moves
    // the canvas, so it is painted afresh to bring them along.
    canvas->addOverlay([this, canvas](QPainter &painter, const QRect &) {
        // The double view has margins twice as wide, so the rulers' band doubles with it. The
        // canvas's position is negative once scrolled and in zoomed pixels: at y = -300 and a zoom
        // of 200, the rulers are told 300 * 100 / 200 = 150.
        const int band = m_workspace.doubleView() ? 2 * MarginPx : MarginPx;
        // Overlays paint in the picture's pixels: the scrolled-away part is unzoomed too.
        paintStickyRulers(painter, canvas->image(), -canvas->pos() * 100 / canvas->zoom(), band);
    });
    // QWidget::update has several overloads; the empty qOverload picks the one without arguments,
    // and the bar's value is dropped.
    for (QScrollBar *bar : {m_view->hScroll, m_view->vScroll})
        connect(bar, &QScrollBar::valueChanged, canvas, qOverload<>(&QWidget::update));
    // The workspace decides what a movement or a press means and returns the effects, which the
    // window then applies. A release returns nothing to apply and is connected directly.
    connect(canvas, &MapCanvas::pointerMoved, this, [this](int b, int s, double x, double y) {
        m_explain->hide();
        applyPointerEffects(m_workspace.canvasMoved(b, s, x, y));
    });
    connect(canvas, &MapCanvas::pointerPressed, this, [this](int b, int s, double x, double y) {
        applyPointerEffects(m_workspace.canvasPressed(b, s, x, y));
    });
    connect(canvas, &MapCanvas::pointerReleased, &m_workspace, &Workspace::canvasReleased);
    // Files may land on the map or on the viewport around it; both lead to the same handler.
    connect(canvas, &MapCanvas::filesDropped, this, &MainWindow::openDroppedFiles);
    connect(m_view->displayBox, &MapViewport::filesDropped, this, &MainWindow::openDroppedFiles);
    connect(m_view->displayBox, &MapViewport::wheelTurned, this, &MainWindow::onWheelTurned);
}

// Watches the client area's size and the mouse releases on the map tabs. It consumes nothing
// itself: after its own work each event goes on to the base class, whose answer is returned.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // m_view is null until createControls has assigned it; the tab check is skipped until then.
    QTabWidget *strip = m_view ? m_view->mainTab : nullptr;
    if (watched == m_client && event->type() == QEvent::Resize)
        SetPosition();
    if (strip && event->type() == QEvent::MouseButtonRelease && (watched == strip->tabBar() || watched == strip)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release the tab bar passes on to the strip has been handled on the tab bar.
        const bool passedOn = watched == strip && strip->tabBar()->geometry().contains(mouse->position().toPoint());
        if (!passedOn)
            m_workspace.mapTabReleased(buttonCode(mouse->button()));
    }
    return QMainWindow::eventFilter(watched, event);
}

// A null pointer brings back the window's own message boxes. The object passed in is not owned and
// must outlive its use here.
void MainWindow::setPrompts(Prompts *prompts) { m_prompts = prompts ? prompts : m_messagePrompts.get(); }
void MainWindow::setEndProgram(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }
void MainWindow::setDocumentOpener(std::function<bool(const QUrl &)> opener)
{
    // The memo page and an existing help window get copies, so all follow the new opener. The move
    // into the member comes last, because the parameter cannot be relied on after it.
    m_memo->memoWeb->setLinkOpener(opener);
    if (m_helpWindow)
        m_helpWindow->setOpener(opener);
    m_openDocument = std::move(opener);
}

const QImage &MainWindow::canvasImage() const { return m_view->mainDisplay->image(); }
const QImage &MainWindow::paletteImage() const { return m_mainPalet->image(); }
MemoText &MainWindow::memoPane() { return *m_memo->txtMemo; }
// Gives whichever prompts are set at the time of the call, so a reference kept across setPrompts
// may point to the earlier ones.
Prompts &MainWindow::prompts() { return *m_prompts; }

} // namespace tess
