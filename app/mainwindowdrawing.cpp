#include "app/mainwindow.h"

#include "app/ghostoverlay.h"
#include "app/mapview.h"
#include "core/twips.h"
#include "display/modeindicator.h"
#include "display/renderer.h"
#include "workspace/drawingrules.h"
#include "ui/imagesurface.h"
#include "ui/mapcanvas.h"
#include "ui/nametip.h"

#include <QTabWidget>
#include <system_error>

namespace tess {

bool MainWindow::InitSetting()
{
    if (!m_table.hasCurrent())
        return false;
    return loadTileSheets(m_places.programDir, m_table.current().data, m_sheets, m_sheetSources);
}

void MainWindow::SetPalet()
{
    if (m_drawDeferred)
        m_heldBack.palette = true;
    else
        paintPalette();
}

void MainWindow::paintPalette()
{
    drawPalette(m_mainPalet->image(), m_sheets, m_app);
    m_mainPalet->update();
}

// Each map that opens becomes current and is drawn; of several opened at once, all but the
// last would be drawn for nothing. Their redraw waits, and only the map current at the end
// is drawn, as it would have been. Meanwhile the row and column labels and a canvas of a new
// size are made on threads of their own, beside the reading of the next files.
void MainWindow::openDroppedFiles(const QStringList &paths)
{
    renderLabelsAside();
    m_drawDeferred = true;
    m_view->mainDisplay->holdBackResizes(paths.size() > 1); // one map is drawn at once
    m_workspace.filesDropped(paths);
    m_view->mainDisplay->holdBackResizes(false);
    m_drawDeferred = false;
    refreshHeldBack();
}

// The row and column labels, rendered at the first draw, are rendered on a thread of their
// own while maps are read or picked, once for the window; a draw that comes first waits.
void MainWindow::renderLabelsAside()
{
    if (m_labelsAside.valid())
        return;
    try {
        m_labelsAside = std::async(std::launch::async, [glyphs = m_canvasStyle.glyphs] { glyphs.get(); });
    } catch (const std::system_error &) {
        // No thread to be had: the first draw renders them.
    }
}

void MainWindow::drawPendingLevel()
{
    if (!std::exchange(m_drawPending, false))
        return;
    const bool deferred = std::exchange(m_drawDeferred, false);
    DrawLevel();
    m_drawDeferred = deferred;
}

void MainWindow::DrawLevel()
{
    if (!m_table.hasCurrent())
        return;
    if (m_drawDeferred) {
        m_drawPending = true;
        m_view->mainTab->show();
        return;
    }
    const MapSlot &slot = m_table.current();
    QImage &canvas = m_view->mainDisplay->image();
    // A level switch redraws twice (its own redraw, then the view's); the second would repeat
    // the first pixel for pixel.
    if (!m_lastRedraw.wouldRepeat(canvas, m_sheets, slot, slot.data.NowFloor, m_canvasStyle)) {
        tess::paintLevel(canvas, m_sheets, slot, slot.data.NowFloor, m_canvasStyle);
        m_lastRedraw.drawn(canvas, m_sheets, slot, slot.data.NowFloor, m_canvasStyle);
    }
    m_view->mainDisplay->update();
    m_view->mainTab->show();
    if (m_ghosts)
        m_ghosts->refresh();
}

void MainWindow::DrawAround(int col, int row)
{
    if (!m_table.hasCurrent())
        return;
    drawPendingLevel();
    const MapSlot &slot = m_table.current();
    const QRect touched = tess::paintAround(m_view->mainDisplay->image(), m_sheets, slot, slot.data.NowFloor, col, row,
                                            m_canvasStyle);
    m_view->mainDisplay->updatePicture(touched);
}

void MainWindow::clearCanvas()
{
    m_view->mainDisplay->clear();
    if (m_ghosts)
        m_ghosts->refresh();
}

void MainWindow::DrawModeIndicator()
{
    if (m_drawDeferred)
        m_heldBack.modeIndicator = true;
    else
        paintModeIndicator();
}

void MainWindow::paintModeIndicator()
{
    const bool shown = tess::paintModeIndicator(m_modeButton->image(), m_modeSheet, m_app.mode,
                                               palette().color(QPalette::Base).rgb());
    m_modeButton->setVisible(shown);
    m_modeButton->update();
}

void MainWindow::changeModeButton(int changeButton)
{
    m_workspace.flipModeToggle(changeButton);
}

std::function<void()> MainWindow::modeIndicatorKept()
{
    return [this, mode = m_app.mode, picture = m_modeButton->image().copy(), shown = !m_modeButton->isHidden()] {
        m_workspace.setMode(mode);
        m_modeButton->image() = picture;
        m_modeButton->setVisible(shown);
        m_modeButton->update();
    };
}

void MainWindow::onPaletteMoved(double xTw, double yTw)
{
    if (!m_table.hasCurrent())
        return;
    const TooltipChange change = hoverPalette(m_app, m_table.current().data, xTw, yTw);
    if (change.kind == TooltipChange::Show)
        m_explain->showName(change.text, QPoint(twipsToPixels(change.leftTw), twipsToPixels(change.topTw)));
    else if (change.kind == TooltipChange::Hide)
        m_explain->hide();
}

} // namespace tess
