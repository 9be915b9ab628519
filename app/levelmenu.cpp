/*
 * Keeps the level commands in step with the workspace and passes them on to it. Some items go
 * straight to a workspace slot; the others open a dialog whose callback calls the workspace once
 * the user has answered. All enabling goes through refresh, which asks levelMenuState for the
 * whole state and sets every item from it.
 */
#include "app/levelmenu.h"

#include "app/leveldialogs.h"
#include "app/mainmenu.h"
#include "core/texts.h"
#include "workspace/tooltypes.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace tess {

// The menu and the workspace are kept by reference, so both must stay valid for as long as a
// signal can reach this object.
LevelMenu::LevelMenu(const MainMenu &menu, Workspace &workspace, std::function<QStringList()> captions,
                     QWidget *window)
    : QObject(window), m_menu(menu), m_workspace(workspace), m_captions(std::move(captions)), m_window(window)
{
    Workspace *w = &m_workspace;
    connect(menu.insertLevel, &QAction::triggered, w, &Workspace::insertLevel);
    connect(menu.duplicateLevel, &QAction::triggered, w, &Workspace::duplicateLevel);
    connect(menu.deleteLevel, &QAction::triggered, w, &Workspace::deleteLevel);
    connect(menu.moveLevelUp, &QAction::triggered, w, [w] { w->moveLevel(+1); });
    connect(menu.moveLevelDown, &QAction::triggered, w, [w] { w->moveLevel(-1); });
    connect(menu.shiftLevel, &QAction::triggered, this, &LevelMenu::askShift);
    connect(menu.goToLevel, &QAction::triggered, this, &LevelMenu::askGoTo);
    connect(menu.copyLevel, &QAction::triggered, this, &LevelMenu::askCopy);
    connect(menu.level, &QMenu::aboutToShow, this, &LevelMenu::refresh);
    // Slots run in the order they were connected, so the window must connect its own viewDouble
    // handler before it creates this object; otherwise refresh would read the state from before
    // the toggle.
    connect(menu.viewDouble, &QAction::triggered, this, &LevelMenu::refresh); // after the view's own slot
    connect(w, &Workspace::mapsChanged, this, &LevelMenu::refresh);
    connect(w, &Workspace::currentMapChanged, this, &LevelMenu::refresh);
    connect(w, &Workspace::shownLevelChanged, this, &LevelMenu::refresh);
    connect(w, &Workspace::historyChanged, this, &LevelMenu::refresh);
    // New actions start enabled, so the state is set once here without waiting for a signal.
    refresh();
}

void LevelMenu::refresh()
{
    // Disabling an action also turns off its shortcut, so Ctrl+G follows the same state as the
    // item.
    const LevelMenuState s = levelMenuState(m_workspace.table(), m_workspace.app());
    m_menu.insertLevel->setEnabled(s.insert);
    m_menu.duplicateLevel->setEnabled(s.duplicate);
    m_menu.deleteLevel->setEnabled(s.remove);
    m_menu.moveLevelUp->setEnabled(s.moveUp);
    m_menu.moveLevelDown->setEnabled(s.moveDown);
    m_menu.shiftLevel->setEnabled(s.shift);
    m_menu.goToLevel->setEnabled(s.goTo);
    m_menu.copyLevel->setEnabled(s.copyToMap);
}

void LevelMenu::askShift()
{
    // This can be called without the menu having been opened, so the state is brought up to date
    // before it is tested. The other two ask methods do the same.
    refresh();
    if (!m_menu.shiftLevel->isEnabled())
        return;
    if (!m_shift)
        m_shift = new ShiftLevelDialog(m_window);
    const MapTable &table = m_workspace.table();
    // The table is captured by reference: the check sees its contents at the moment of the call,
    // not those at opening.
    m_shift->ask([&table](int cols, int rows) { return shiftWouldLose(table, cols, rows); },
                 [this](int cols, int rows) { m_workspace.shiftLevel(cols, rows); });
}

void LevelMenu::askGoTo()
{
    refresh();
    if (!m_menu.goToLevel->isEnabled())
        return;
    if (!m_goTo)
        m_goTo = new GoToLevelDialog(m_window);
    const MapData &map = m_workspace.table().current().data;
    // Levels count from 0 in the map and from 1 in the dialog: MaxFloor 4 and NowFloor 2 give 5
    // levels with number 3 shown. The answer is passed on still counted from 1.
    m_goTo->ask(map.MaxFloor + 1, map.NowFloor + 1, [this](int number) { m_workspace.goToLevel(number); });
}

void LevelMenu::askCopy()
{
    refresh();
    if (!m_menu.copyLevel->isEnabled())
        return;
    if (!m_copy)
        m_copy = new CopyLevelDialog(m_window);
    const MapTable &table = m_workspace.table();
    const QStringList captions = m_captions();
    QList<int> targets;
    QStringList names;
    QList<bool> enabled;
    // The three lists run side by side, but a row is not a slot, since the current map is left
    // out. With three maps and slot 1 current, targets holds 0 and 2, numbered 1 and 3 in the
    // list. captions.value gives an empty text if a slot has no caption.
    for (int slot = 0; slot < table.mapCount; ++slot) {
        if (slot == table.currentSlot())
            continue;
        targets << slot;
        // Two unsaved maps are both "NEW": the tab's number tells them apart.
        names << texts::copyTarget(slot + 1, captions.value(slot), QDir::toNativeSeparators(table.mapPath[slot]));
        enabled << canReceiveLevel(table, slot);
    }
    m_copy->ask(targets, names, enabled, [this](int slot) { m_workspace.copyLevelToMap(slot); });
}

} // namespace tess
