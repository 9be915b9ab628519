#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace tess {

// How many backups of one file name are kept; older ones are removed.
inline constexpr int BackupsKept = 5;

// backup/ in the data folder.
QString backupFolder(const QString &dataDir);

// "<name>.<yyyyMMddHHmmss>.map", name being the file's name without a final ".map", cut as
// fittedStem cuts it when the whole would pass the file-name limit.
QString backupFileName(const QString &mapPath, const QDateTime &when);

// The backups of one map file's name in folder, oldest first (map files; a backup's side
// files lie beside it, and go when it goes).
QStringList backupsOf(const QString &folder, const QString &mapPath);

// Copies the file at mapPath into backup/ before a save replaces it, then removes all but the
// newest BackupsKept backups of its name. False when the copy could not be made: the save must
// not go on, so that the old file stays. A backup of the same name (a second save within the
// same second) is replaced by the newer one.
bool backupBeforeReplace(const QString &dataDir, const QString &mapPath, const QDateTime &when);

// The editor's save: the same for the map file and the side files beside it (sidefiles.h),
// each when it is there, a side file as the backup's name with its suffix (".notes") added. A
// side file that is there but cannot be copied (one the editor refused to read among them)
// fails it too, so that no save replaces side files that are kept nowhere else. The
// converter's backups stay map files alone.
bool backupMapAndSides(const QString &dataDir, const QString &mapPath, const QDateTime &when);

// backupMapAndSides in two steps, for a save that may still fail: the backup made whole (map
// and side files, or none) and its name given, without removing older ones; then either the
// older ones beyond BackupsKept removed once the save went through, or this backup dropped
// again when the save failed and left the old files in place.
std::optional<QString> keepMapAndSides(const QString &dataDir, const QString &mapPath, const QDateTime &when);
void keepNewestBackups(const QString &dataDir, const QString &mapPath);
void dropBackup(const QString &dataDir, const QString &name);

// Moves the file at from into backup/ as a backup of the map named namedAs (a path or a tab
// caption), stamped with the file's own time, and keeps the newest BackupsKept of that name.
// The side files beside it go with it. False when it could not be moved: from then stays
// where it was.
bool moveIntoBackups(const QString &dataDir, const QString &namedAs, const QString &from);

} // namespace tess
