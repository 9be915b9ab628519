#include "app/recoverytimer.h"

#include "workspace/workspace.h"

namespace tess {

RecoveryTimer::RecoveryTimer(Workspace &workspace, int intervalMs, QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, &workspace, &Workspace::recoveryTick);
    m_timer.start(intervalMs);
}

} // namespace tess
