/*
 * Sets up the window's geometry and the empty state at start-up, and exports the canvas as a
 * picture. The geometry is read from the data folder and adjusted to the screens before it is
 * stored, so the application state and the caller work from one result.
 */
#include "workspace/workspace.h"

#include "export/picturefile.h"
#include "export/stagingfolder.h"
#include "shell/programfiles.h"
#include "shell/session.h"

#include <QDateTime>

namespace tess {

WindowSettings Workspace::startSession(const WindowSettings &designed, const QList<QRect> &screensPx)
{
    removeAbandonedStagingFolders(m_places.dataDir);
    const WindowSettings read = loadWindowSettings(m_places.dataDir, designed);
    const WindowSettings applied = geometryToApply(read, designed, screensPx);
    storeWindowSettings(m_app, applied);
    return applied;
}

void Workspace::offerEveryKind()
{
    m_app.floorKinds = KindsOffered;
    m_app.wallKinds = KindsOffered;
    m_app.selectedItem = 17;
}

void Workspace::startWithoutMaps()
{
    setMode(ModeNoMap);
    // With a count of 0, the slot loop in windowActivated visits nothing.
    m_table.mapCount = 0;
}

void Workspace::savePicture(const QImage &canvas)
{
    exportPicture(m_app.mode, canvas, m_places.dataDir, QDateTime::currentDateTime(), m_routines->prompts(),
                  dataApart(m_places));
}

} // namespace tess
