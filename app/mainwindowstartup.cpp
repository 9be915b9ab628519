#include "app/mainwindow.h"

#include "core/twips.h"
#include "core/texts.h"
#include "display/picturereader.h"
#include "export/stagingfolder.h"
#include "ui/compasslabel.h"
#include "shell/clocktext.h"
#include "shell/programfiles.h"
#include "shell/session.h"
#include "app/splitterbar.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

namespace tess {

namespace {

constexpr int ClockIntervalMs = 250;

QList<QRect> screenRects()
{
    QList<QRect> rects;
    for (const QScreen *screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}

} // namespace

// The outer geometry that results from the designed client area: the frame and the menu bar
// lie outside it.
WindowSettings MainWindow::designedSettings() const
{
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const int menuTw = toTwips(menuBar()->sizeHint().height());
    WindowSettings s;
    s.left = DesignedClientLeftTw - toTwips(frame.left());
    s.top = DesignedClientTopTw - menuTw - toTwips(frame.top());
    s.width = DesignedClientWidthTw + toTwips(frame.left() + frame.right());
    s.height = DesignedClientHeightTw + menuTw + toTwips(frame.top() + frame.bottom());
    return s;
}

void MainWindow::applyGeometry(const WindowSettings &s)
{
    m_frameAssumed = frameGeometry().size() - geometry().size();
    m_outerWanted = QRect(twipsToPixels(s.left), twipsToPixels(s.top), twipsToPixels(s.width),
                          twipsToPixels(s.height));
    move(m_outerWanted.topLeft()); // a window's position is its frame's
    resize(m_outerWanted.size() - m_frameAssumed);
}

// Once the window manager has framed the window, a saved outer size is applied again with
// the real frame, so that the window does not grow by its frame from one run to the next.
void MainWindow::settleFrame()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame == m_frameAssumed)
        return;
    m_settleFrame = false;
    move(m_outerWanted.topLeft());
    resize(m_outerWanted.size() - frame);
}

// The frame arrives some time after the window is shown, without an event of its own: look
// for it a few times during the first seconds.
bool MainWindow::event(QEvent *event)
{
    // Copies an earlier editor left behind are read once the window has been drawn: the user
    // sees the window first, and its owner is there to answer.
    if (!m_painted && event->type() == QEvent::Paint) {
        m_painted = true;
        QTimer::singleShot(0, this, [this] {
            m_workspace.offerRecoveryAtStart();
            if (!m_startFiles.isEmpty())
                openDroppedFiles(std::exchange(m_startFiles, {}));
        });
    }
    if (m_settleFrame && event->type() == QEvent::Show) {
        for (int ms : {50, 150, 300, 600, 1200, 2500})
            QTimer::singleShot(ms, this, [this] {
                if (m_settleFrame)
                    settleFrame();
            });
    }
    return QMainWindow::event(event);
}

void MainWindow::startUp()
{
    m_modeSheet = readPicture(indicatorSheetPath(m_places.programDir)).convertToFormat(QImage::Format_RGB32);

    // The platform window exists from here on, so that the frame around the client area is
    // known when the outer geometry is worked out and applied.
    winId();
    const WindowSettings designed = designedSettings();
    // What an export killed in an earlier run left half made.
    removeAbandonedStagingFolders(m_places.dataDir);
    const WindowSettings read = loadWindowSettings(m_places.dataDir, designed);
    // A saved place off every screen gives way to the designed one.
    const WindowSettings applied = geometryToApply(read, designed, screenRects());
    storeWindowSettings(m_app, applied);
    applyGeometry(applied);
    // The designed place is a client area: the frame goes around it wherever it falls.
    m_settleFrame = !(applied == designed);

    m_app.floorKinds = KindsOffered;
    m_app.wallKinds = KindsOffered;
    m_app.selectedItem = 17;

    m_layout.hBar.left = -15;
    if (layout())
        layout()->activate(); // the client area takes its size before the first pass
    SetPosition();

    m_app.mode = ModeNoMap;
    m_mainTab->clear();
    m_table.mapCount = 0;

    tickClock();
    connect(&m_clock, &QTimer::timeout, this, &MainWindow::tickClock);
    m_clock.start(ClockIntervalMs);

    m_lblDir->setText(QStringLiteral("　北N\rE西東W\r　南S"));
    DrawModeIndicator();
    show();
}

void MainWindow::tickClock()
{
    const QString now = clockText(QLocale::system(), QTime::currentTime());
    if (m_showTime->text() != now)
        m_showTime->setText(now);
}

void MainWindow::openHelp()
{
    // A desktop without a browser, or a page that is not there, would otherwise do nothing.
    const QString path = helpFilePath(m_places.programDir);
    if (!QFileInfo(path).isFile() || !m_openDocument(QUrl::fromLocalFile(path)))
        m_prompts->message(texts::helpUnavailable(QDir::toNativeSeparators(path)));
}

WindowSettings MainWindow::currentSettings() const
{
    const QRect outer = frameGeometry();
    WindowSettings s;
    s.left = toTwips(outer.left());
    s.top = toTwips(outer.top());
    s.width = toTwips(outer.width());
    s.height = toTwips(outer.height());
    s.paneHeight = m_app.memoPaneHeight;
    s.text = m_app.settingsText;
    return s;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_prompts->question(m_workspace.exitQuestion())) {
        event->ignore();
        return;
    }
    m_workspace.finish(); // unsaved maps keep their copies for the next start
    closeSession(m_places.dataDir, currentSettings());
    event->accept();
    m_endProgram();
}

} // namespace tess
