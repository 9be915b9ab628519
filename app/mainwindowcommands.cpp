#include "app/mainwindow.h"

#include "app/mapfiledialog.h"
#include "app/mapsettingsdialog.h"
#include "ui/nametip.h"

#include <QAction>

// The user commands that open a dialog of the window, and what the window shows after the
// workspace has run a command.

namespace tess {

void MainWindow::onSettings()
{
    if (!m_settingsDialog) {
        m_settingsDialog = new MapSettingsDialog(m_table, m_app, *this, m_sheets, this, m_places.programDir);
        m_settingsDialog->setOkRecorder([this](const MapData &before) { m_workspace.settingsAccepted(before); });
    }
    m_workspace.settingsOpening();
    m_settingsDialog->open();
}

void MainWindow::applyPointerEffects(const PointerEffects &effects)
{
    if (effects.hideTooltip)
        m_explain->hide();
    if (effects.caption)
        setWindowTitle(*effects.caption);
    if (effects.redrawPalette)
        SetPalet();
    if (effects.drawAround)
        DrawAround(effects.drawCol, effects.drawRow);
}

void MainWindow::applyHistory(const HistoryState &state)
{
    m_undo->setEnabled(state.canUndo);
    m_redo->setEnabled(state.canRedo);
}

} // namespace tess
