#include "app/mainwindow.h"

#include "app/canvaspresenter.h"
#include "core/canvaschange.h"
#include "core/twips.h"
#include "workspace/drawingrules.h"
#include "ui/imagesurface.h"
#include "ui/nametip.h"

namespace tess {

bool MainWindow::InitSetting() { return m_canvas->loadSheets(); }
void MainWindow::SetPalet() { m_canvas->paintPalette(); }
void MainWindow::DrawLevel() { m_canvas->drawLevel(); }
void MainWindow::DrawAround(int col, int row) { m_canvas->redrawAround(col, row); }
void MainWindow::clearCanvas() { m_canvas->clearCanvas(); }
void MainWindow::DrawModeIndicator() { m_canvas->paintModeIndicator(palette().color(QPalette::Base).rgb()); }

void MainWindow::openDroppedFiles(const QStringList &paths) { m_workspace.filesDropped(paths); }

// What the workspace tells to redraw. Of several maps opened at once, only the one current
// at the end is drawn (the workspace holds the rest back), so the canvas is sized once, for
// it; meanwhile the row and column labels are made on a thread of their own, beside the
// reading of the files.
void MainWindow::connectRedraws()
{
    connect(&m_workspace, &Workspace::dropOpening, this, [this](int files) {
        m_canvas->renderLabelsAside();
        m_canvas->holdBackResizes(files > 1);
    });
    connect(&m_workspace, &Workspace::dropOpened, this, [this] { m_canvas->holdBackResizes(false); });
    connect(&m_workspace, &Workspace::canvasChanged, this, [this](const CanvasChange &change) { redrawChange(*this, change); });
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
