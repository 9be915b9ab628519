#include "app/mainwindow.h"

#include "app/mapsettingsdialog.h"
#include "ui/mapcanvas.h"
#include "ui/nametip.h"
#include "files/defaultsfile.h"
#include "files/filecommands.h"
#include "app/mapfiledialog.h"
#include "core/historycommands.h"
#include "display/renderer.h"

// The user commands of the menu, the map tabs, the level buttons and the map canvas. Each
// handler hands its event to the document and file commands.

namespace tess {

void MainWindow::onNewMap()
{
    DocumentContext ctx = context();
    newMap(ctx, defaultsFileReader(m_programDir));
}

void MainWindow::onOpen() { openCommand(fileDialog()); }

void MainWindow::onSave()
{
    DocumentContext ctx = context();
    saveCommand(ctx, fileDialog());
}

void MainWindow::onSaveAs()
{
    DocumentContext ctx = context();
    saveAsCommand(ctx, fileDialog());
}

void MainWindow::onClearLevel()
{
    commitStroke();
    DocumentContext ctx = context();
    clearLevelCommand(ctx, m_histories);
    updateHistoryActions();
}

void MainWindow::onSettings()
{
    if (!m_settingsDialog) {
        m_settingsDialog = new MapSettingsDialog(m_table, m_app, *this, m_sheets, this, m_programDir);
        m_settingsDialog->setOkRecorder([this](const MapData &before) { recordSettingsOk(before); });
    }
    commitStroke();
    m_settingsDialog->open();
}

void MainWindow::onMapTabReleased(int button)
{
    DocumentContext ctx = context();
    mapTabReleased(ctx, button);
}

void MainWindow::onLevelButton(int index)
{
    commitStroke();
    DocumentContext ctx = context();
    changeLevel(ctx, m_histories, index);
    updateHistoryActions();
}

void MainWindow::onCanvasMoved(int buttons, int shift, double xTw, double yTw)
{
    applyPointerEffects(m_painter.moved(buttons, shift, xTw, yTw));
}

void MainWindow::onCanvasPressed(int button, int shift, double xTw, double yTw)
{
    applyPointerEffects(m_painter.pressed(button, shift, xTw, yTw));
}

void MainWindow::onCanvasReleased(int button, int shift, double xTw, double yTw)
{
    recordStroke(m_histories, m_table, m_painter.released(button, shift, xTw, yTw));
    updateHistoryActions();
}

void MainWindow::onFilesDropped(const QStringList &paths)
{
    DocumentContext ctx = context();
    filesDropped(ctx, paths);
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

} // namespace tess
