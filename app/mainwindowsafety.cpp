#include "app/mainwindow.h"

#include "files/datafolder.h"
#include "files/loadsave.h"
#include "files/mapsafety.h"
#include "shell/recoverystart.h"

// Recovery copies of unsaved maps, written on a timer, and the copies an editor that ended
// without saving left behind, offered once the window is up.

namespace tess {

namespace {
constexpr int RecoveryIntervalMs = 30000;
} // namespace

DocumentContext MainWindow::context() { return DocumentContext{m_table, m_app, *this, m_safety.get()}; }

void MainWindow::startSafety()
{
    m_safety = std::make_unique<MapSafety>(m_table, memoPane(), writableDataDir(m_programDir));
    m_safety->keeper().setHistoryModified([this](int slot) { return isModified(slot + 1); });
    connect(&m_recoveryTimer, &QTimer::timeout, this, [this] { m_safety->keeper().tick(); });
    m_recoveryTimer.start(RecoveryIntervalMs);
    // After the normal start-up, once the window is shown and its owner can answer.
    QTimer::singleShot(0, this, &MainWindow::offerRecoveryAtStart);
}

void MainWindow::setRecoveryInterval(int ms) { m_recoveryTimer.start(ms); }

void MainWindow::offerRecoveryAtStart()
{
    RecoveryActions actions{*m_prompts, [this] { return MaxOpenMaps - int(m_table.mapCount); },
                            [this](const FoundCopy &copy) { return restoreCopy(copy); },
                            [this] { m_safety->keeper().flush(); }};
    offerRecovery(m_safety->recoveryFolderPath(), m_safety->keeper().session().id(), actions);
}

bool MainWindow::restoreCopy(const FoundCopy &copy)
{
    DocumentContext ctx = context();
    const RecoveryEntry &e = copy.entry;
    if (openMapQuietly(ctx, copy.copyPath, OpenAs{e.mapPath, e.caption, e.shownLevel, e.memoText}) != FileOutcome::Done)
        return false;
    // Brought back, not saved: no undo leads back to a saved state.
    m_safety->keeper().markRestored(m_table.mapCount - 1);
    m_histories.setUnreachableClean(m_table.mapCount);
    return true;
}

} // namespace tess
