#include "safety/recoverysession.h"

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

namespace {

// A lock file that names no owner at all (empty, cut short, garbage): QLockFile never counts
// it as stale without an age limit, so it would hide its session's copies forever.
bool namesNoOwner(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString app;
    return !lock.getLockInfo(&pid, &host, &app);
}

// Removes such a lock, one editor at a time. A live owner keeps its file locked from the moment
// it makes it, before it writes its name there, so the removal fails against one.
bool removeOwnerless(QLockFile &lock, const QString &lockPath)
{
    QLockFile guard(lockPath + QStringLiteral(".rmlock"));
    return guard.tryLock(0) && namesNoOwner(lock) && lock.removeStaleLockFile();
}

} // namespace

std::unique_ptr<QLockFile> takeOverLock(const QString &lockPath)
{
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0); // a live owner keeps its lock however long it runs
    if (lock->tryLock(0))
        return lock;
    // A lock naming an owner that no longer runs is taken over by tryLock itself.
    if (lock->error() == QLockFile::LockFailedError && namesNoOwner(*lock) && removeOwnerless(*lock, lockPath)
        && lock->tryLock(0))
        return lock;
    return nullptr;
}

} // namespace tess
