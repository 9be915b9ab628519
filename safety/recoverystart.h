#pragma once

#include "core/prompts.h"
#include "safety/recoveryindex.h"

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace tess {

// A copy left in recovery/ by an editor that is no longer running.
struct FoundCopy {
    QString session;
    QString copyPath;
    RecoveryEntry entry;
};

// What start-up finds in recovery/. Sessions whose editor still runs are left alone; the
// locks of the others are held here until the decision is carried out.
struct RecoveryScan {
    QList<FoundCopy> readable;  // oldest session first, then in tab order
    QStringList unreadable;     // copies and indexes that cannot be read
    QStringList staleSessions;
    std::vector<std::unique_ptr<QLockFile>> locks;
};

// Looks through folder, leaving out the session ownId (this editor's own). A copy the index
// names but that is missing is skipped: there is nothing of it to keep. A copy no index names
// (an editor stopped between writing a copy and its index) is offered as a new map, and so
// are the copies of an index that cannot be read. Only regular files are read, never a link.
RecoveryScan scanRecoveryFolder(const QString &folder, const QString &ownId);

// What to do with what was found, for a table with freeSlots free slots.
struct RecoveryPlan {
    bool ask = false;             // "restore?" is asked
    int restore = 0;              // on Yes, the first this many copies are opened
    bool tooMany = false;         // on Yes, the rest stay for the next start, with the limit message
    bool reportUnreadable = false; // "読み込みに失敗しました" once, the files put aside
};
RecoveryPlan planRecovery(int readable, int unreadable, int freeSlots);

// The steps after a start-up, carried out through the callbacks: opening one copy as a tab
// (false when it could not be opened: it is then put aside like an unreadable one), and
// writing this editor's own copies of what was opened, before the old files go. The question
// lists the maps it would open, each with the time of its copy. Declined copies move into the
// backups of backupDataDir, each named after its map; one that cannot be moved is put aside.
struct RecoveryActions {
    Prompts &prompts;
    std::function<int()> freeSlots;
    std::function<bool(const FoundCopy &)> open;
    std::function<void()> adopt;
    QString backupDataDir;
};
void offerRecovery(const QString &folder, const QString &ownId, RecoveryActions &actions);

} // namespace tess
