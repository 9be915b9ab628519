/*
 * Builds the menu bar and keeps pointers to its actions for the window to connect; no command is
 * attached here. Small helpers create each entry and give it an object name, by which toolItem
 * later finds the tools. Entries are appended as they are created, so the order of the calls is
 * the order on the screen. The Qt menus own the actions, and the struct's pointers are valid only
 * as long as those menus.
 */
#include "app/mainmenu.h"

#include "core/texts.h"
#include "workspace/tooltypes.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace tess {

namespace {

// Without a shortcut argument the action gets an empty key sequence, which means no key.
QAction *command(QMenu *menu, const char *name, const QString &caption,
                 const QKeySequence &shortcut = QKeySequence())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void separator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The menu and the action that opens it are two objects with the same name, so a search by name
// must also give the type, QMenu or QAction.
QMenu *dropDown(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// A drop-down menu inside another: the menu bar has room for the system's own titles and the
// clock only, at the window's designed width.
QMenu *subMenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// An entry without a drop-down: a click on the bar triggers the action at once.
QAction *onBar(QMenuBar *bar, const char *name, const QString &caption)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// With Qt::WidgetShortcut a key works only while a widget that holds the action has the focus.
// Being in the menu is not enough: the map's widget must be given these actions too. The loop
// reads the five pointers, so it has to come after they are set.
void MainMenu::addRegionItems(QMenu *edit)
{
    separator(edit, "EdtBarRegion");
    cut = command(edit, "EdtCut", texts::cutItem(), QKeySequence(Qt::CTRL | Qt::Key_X));
    copy = command(edit, "EdtCopy", texts::copyItem(), QKeySequence(Qt::CTRL | Qt::Key_C));
    paste = command(edit, "EdtPaste", texts::pasteItem(), QKeySequence(Qt::CTRL | Qt::Key_V));
    deleteRegion = command(edit, "EdtDelete", texts::deleteItem(), QKeySequence(Qt::Key_Delete));
    selectAll = command(edit, "EdtSelectAll", texts::selectAllItem(), QKeySequence(Qt::CTRL | Qt::Key_A));
    // They act on the map only while the map area has the focus; the memo box keeps its own.
    for (QAction *action : {cut, copy, paste, deleteRegion, selectAll})
        action->setShortcutContext(Qt::WidgetShortcut);
}

void MainMenu::addFindItem(QMenu *edit)
{
    separator(edit, "EdtBarFind");
    // This one keeps Qt's default context, the window, so Ctrl+F also works while a text box has
    // the focus.
    find = command(edit, "EdtFind", texts::findItem(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

void MainMenu::addFileItems(QMenu *file)
{
    separator(file, "fileBarClose");
    close = command(file, "mnuClose", texts::closeItem(), QKeySequence(Qt::CTRL | Qt::Key_W));
    recent = subMenu(file, "mnuRecent", texts::recentFilesItem());
}

void MainMenu::addLevelMenu(QMenu *edit)
{
    level = subMenu(edit, "Level", texts::levelMenu());
    insertLevel = command(level, "LevelInsert", texts::insertLevelItem());
    duplicateLevel = command(level, "LevelDuplicate", texts::duplicateLevelItem());
    deleteLevel = command(level, "LevelDelete", texts::deleteLevelItem());
    separator(level, "LevelBar1");
    moveLevelUp = command(level, "LevelMoveUp", texts::moveLevelUpItem());
    moveLevelDown = command(level, "LevelMoveDown", texts::moveLevelDownItem());
    shiftLevel = command(level, "LevelShift", texts::shiftLevelItem());
    separator(level, "LevelBar2");
    goToLevel = command(level, "LevelGoTo", texts::goToLevelItem(), QKeySequence(Qt::CTRL | Qt::Key_G));
    copyLevel = command(level, "LevelCopyToMap", texts::copyLevelItem());
}

// Fills toolItems with each tool and, right after it, its option if it has one. An index there is
// therefore not a tool's index: with tools A, B and C where only B has an option, C is tool 2 but
// item 3. The list of tools must not be empty, because the first item is checked at the end.
void MainMenu::addToolMenu(QMenu *edit, const std::vector<ToolInfo> &tools)
{
    toolMenu = subMenu(edit, "Tool", texts::toolMenu());
    // A QActionGroup is exclusive by default, so checking one tool unchecks the one before. The
    // menu is its parent and deletes it.
    auto *group = new QActionGroup(toolMenu);
    for (const ToolInfo &tool : tools) {
        QAction *action = command(toolMenu, tool.name, tool.caption, tool.key ? QKeySequence(tool.key) : QKeySequence());
        action->setCheckable(true);
        action->setShortcutContext(Qt::WidgetShortcut); // single keys: only over the map area
        group->addAction(action);
        toolItems.push_back(action);
        // An empty name means that the tool has no option; the pointer itself must not be null, as
        // its first character is read. The option stays out of the group, so it is switched on and
        // off without changing the chosen tool.
        if (*tool.optionName) {
            QAction *option = command(toolMenu, tool.optionName, tool.optionCaption);
            option->setCheckable(true);
            toolItems.push_back(option);
        }
    }
    // setChecked does not emit triggered, so this marks the tool without running a command.
    toolItems.front()->setChecked(true); // the pen
    separator(toolMenu, "ToolBarModeKeys");
    // Not added to toolItems, so toolItem does not find it.
    modeKeys = command(toolMenu, "ToolModeKeys", texts::modeKeysItem());
    modeKeys->setCheckable(true);
}

// Finds options as well as tools, since both are in toolItems, and gives nullptr for an unknown
// name.
QAction *MainMenu::toolItem(const char *name) const
{
    for (QAction *action : toolItems)
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

MainMenu::MainMenu(QMenuBar *bar, const std::vector<ToolInfo> &tools)
{
    QMenu *file = fileMenu = dropDown(bar, "mnu", QStringLiteral("ファイル(&F)"));
    newMap = command(file, "mnu_new", QStringLiteral("新規作成(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N));
    open = command(file, "mnuLoad", QStringLiteral("マップを開く(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O));
    separator(file, "mnuBar1");
    save = command(file, "mnuSave", QStringLiteral("マップを保存する(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs = command(file, "mnuSaveAnother", QStringLiteral("マップの別名保存(&A)"));
    separator(file, "fileBar2");
    savePicture = command(file, "mnuSavePicture", QStringLiteral("現在のマップを画像に保存(&B)"));
    saveAllLevels = command(file, "mnuSaveAllLevels", texts::saveAllLevelsItem());
    separator(file, "fileBar3");
    exit = command(file, "fileEnd", QStringLiteral("終了(&E)"));
    // Called after the exit item is made, so closing a map and the recent files stand below it.
    addFileItems(file);

    QMenu *edit = dropDown(bar, "Edt", QStringLiteral("編集(&E)"));
    clearShownLevel = command(edit, "EdtClear", QStringLiteral("マップを初期化(&C)"));
    separator(edit, "EdtBar1");
    undo = command(edit, "EdtUndo", texts::undoMenu(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = command(edit, "EdtRedo", texts::redoMenu(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // setShortcuts replaces the whole list, so Ctrl+Y from the line above is repeated here. The
    // first entry is the primary one, which the menu shows.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addRegionItems(edit);
    addFindItem(edit);
    separator(edit, "EdtBarLevelTool");
    addLevelMenu(edit);
    addToolMenu(edit, tools);

    QMenu *view = dropDown(bar, "View", QStringLiteral("表示(&V)"));
    // Only made checkable here; the window sets the mark from the workspace's state.
    viewDouble = command(view, "ViewDouble", QStringLiteral("2倍表示"));
    viewDouble->setCheckable(true);
    separator(view, "ViewBar1");
    zoomIn = command(view, "ViewZoomIn", texts::zoomInMenu());
    // Ctrl++ is typed with Shift on most layouts: Ctrl+= is the same key without it.
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = command(view, "ViewZoomOut", texts::zoomOutMenu(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    zoomActual = command(view, "ViewZoomActual", texts::zoomActualMenu(), QKeySequence(Qt::CTRL | Qt::Key_0));
    zoomFit = command(view, "ViewZoomFit", texts::zoomFitMenu());
    separator(view, "ViewBarGhost");
    ghostBelow = command(view, "ViewGhostBelow", texts::ghostBelowItem());
    ghostBelow->setCheckable(true);
    ghostAbove = command(view, "ViewGhostAbove", texts::ghostAboveItem());
    ghostAbove->setCheckable(true);

    // The last three entries sit on the bar itself and open no menu.
    settings = onBar(bar, "Setting", QStringLiteral("設定(&S)"));
    help = onBar(bar, "hlp", QStringLiteral("ヘルプ(&H)"));
    showTime = onBar(bar, "ShowTime", QStringLiteral("time"));
}

} // namespace tess
