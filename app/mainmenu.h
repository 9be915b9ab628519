#pragma once

#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace tess {

struct ToolInfo;

// The main window's menu bar, its items in their order with their names, captions and
// shortcuts; the window connects them to the commands. The ツール menu is made from the tools.
struct MainMenu {
    MainMenu(QMenuBar *bar, const std::vector<ToolInfo> &tools);

    QMenu *fileMenu = nullptr;
    QAction *newMap = nullptr;
    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *savePicture = nullptr;
    QAction *saveAllLevels = nullptr;
    QAction *exit = nullptr;
    QAction *close = nullptr; // 閉じる: the current map, as a right click on its tab closes it
    QMenu *recent = nullptr;  // 最近使ったファイル: filled by the window from the workspace
    QAction *clearShownLevel = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *viewDouble = nullptr;
    QAction *zoomIn = nullptr;
    QAction *zoomOut = nullptr;
    QAction *zoomActual = nullptr;
    QAction *zoomFit = nullptr;
    // The adjacent levels shown faintly (checkable).
    QAction *ghostBelow = nullptr;
    QAction *ghostAbove = nullptr;
    // 編集 > 階: the level commands on the shown level.
    QMenu *level = nullptr;
    QAction *insertLevel = nullptr;
    QAction *duplicateLevel = nullptr;
    QAction *deleteLevel = nullptr;
    QAction *moveLevelUp = nullptr;
    QAction *moveLevelDown = nullptr;
    QAction *shiftLevel = nullptr;
    QAction *goToLevel = nullptr;
    QAction *copyLevel = nullptr;
    // The region items of the edit menu and the tools menu.
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
    QAction *deleteRegion = nullptr;
    QAction *selectAll = nullptr;
    QMenu *toolMenu = nullptr;
    // Each tool's item and, after it, its switch's item (checkable), in the menu's order.
    std::vector<QAction *> toolItems;
    QAction *toolItem(const char *name) const;
    QAction *find = nullptr; // 編集 > 検索: the find panel of notes and memos
    QAction *modeKeys = nullptr; // Shift and Ctrl flip the mode toggles; checkable
    QAction *settings = nullptr;
    QAction *help = nullptr;
    QAction *showTime = nullptr; // the clock; choosing it does nothing

private:
    void addRegionItems(QMenu *edit);
    void addFindItem(QMenu *edit);
    void addFileItems(QMenu *file);
    void addLevelMenu(QMenu *edit);
    void addToolMenu(QMenu *edit, const std::vector<ToolInfo> &tools);
};

} // namespace tess
