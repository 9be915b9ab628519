#pragma once

#include <QObject>

namespace tess {

class Workspace;
struct MainMenu;

// The file menu's items beside the system's own: 閉じる, greyed while no map is open, and the
// 最近使ったファイル submenu, made afresh from the workspace's list whenever it changes and
// each time the file menu opens (another editor may have added to it); greyed while empty.
class FileMenu : public QObject {
    Q_OBJECT
public:
    FileMenu(const MainMenu &menu, Workspace &workspace, QObject *parent);

    void refresh();
    void fillRecent();

private:
    const MainMenu &m_menu;
    Workspace &m_workspace;
};

} // namespace tess
