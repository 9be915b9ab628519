#include "app/mainwindow.h"

#include "app/mainmenu.h"
#include "app/mapfiledialog.h"
#include "app/mapsettingsdialog.h"
#include "app/mapview.h"
#include "ui/nametip.h"

#include <QAction>
#include <QTabWidget>

// The user commands that open a dialog of the window, what the window shows after the
// workspace has run a command, and the map tab strip and the file dialog as the commands see
// them.

namespace tess {

void MainWindow::onSettings()
{
    if (!m_settingsDialog) {
        m_settingsDialog =
            new MapSettingsDialog(m_table, m_app, *this, m_sheets, this, m_places.programDir,
                                  [this](const SettingsEntries &entries) { return m_workspace.settingsAccepted(entries); });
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
    if (effects.redrawCell)
        DrawAround(effects.drawCol, effects.drawRow);
}

void MainWindow::applyHistory(const HistoryState &state)
{
    m_menu->undo->setEnabled(state.canUndo);
    m_menu->redo->setEnabled(state.canRedo);
}

void MainWindow::addMapTab(const QString &caption) { m_view->addTab(caption); }
void MainWindow::removeMapTab(int number) { m_view->removeTab(number); }
void MainWindow::selectMapTab(int number) { m_view->selectTab(number); }
int MainWindow::selectedMapTab() const { return m_view->selectedTab(); }
void MainWindow::setMapTabCaption(int number, const QString &caption) { m_view->setCaption(number, caption); }
void MainWindow::hideMapTabs() { m_view->mainTab->hide(); }
void MainWindow::showMapTabs() { m_view->mainTab->show(); }

void MainWindow::hideFileDialog()
{
    if (m_fileDialog)
        m_fileDialog->hideFileDialog();
}

} // namespace tess
