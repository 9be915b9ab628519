#pragma once

#include <QObject>
#include <QTimer>

namespace tess {

class Workspace;

// The program's clock for recovery copies: every interval the workspace copies what is
// unsaved into recovery/.
class RecoveryTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultIntervalMs = 30000;

    explicit RecoveryTimer(Workspace &workspace, int intervalMs = DefaultIntervalMs, QObject *parent = nullptr);

private:
    QTimer m_timer;
};

} // namespace tess
