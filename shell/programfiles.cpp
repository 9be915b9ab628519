/*
 * Joins fixed file names to the folder the caller gives; no file is opened or looked for.
 */
#include "shell/programfiles.h"

#include <QDir>

namespace tess {

namespace {
QString beside(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}
} // namespace

QString settingsFilePath(const QString &dataDir) { return beside(dataDir, QStringLiteral("settings.dat")); }
QString memoHtmlPath(const QString &dataDir) { return beside(dataDir, QStringLiteral("memo.html")); }
QString helpFilePath(const QString &programDir) { return beside(programDir, QStringLiteral("Readme.htm")); }
// This name has a subfolder in it: "/opt/app" gives "/opt/app/img/ModeButton.bmp".
QString indicatorSheetPath(const QString &programDir)
{
    return beside(programDir, QStringLiteral("img/ModeButton.bmp"));
}

} // namespace tess
