#pragma once

#include <QString>
#include <QStringList>

namespace tess {

class Preferences;

// The maps opened or saved last, newest first, kept in preferences.ini as recentFile1,
// recentFile2, ... so that the file menu offers them again in the next run.
namespace recentfiles {

inline constexpr int Limit = 8;

// The list as the preferences hold it: empty entries and repeats left out, at most Limit.
QStringList listed(const Preferences &preferences);
// path put first, an earlier entry of the same file taken out, the oldest dropped past Limit.
QStringList withFirst(const QStringList &list, const QString &path);
// Puts path first in the preferences; false when they could not be written (the list is
// then kept as it was).
bool remember(Preferences &preferences, const QString &path);
// The same for several maps opened one after the other, the last one newest, in one write.
bool rememberAll(Preferences &preferences, const QStringList &paths);
// The submenu item of an entry: its number (1..8) as the access key, then the path as the
// system writes it, with its "&" kept as text.
QString itemCaption(int number, const QString &path);

} // namespace recentfiles

} // namespace tess
