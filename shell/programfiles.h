#pragma once

#include <QString>

namespace tess {

// The files the editor keeps beside itself.
QString settingsFilePath(const QString &programDir); // settings.dat
QString memoHtmlPath(const QString &programDir);     // memo.html
QString helpFilePath(const QString &programDir);     // Readme.htm
QString indicatorSheetPath(const QString &programDir); // img/ModeButton.bmp

} // namespace tess
