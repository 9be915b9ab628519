#include "app/recoverytimer.h"

#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace tess {

namespace {

// The input by which a user changes a map or a memo. Moving the pointer without a button,
// turning the wheel and the like change nothing.
bool changingInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent *>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

} // namespace

RecoveryTimer::RecoveryTimer(Workspace &workspace, int intervalMs, QObject *parent, CopySchedule schedule)
    : QObject(parent), m_workspace(workspace), m_schedule(schedule)
{
    connect(&m_timer, &QTimer::timeout, &workspace, &Workspace::recoveryTick);
    m_timer.start(intervalMs);
    m_due.setSingleShot(true);
    connect(&m_due, &QTimer::timeout, this, &RecoveryTimer::dueTimeout);
    // Changes that come without input of this program's own (a command-line open, a restore).
    connect(&workspace, &Workspace::historyChanged, this, &RecoveryTimer::changed);
    m_clock.start();
    qApp->installEventFilter(this);
}

RecoveryTimer::~RecoveryTimer() { qApp->removeEventFilter(this); }

bool RecoveryTimer::eventFilter(QObject *, QEvent *event)
{
    if (changingInput(event))
        changed();
    return false;
}

void RecoveryTimer::changed()
{
    m_schedule.changed(m_clock.elapsed());
    if (const auto wait = m_schedule.wait(m_clock.elapsed()))
        m_due.start(int(*wait));
}

void RecoveryTimer::dueTimeout()
{
    const auto wait = m_schedule.wait(m_clock.elapsed());
    if (!wait)
        return;
    if (*wait > 0) { // a timer may fire a little early
        m_due.start(int(*wait));
        return;
    }
    m_schedule.ticked(m_clock.elapsed(), m_workspace.recoveryTick());
    if (const auto next = m_schedule.wait(m_clock.elapsed()))
        m_due.start(int(*next));
}

} // namespace tess
