/*
 * Keeps two entries of the file menu in step with the workspace: its signals drive refresh() and
 * fillRecent(), and what the user picks goes back to it as closeMap() or openRecent().
 */
#include "app/filemenu.h"

#include "app/mainmenu.h"
#include "workspace/programshell.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QMenu>

namespace tess {

FileMenu::FileMenu(const MainMenu &menu, Workspace &workspace, QObject *parent)
    : QObject(parent), m_menu(menu), m_workspace(workspace)
{
    connect(menu.close, &QAction::triggered, &workspace, &Workspace::closeMap);
    connect(menu.fileMenu, &QMenu::aboutToShow, this, &FileMenu::fillRecent);
    connect(&workspace, &Workspace::mapsChanged, this, &FileMenu::refresh);
    connect(&workspace, &Workspace::currentMapChanged, this, &FileMenu::refresh);
    // Queued: the list changes while one of its items is still being chosen.
    connect(&workspace, &Workspace::recentFilesChanged, this, &FileMenu::fillRecent, Qt::QueuedConnection);
    refresh();
    fillRecent();
}

void FileMenu::refresh() { m_menu.close->setEnabled(m_workspace.table().hasCurrent()); }

void FileMenu::fillRecent()
{
    QMenu *recent = m_menu.recent;
    // Deletes the items of the previous fill, and their connections with them.
    recent->clear();
    const QStringList paths = m_workspace.recentFiles();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        // Captions and object names count from 1: three paths give mnuRecent1 to mnuRecent3, in
        // list order.
        QAction *item = recent->addAction(recentfiles::itemCaption(i + 1, path));
        item->setObjectName(QStringLiteral("mnuRecent") + QString::number(i + 1));
        // path is captured by value because the list it comes from is gone when the item is
        // chosen.
        connect(item, &QAction::triggered, &m_workspace, [this, path] { m_workspace.openRecent(path); });
    }
    recent->menuAction()->setEnabled(!paths.isEmpty());
}

} // namespace tess
