#pragma once

#include <QString>

namespace tess {

// The files the editor writes for the user, in its data folder, and those installed beside it.
QString settingsFilePath(const QString &dataDir); // settings.dat
QString memoHtmlPath(const QString &dataDir);     // memo.html
QString helpFilePath(const QString &programDir);     // Readme.htm
QString indicatorSheetPath(const QString &programDir); // img/ModeButton.bmp

} // namespace tess
