#include "app/mainwindow.h"

#include "app/heldmemo.h"

#include <utility>

namespace tess {

// Each map that opens draws the palette of its sheets and the mode indicator and shows its
// memo; of several opened at once, only the last map's would stay. Those refreshes wait with
// the level's redraw and are done here, from the state they would have drawn last.
void MainWindow::refreshHeldBack()
{
    if (std::exchange(m_heldBack.palette, false))
        paintPalette();
    if (std::exchange(m_heldBack.modeIndicator, false))
        paintModeIndicator();
    m_heldMemo->release();
    drawPendingLevel();
}

} // namespace tess
