#pragma once

// The editor as a test drives it: a program folder (a temporary one of its own unless one is
// given), the store, the workspace and the main window over it, the questions answered by a
// script and the program's end counted instead of done. The window is built by start(), so
// that a test can lay files into the folder first.

#include "app/mainwindow.h"
#include "app/recoverytimer.h"
#include "app/writerthread.h"
#include "core/mapstore.h"
#include "files/places.h"
#include "workspace/workspace.h"

#include "scriptedprompts.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tess::testing {

struct EditorWindow {
    QTemporaryDir dir;
    QString programDir;
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    ScriptedPrompts prompts;
    int ended = 0;
    WriterThread writer;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<RecoveryTimer> recoveryTimer;

    explicit EditorWindow(const QString &folder = QString()) : programDir(folder.isEmpty() ? dir.path() : folder) {}

    // The window over the folder, as the program starts it; copies are made every
    // recoveryMs.
    void start(int recoveryMs = RecoveryTimer::DefaultIntervalMs)
    {
        workspace = std::make_unique<Workspace>(*table, app, placesOf(programDir), writer);
        window = std::make_unique<MainWindow>(*workspace);
        window->setPrompts(&prompts);
        window->setEndProgram([this] { ++ended; });
        recoveryTimer = std::make_unique<RecoveryTimer>(*workspace, recoveryMs);
    }

    // A program folder with every shipped sheet and the defaults, and the window over it,
    // shown and active, as a user finds it before a first click.
    void startActive()
    {
        copyShippedFiles(programDir, {"floor/standard.bmp", "floor/stone.bmp", "wall/standard.bmp", "wall/stone.bmp",
                                      "img/ModeButton.bmp", "defalut.dat"});
        start();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QString path(const QString &name) const { return QDir(programDir).filePath(name); }
    template <typename T = QWidget> T *control(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QAction *action(const char *name) const { return control<QAction>(name); }
    // A mouse event sent to a widget as the window system delivers it, and the same over the
    // map canvas.
    static void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void canvas(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        mouse(control("mainDisplay"), type, pos, button, held);
    }
    void trigger(const char *name) { action(name)->trigger(); }
    // One tick of the copy timer, and its writes on disk.
    void copyNow()
    {
        workspace->recoveryTick();
        writer.waitForAll();
    }
};

} // namespace tess::testing
