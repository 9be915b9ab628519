#include "shell/programfiles.h"

#include <QDir>

namespace tess {

namespace {
QString beside(const QString &programDir, const QString &name)
{
    return QDir(programDir).filePath(name);
}
} // namespace

QString settingsFilePath(const QString &programDir) { return beside(programDir, QStringLiteral("settings.dat")); }
QString memoHtmlPath(const QString &programDir) { return beside(programDir, QStringLiteral("memo.html")); }
QString helpFilePath(const QString &programDir) { return beside(programDir, QStringLiteral("Readme.htm")); }
QString indicatorSheetPath(const QString &programDir)
{
    return beside(programDir, QStringLiteral("img/ModeButton.bmp"));
}

} // namespace tess
