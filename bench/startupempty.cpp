// The baseline of start-up: an empty Qt main window with a menu bar, ended at its first paint.
#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitAfterFirstPaint exitAfterFirstPaint(app);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(QStringLiteral("開く(&O)"));
    file->addAction(QStringLiteral("終了(&X)"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
