#pragma once

class QAction;
class QMenuBar;

namespace tess {

// The main window's menu bar, its items in their order with their names, captions and
// shortcuts; the window connects them to the commands.
struct MainMenu {
    explicit MainMenu(QMenuBar *bar);

    QAction *newMap = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *savePicture = nullptr;
    QAction *saveAllLevels = nullptr;
    QAction *exit = nullptr;
    QAction *clearLevel = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *viewDouble = nullptr;
    QAction *modeKeys = nullptr; // Shift and Ctrl flip the mode toggles; checkable
    QAction *settings = nullptr;
    QAction *help = nullptr;
    QAction *showTime = nullptr; // the clock; choosing it does nothing
};

} // namespace tess
