#include "app/mainmenu.h"

#include "core/texts.h"

#include <QMenu>
#include <QMenuBar>

namespace tess {

namespace {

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

QMenu *dropDown(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *onBar(QMenuBar *bar, const char *name, const QString &caption)
{
    QAction *action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar *bar)
{
    QMenu *file = dropDown(bar, "mnu", QStringLiteral("ファイル(&F)"));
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

    QMenu *edit = dropDown(bar, "Edt", QStringLiteral("編集(&E)"));
    clearLevel = command(edit, "EdtClear", QStringLiteral("マップを初期化(&C)"));
    separator(edit, "EdtBar1");
    undo = command(edit, "EdtUndo", texts::undoMenu(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = command(edit, "EdtRedo", texts::redoMenu(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    QMenu *view = dropDown(bar, "View", QStringLiteral("表示(&V)"));
    viewDouble = command(view, "ViewDouble", QStringLiteral("2倍表示"));
    viewDouble->setCheckable(true);

    QMenu *tool = bar->findChild<QMenu *>(QStringLiteral("Tool"));
    if (!tool)
        tool = dropDown(bar, "Tool", texts::toolMenu());
    separator(tool, "ToolBarModeKeys");
    modeKeys = command(tool, "ToolModeKeys", texts::modeKeysItem());
    modeKeys->setCheckable(true);

    settings = onBar(bar, "Setting", QStringLiteral("設定(&S)"));
    help = onBar(bar, "hlp", QStringLiteral("ヘルプ(&H)"));
    showTime = onBar(bar, "ShowTime", QStringLiteral("time"));
}

} // namespace tess
