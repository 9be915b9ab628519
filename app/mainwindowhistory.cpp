#include "app/mainwindow.h"

#include "core/historycommands.h"
#include "display/renderer.h"
#include "ui/mapcanvas.h"

#include <QAction>

// Undo and redo of map edits: the edit menu's two items and the routines the steps call.

namespace tess {

void MainWindow::DrawAround(int col, int row)
{
    if (!m_table.hasCurrent())
        return;
    const MapSlot &slot = m_table.current();
    const QRect touched = tess::paintAround(m_mainDisplay->image(), m_sheets, slot, slot.data.NowFloor, col, row,
                                            m_canvasStyle);
    m_mainDisplay->update(touched);
}

void MainWindow::mapSaved(int number) { m_histories.setClean(number); }

void MainWindow::onUndo()
{
    commitStroke();
    DocumentContext ctx = context();
    undoMapEdit(ctx, m_histories);
    updateHistoryActions();
}

void MainWindow::onRedo()
{
    commitStroke();
    DocumentContext ctx = context();
    redoMapEdit(ctx, m_histories);
    updateHistoryActions();
}

// A drag under way when a command comes (a key during the drag): what it painted so far is
// one step, before the command's own.
void MainWindow::commitStroke()
{
    recordStroke(m_histories, m_table, m_painter.takeStroke());
}

void MainWindow::recordSettingsOk(const MapData &before)
{
    recordSettings(m_histories, m_table, before);
    updateHistoryActions();
}

void MainWindow::updateHistoryActions()
{
    if (!m_undo || !m_redo)
        return;
    m_undo->setEnabled(canUndoMapEdit(m_table, m_histories));
    m_redo->setEnabled(canRedoMapEdit(m_table, m_histories));
}

} // namespace tess
