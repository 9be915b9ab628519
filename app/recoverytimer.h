#pragma once

#include "workspace/programjobs.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tess {

class Workspace;

// The program's clock for recovery copies: the workspace copies what is unsaved into
// recovery/ a moment after the user stops changing a map (keys, buttons, drags and drops in
// the program count as changing), still at least every LongestMs while they keep changing
// it, and besides every interval, which also retries copies that failed. A tick that finds a
// map's last copy still being written is tried again shortly, so that no change waits for
// the interval.
class RecoveryTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultIntervalMs = 30000;

    explicit RecoveryTimer(Workspace &workspace, int intervalMs = DefaultIntervalMs, QObject *parent = nullptr,
                           CopySchedule schedule = CopySchedule());
    ~RecoveryTimer() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void changed();
    void dueTimeout();

    Workspace &m_workspace;
    QTimer m_timer;
    QTimer m_due;
    QElapsedTimer m_clock;
    CopySchedule m_schedule;
};

} // namespace tess
