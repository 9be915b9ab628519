#pragma once

#include <QString>

namespace tess {

// The folder where the programs keep what they write for the user between runs
// (settings.dat, memo.html, picture exports, recovery copies, backups): the program's own
// folder while a file can be made there, as in a folder the user unpacked; else, as under a
// system prefix, the per-user data folder (QStandardPaths::AppDataLocation), created here.
// Readers of those files ask it too, so that a run reads what the last run wrote.
QString writableDataDir(const QString &programDir);

} // namespace tess
