#include "workspace/workspace.h"

#include "core/texts.h"
#include "files/loadsave.h"
#include "shell/preferences.h"
#include "shell/recentfiles.h"

#include <QDir>
#include <QFileInfo>

namespace tess {

void Workspace::closeMap()
{
    commitStroke();
    DocumentContext ctx = context();
    closeCurrentMap(ctx);
    tell();
}

QStringList Workspace::recentFiles() const { return recentfiles::listed(m_preferences); }

void Workspace::openRecent(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        m_routines->prompts().message(texts::recentFileMissing(QDir::toNativeSeparators(path)));
        return;
    }
    commitStroke();
    DocumentContext ctx = context();
    LoadFile(ctx, path);
    tell();
}

void Workspace::rememberRecent(int slot)
{
    const QString &path = m_table.mapPath[slot];
    if (path.isEmpty())
        return;
    // The maps of a drop are written in one go at its end: the file is synced to the disk
    // on every write, which several maps opened at once should not wait for one by one.
    if (m_recentHeld) {
        m_recentHeld->append(path);
        return;
    }
    // A data folder that cannot be written keeps the list as it was: the map itself is open.
    if (recentfiles::remember(m_preferences, path))
        emit recentFilesChanged();
}

} // namespace tess
