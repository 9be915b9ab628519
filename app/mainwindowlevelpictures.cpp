/*
 * Exports the current map's levels as pictures into the data folder, handing the drawing state,
 * the time and a progress display to one export call that also asks its questions through that
 * display.
 */
#include "app/mainwindow.h"

#include "app/canvaspresenter.h"
#include "app/exportprogress.h"
#include "app/mainmenu.h"
#include "app/mapview.h"
#include "core/texts.h"

#include <QAction>
#include <QDateTime>

namespace tess {

void MainWindow::onSaveAllLevels()
{
    if (!m_table.hasCurrent()) { // ModeNoMap: the bitmap export's message
        m_prompts->message(texts::noMapShown());
        return;
    }
    // Read only after the check above, since there may be no current map.
    const MapSlot &slot = m_table.current();
    const LevelPictureSource source{slot, m_sheets, m_canvas->style(), m_workspace.doubleView(),
                                    m_view->captionOf(m_table.currentMap)};
    // The total is one more than MaxFloor, so a MaxFloor of 4 gives 5.
    ExportProgress progress(this, slot.data.MaxFloor + 1);
    exportLevelPictures(m_app.mode, source, m_places.dataDir, QDateTime::currentDateTime(), progress.callback(),
                        progress.promptsOver(*m_prompts), dataApart(m_places));
    progress.finish();
}

} // namespace tess
