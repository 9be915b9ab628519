#include "app/mainwindow.h"

#include "core/rounding.h"
#include "core/texts.h"
#include "ui/pointercodes.h"
#include "ui/uifonts.h"
#include "ui/mapcanvas.h"
#include "ui/mapviewport.h"
#include "editing/palettedrawing.h"
#include "ui/compasslabel.h"
#include "ui/nametip.h"
#include "ui/imagesurface.h"
#include "app/mapfiledialog.h"
#include "app/keypreview.h"
#include "app/memobox.h"
#include "app/memoview.h"
#include "ui/messageboxprompts.h"
#include "app/splitterbar.h"
#include "display/modeindicator.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace tess {

namespace {

constexpr QRgb LevelTextGrey = 0xFFE0E0E0;

QWidget *emptyPage() { return new QWidget; }

} // namespace

MainWindow::MainWindow(Workspace &workspace, QWidget *parent)
    : QMainWindow(parent), m_workspace(workspace), m_table(workspace.table()), m_app(workspace.app()),
      m_places(workspace.places()), m_canvasStyle(canvasStyleFromPalette(palette())), m_layout(designedLayout()),
      m_messagePrompts(std::make_unique<MessageBoxPrompts>(this, texts::programTitle())),
      m_prompts(m_messagePrompts.get()), m_endProgram([] { QCoreApplication::exit(0); }),
      m_openDocument([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::mainCaption());
    setFont(gothicFont(9));
    createControls();
    m_workspace.attach(*this); // before the file dialog is first built: it keeps the commands' context
    createMenu();
    connectControls();
    m_keyPreview = new KeyPreview(this);
    connect(m_keyPreview, &KeyPreview::keyDown, this, &MainWindow::onKeyDown);
    startUp();
}

MainWindow::~MainWindow() = default;

// The file dialog is built when it is first wanted: start-up need not wait for its lists.
MapFileDialog &MainWindow::fileDialog()
{
    if (!m_fileDialog)
        m_fileDialog = new MapFileDialog(m_workspace.context(), this);
    return *m_fileDialog;
}

void MainWindow::createControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    // Stacking: later siblings lie over earlier ones.
    createMapArea(m_client);
    createBottomPane(m_client);
    createLeftColumn(m_client);
    m_explain = new NameTip(m_client);
    m_client->installEventFilter(this);
}

void MainWindow::createMapArea(QWidget *client)
{
    m_mainTab = new QTabWidget(client);
    m_mainTab->setObjectName(QStringLiteral("mainTab"));
    // A release anywhere over the strip counts, on a tab or beside the tabs.
    m_mainTab->tabBar()->installEventFilter(this);
    m_mainTab->installEventFilter(this);
    m_mainTab->hide();

    m_displayBox = new MapViewport(client);
    m_displayBox->setObjectName(QStringLiteral("DisplayBox"));
    // A picture box: the control face shows around a canvas smaller than the viewport.
    QPalette face = m_displayBox->palette();
    face.setColor(QPalette::Window, QColor::fromRgb(m_canvasStyle.background));
    m_displayBox->setPalette(face);
    m_displayBox->setAutoFillBackground(true);
    m_mainDisplay = new MapCanvas(m_canvasStyle.background, m_displayBox);
    m_mainDisplay->setObjectName(QStringLiteral("mainDisplay"));
    m_mainDisplay->setGeometry(0, 0, 0, 0);

    m_hScroll = new QScrollBar(Qt::Horizontal, m_displayBox);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_vScroll = new QScrollBar(Qt::Vertical, m_displayBox);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar *bar : {m_hScroll, m_vScroll}) {
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        // A change is reported when the thumb is let go, never while it is dragged.
        bar->setTracking(false);
        bar->hide();
    }
    m_hScroll->setGeometry(0, 0, 0, twipsToPixels(ScrollBarThickness));
    m_vScroll->setGeometry(0, 0, twipsToPixels(ScrollBarThickness), 0);

    m_hBar = new SplitterBar(client);
    m_hBar->setObjectName(QStringLiteral("hBar"));
}

void MainWindow::createBottomPane(QWidget *client)
{
    m_tabs = new QTabWidget(client);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(emptyPage(), texts::memoTextTab());
    m_tabs->addTab(emptyPage(), texts::memoHtmlTab());
    m_tabs->setCurrentIndex(0);

    m_txtMemo = new MemoBox(client);
    m_memoWeb = new MemoView(client);
    m_memoWeb->hide();

    const std::array<QString, 4> captions = {QStringLiteral("<<"), QStringLiteral("<"), QStringLiteral(">"),
                                             QStringLiteral(">>")};
    for (int i = 0; i < 4; ++i) {
        m_cmdCngFloor[i] = new QPushButton(captions[i], client);
        m_cmdCngFloor[i]->setObjectName(QStringLiteral("cmdCngFloor%1").arg(i));
        m_cmdCngFloor[i]->setGeometry(pixels(m_layout.cmdCngFloor[i]));
        m_cmdCngFloor[i]->setFocusPolicy(Qt::TabFocus);
    }
    m_txtCngFloor = new QLineEdit(m_layout.levelText, client);
    m_txtCngFloor->setObjectName(QStringLiteral("txtCngFloor"));
    m_txtCngFloor->setReadOnly(true);
    m_txtCngFloor->setAlignment(Qt::AlignCenter);
    QPalette grey = m_txtCngFloor->palette();
    grey.setColor(QPalette::Base, QColor::fromRgb(LevelTextGrey));
    m_txtCngFloor->setPalette(grey);
    m_txtCngFloor->setGeometry(pixels(m_layout.txtCngFloor));
    // Each level button lies over the control to its left, the level text over button 1.
    m_cmdCngFloor[1]->raise();
    m_txtCngFloor->raise();
    m_cmdCngFloor[2]->raise();
    m_cmdCngFloor[3]->raise();
}

void MainWindow::createLeftColumn(QWidget *client)
{
    m_mainPalet = new ImageSurface(emptyPalette(m_canvasStyle.background), client);
    m_mainPalet->setObjectName(QStringLiteral("MainPalet"));
    m_mainPalet->setFont(proportionalGothicFont(9));
    m_mainPalet->setGeometry(pixels(PalettePanelRect));

    m_lblDir = new CompassLabel(m_mainPalet);
    m_lblDir->setObjectName(QStringLiteral("lblDir"));
    m_lblDir->setFont(gothicFont(8.25));
    m_lblDir->setGeometry(pixels(CompassLabelRect));
    m_lblDir->hide();

    QImage box(IndicatorWidth, IndicatorHeight, QImage::Format_RGB32);
    box.fill(palette().color(QPalette::Base));
    m_modeButton = new ImageSurface(box, client);
    m_modeButton->setObjectName(QStringLiteral("modeButton"));
    m_modeButton->setGeometry(pixels(ModeIndicatorRect));
    m_modeButton->hide();
}

void MainWindow::connectControls()
{
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this] { SetPosition(); });
    connect(m_vScroll, &QScrollBar::valueChanged, this, [this] { SetPosition(); });

    connect(m_mainPalet, &ImageSurface::pointerPressed, this,
            [this](int button, int, double x, double y) { onPalettePressed(button, x, y); });
    connect(m_mainPalet, &ImageSurface::pointerMoved, this,
            [this](int, int, double x, double y) { onPaletteMoved(x, y); });
    connect(m_modeButton, &ImageSurface::pointerPressed, this,
            [this](int button, int, double, double y) { onIndicatorPressed(button, y); });
    connect(m_hBar, &SplitterBar::pointerPressed, this, &MainWindow::onSplitterPressed);
    connect(m_hBar, &SplitterBar::pointerMoved, this, &MainWindow::onSplitterMoved);

    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { onMemoTabChosen(); });
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index == m_tabs->currentIndex())
            onMemoTabChosen(); // choosing the shown tab again writes the page afresh
    });

    for (int i = 0; i < 4; ++i)
        connect(m_cmdCngFloor[i], &QPushButton::clicked, this, [this, i] { m_workspace.levelButton(i); });

    connect(m_mainDisplay, &MapCanvas::pointerMoved, this, [this](int b, int s, double x, double y) {
        m_explain->hide();
        applyPointerEffects(m_workspace.canvasMoved(b, s, x, y));
    });
    connect(m_mainDisplay, &MapCanvas::pointerPressed, this, [this](int b, int s, double x, double y) {
        applyPointerEffects(m_workspace.canvasPressed(b, s, x, y));
    });
    connect(m_mainDisplay, &MapCanvas::pointerReleased, &m_workspace, &Workspace::canvasReleased);
    connect(m_mainDisplay, &MapCanvas::filesDropped, this, &MainWindow::openDroppedFiles);
    connect(m_displayBox, &MapViewport::filesDropped, this, &MainWindow::openDroppedFiles);
    connect(m_displayBox, &MapViewport::wheelTurned, this, &MainWindow::onWheelTurned);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        SetPosition();
    if (event->type() == QEvent::MouseButtonRelease && (watched == m_mainTab->tabBar() || watched == m_mainTab)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release the tab bar passes on to the strip has been handled on the tab bar.
        const bool passedOn = watched == m_mainTab
            && m_mainTab->tabBar()->geometry().contains(mouse->position().toPoint());
        if (!passedOn)
            m_workspace.mapTabReleased(buttonCode(mouse->button()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setPrompts(Prompts *prompts) { m_prompts = prompts ? prompts : m_messagePrompts.get(); }
void MainWindow::setEndProgram(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }
void MainWindow::setDocumentOpener(std::function<bool(const QUrl &)> opener)
{
    m_memoWeb->setLinkOpener(opener);
    m_openDocument = std::move(opener);
}

const QImage &MainWindow::canvasImage() const { return m_mainDisplay->image(); }
const QImage &MainWindow::paletteImage() const { return m_mainPalet->image(); }
MemoText &MainWindow::memoPane() { return *m_txtMemo; }
// A message in the middle of opening several maps shows the map that is current by then.
Prompts &MainWindow::prompts()
{
    drawPendingLevel();
    return *m_prompts;
}

} // namespace tess
