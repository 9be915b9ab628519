/*
 * Keeps one run's recovery files apart from those of other runs: its id starts the names of its
 * lock, index and copies. claim() makes the folder and takes the lock; release(), which the
 * destructor also runs, gives back what claim() took.
 */
#include "files/recoverysession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace tess {

QString recoveryFolder(const QString &dataDir) { return QDir(dataDir).filePath(QStringLiteral("recovery")); }

RecoverySession::RecoverySession(const QString &folder, const QString &id) : m_folder(folder), m_id(id) {}

RecoverySession::~RecoverySession() { release(); }

bool RecoverySession::claim()
{
    if (held())
        return true;
    const bool existed = QFileInfo(m_folder).isDir();
    if (!QDir().mkpath(m_folder))
        return false;
    // Keeps an earlier true: a claim that made the folder but got no lock is followed by one that
    // finds the folder there.
    m_madeFolder = m_madeFolder || !existed;
    auto lock = takeOverLock(filePath(m_id + QStringLiteral(".lock")));
    if (!lock)
        return false;
    m_lock = std::move(lock);
    return true;
}

bool RecoverySession::held() const { return m_lock && m_lock->isLocked(); }

void RecoverySession::release()
{
    m_lock.reset(); // unlocks and removes the lock file
    // Comes after the unlock, as the lock file would keep the folder from being empty. Remaining
    // copies keep it too.
    if (m_madeFolder && QDir(m_folder).isEmpty())
        QDir().rmdir(m_folder);
}

QString RecoverySession::copyName(quint64 mapId) const
{
    return m_id + QLatin1Char('-') + QString::number(mapId) + QStringLiteral(".map");
}

QString RecoverySession::filePath(const QString &name) const { return QDir(m_folder).filePath(name); }

QString RecoverySession::indexPath() const { return filePath(m_id + QStringLiteral(".index")); }

QString RecoverySession::newId()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char('_')
        + QString::number(QCoreApplication::applicationPid());
}

std::unique_ptr<QLockFile> takeOverLock(const QString &lockPath)
{
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0); // a live owner keeps its lock however long it runs
    // Does not wait: a live owner gives null at once, while a dead process's lock file is taken
    // over.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace tess
