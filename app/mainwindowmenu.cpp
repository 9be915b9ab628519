/*
 * Builds the window's menu bar and wires its items to the window and the workspace. Small helpers
 * create the items and give them object names, by which they can be found whatever their captions
 * say. createMenu keeps the undo, redo, double view and clock items in members so that later code
 * can reach them. The workspace has to be ready beforehand, because its undo state is read while
 * the menu is built.
 */
#include "app/mainwindow.h"

#include "core/texts.h"
#include "app/mapfiledialog.h"
#include "files/filecommands.h"

#include <QMenu>
#include <QMenuBar>

namespace tess {

namespace {

// The menu owns the returned action. Without a shortcut argument an empty key sequence is set,
// which leaves the item without a key.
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

// The name goes on both the menu and the action that stands for it in the bar, so a search by name
// finds either type.
QMenu *dropDown(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// An item placed straight on the bar has no drop-down: choosing it triggers the action at once.
QAction *onBar(QMenuBar *bar, const char *name, const QString &caption)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

void MainWindow::createMenu()
{
    QMenuBar *bar = menuBar();

    QMenu *file = dropDown(bar, "mnu", QStringLiteral("ファイル(&F)"));
    connect(command(file, "mnu_new", QStringLiteral("新規作成(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, &m_workspace, &Workspace::newMap);
    // fileDialog() is called when the item is chosen, not while the menu is being built.
    connect(command(file, "mnuLoad", QStringLiteral("マップを開く(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { openCommand(fileDialog()); });
    separator(file, "mnuBar1");
    connect(command(file, "mnuSave", QStringLiteral("マップを保存する(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { m_workspace.save(fileDialog()); });
    connect(command(file, "mnuSaveAnother", QStringLiteral("マップの別名保存(&A)")), &QAction::triggered, this,
            [this] { m_workspace.saveAs(fileDialog()); });
    separator(file, "fileBar2");
    connect(command(file, "mnuSavePicture", QStringLiteral("現在のマップを画像に保存(&B)")), &QAction::triggered,
            this, &MainWindow::onSavePicture);
    connect(command(file, "mnuSaveAllLevels", texts::saveAllLevelsItem()), &QAction::triggered, this,
            &MainWindow::onSaveAllLevels);
    separator(file, "fileBar3");
    // close() goes through closeEvent, so the user can still answer the exit question with no and
    // keep the window.
    connect(command(file, "fileEnd", QStringLiteral("終了(&E)")), &QAction::triggered, this, [this] { close(); });

    QMenu *edit = dropDown(bar, "Edt", QStringLiteral("編集(&E)"));
    connect(command(edit, "EdtClear", QStringLiteral("マップを初期化(&C)")), &QAction::triggered, &m_workspace,
            &Workspace::clearLevel);
    separator(edit, "EdtBar1");
    m_undo = command(edit, "EdtUndo", texts::undoMenu(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = command(edit, "EdtRedo", texts::redoMenu(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // setShortcuts replaces the key given above, so Ctrl+Y is listed again beside Ctrl+Shift+Z.
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(m_undo, &QAction::triggered, &m_workspace, &Workspace::undo);
    connect(m_redo, &QAction::triggered, &m_workspace, &Workspace::redo);
    connect(&m_workspace, &Workspace::historyChanged, this, &MainWindow::applyHistory);
    // The signal reports later changes only, so the present state is applied once here, after both
    // actions have been made.
    applyHistory(m_workspace.historyState());

    QMenu *view = dropDown(bar, "View", QStringLiteral("表示(&V)"));
    m_viewDouble = command(view, "ViewDouble", QStringLiteral("2倍表示"));
    m_viewDouble->setCheckable(true);
    // triggered comes from the user's choice and not from setChecked, so code can set the check
    // mark without running the handler. The handler receives the state after the click.
    connect(m_viewDouble, &QAction::triggered, this, &MainWindow::onViewDouble);

    connect(onBar(bar, "Setting", QStringLiteral("設定(&S)")), &QAction::triggered, this, &MainWindow::onSettings);
    connect(onBar(bar, "hlp", QStringLiteral("ヘルプ(&H)")), &QAction::triggered, this, &MainWindow::openHelp);
    m_showTime = onBar(bar, "ShowTime", QStringLiteral("time")); // choosing the clock does nothing
}

} // namespace tess
