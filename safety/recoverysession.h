#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace tess {

// recovery/ in the data folder.
QString recoveryFolder(const QString &dataDir);

// The files of one running editor in recovery/: its lock "<id>.lock", its index "<id>.index"
// and its copies "<id>-<n>.map". Nothing is created until the first copy is needed, so that a
// run without unsaved work writes nothing there.
class RecoverySession {
public:
    RecoverySession(const QString &folder, const QString &id);
    ~RecoverySession();

    // Creates the folder and takes the lock; true while it is held.
    bool claim();
    bool held() const;
    // Gives up the lock (its file goes); the folder goes too when this session made it and
    // nothing else lies in it.
    void release();

    const QString &id() const { return m_id; }
    QString folder() const { return m_folder; }
    QString copyName(quint64 mapId) const;
    QString filePath(const QString &name) const;
    QString indexPath() const;

    // A fresh id for this process: the start time and the process id.
    static QString newId();

private:
    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    bool m_madeFolder = false;
};

// A lock that decides whether another editor still owns a session: the lock file is taken
// only when its owner is no longer running, or when it names no owner at all (empty or
// garbage); its age alone never makes it stale.
std::unique_ptr<QLockFile> takeOverLock(const QString &lockPath);

} // namespace tess
