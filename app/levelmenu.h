#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

namespace tess {

class CopyLevelDialog;
class GoToLevelDialog;
class ShiftLevelDialog;
class Workspace;
struct MainMenu;

// The level menu's wiring: its items greyed where they cannot act (refreshed whenever the
// workspace tells a change and each time the menu opens), the commands handed to the
// workspace, and the three dialogs that ask before a command.
class LevelMenu : public QObject {
    Q_OBJECT
public:
    // captions gives the map tabs' captions, tab n at index n - 1.
    LevelMenu(const MainMenu &menu, Workspace &workspace, std::function<QStringList()> captions, QWidget *window);

    void refresh();
    void askShift();
    void askGoTo();
    void askCopy();

private:
    const MainMenu &m_menu;
    Workspace &m_workspace;
    std::function<QStringList()> m_captions;
    QWidget *m_window;
    ShiftLevelDialog *m_shift = nullptr;
    GoToLevelDialog *m_goTo = nullptr;
    CopyLevelDialog *m_copy = nullptr;
};

} // namespace tess
