#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace tess {

// The main window's menu bar, its items in their order with their names, captions and
// shortcuts; the window connects them to the commands.
struct MainMenu {
    explicit MainMenu(QMenuBar *bar);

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
    QAction *penTool = nullptr;
    QAction *selectTool = nullptr;
    QAction *fillTool = nullptr;
    QAction *roomTool = nullptr;
    QAction *walkTool = nullptr;
    QAction *walkTrail = nullptr; // 掘り進む: the walk tool's trail; checkable
    QAction *noteTool = nullptr;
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
    void addToolMenu(QMenu *edit);
};

} // namespace tess
