#include "app/mainwindow.h"

#include "app/canvaspresenter.h"
#include "app/helpwindow.h"
#include "app/mainmenu.h"
#include "app/mapview.h"
#include "core/texts.h"
#include "display/picturereader.h"
#include "workspace/programshell.h"
#include "ui/compasslabel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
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
    if (event->type() == QEvent::Show)
        m_placement.shown();
    // Told after the activation has run its course, and not while a dialog of ours is up.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] {
            if (isEnabled() && isActiveWindow() && !QApplication::activeModalWidget())
                m_workspace.windowActivated();
        });
    return QMainWindow::event(event);
}

void MainWindow::startUp()
{
    m_canvas->setModeSheet(readPicture(indicatorSheetPath(m_places.programDir)).convertToFormat(QImage::Format_RGB32));

    // The platform window exists from here on, so that the frame around the client area is
    // known when the outer geometry is worked out and applied.
    winId();
    const WindowSettings designed = m_placement.designed();
    const WindowSettings applied = m_workspace.startSession(designed, screenRects());
    // The designed place is a client area: the frame goes around it wherever it falls.
    m_placement.apply(applied, !(applied == designed));

    m_workspace.offerEveryKind();

    m_layout.hBar.left = -15;
    if (layout())
        layout()->activate(); // the client area takes its size before the first pass
    SetPosition();

    m_view->mainTab->clear();
    m_workspace.startWithoutMaps();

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
    if (m_menu->showTime->text() != now)
        m_menu->showTime->setText(now);
}

void MainWindow::openHelp()
{
    // A page that is not there would otherwise do nothing.
    const QString path = helpFilePath(m_places.programDir);
    if (QFileInfo(path).isFile() && m_openDocument(QUrl::fromLocalFile(path)))
        return;
    // A desktop without a browser: the editor shows the page itself.
    const std::optional<QString> page = QFileInfo(path).isFile() ? readHelpPage(path) : std::nullopt;
    if (!page) {
        m_prompts->message(texts::helpUnavailable(QDir::toNativeSeparators(path)));
        return;
    }
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(m_openDocument, this);
    m_helpWindow->showPage(*page);
}

WindowSettings MainWindow::currentSettings() const
{
    WindowSettings s = m_placement.current();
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
    m_workspace.finish(currentSettings());
    event->accept();
    m_endProgram();
}

} // namespace tess
