/*
 * Builds a text that identifies the running process, and later tells from such a text whether that
 * process still runs. The process id is paired with the boot id and start time from /proc, which
 * markOwner compares with the live values.
 */
#include "export/ownermark.h"

#include "files/textfile.h"

#include <QList>
#include <QString>

#include <cerrno>
#include <limits>
#include <signal.h>
#include <unistd.h>

namespace tess {

namespace {

const QByteArray MarkHeader = QByteArrayLiteral("TessarelOwner = 1");

QByteArray bootId()
{
    return readFileBytes(QStringLiteral("/proc/sys/kernel/random/boot_id"), 4096).value_or(QByteArray()).trimmed();
}

// Field 22 of /proc/<pid>/stat, counted after the command name, which may hold spaces and
// parentheses of its own.
QByteArray startTicks(qint64 pid)
{
    const auto stat = readFileBytes(QStringLiteral("/proc/%1/stat").arg(pid), 4096);
    if (!stat)
        return {};
    const qsizetype close = stat->lastIndexOf(')');
    if (close < 0)
        return {};
    // What follows the name begins at field 3, so field 22 has index 22 - 3 = 19.
    const QList<QByteArray> fields = stat->mid(close + 1).simplified().split(' ');
    return fields.size() > 19 ? fields[19] : QByteArray();
}

// Without /proc the id alone tells: a signal 0 reaches every running process.
bool runningWithoutProc(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

} // namespace

QByteArray ownerMark()
{
    const qint64 pid = ::getpid();
    return MarkHeader + '\n' + bootId() + '\n' + QByteArray::number(pid) + '\n' + startTicks(pid) + '\n';
}

MarkOwner markOwner(const QByteArray &mark)
{
    // Four LF-ended lines split into five parts, the last one empty.
    const QList<QByteArray> lines = mark.split('\n');
    if (lines.size() != 5 || lines[0] != MarkHeader || !lines[4].isEmpty())
        return MarkOwner::NotAMark;
    bool ok = false;
    const qint64 pid = lines[2].toLongLong(&ok);
    // kill would take 0 or a negative id as a process group, and the cast to pid_t could change a
    // larger one.
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return MarkOwner::NotAMark;
    bool running = false;
    // With both values stored, an ended process reads as empty start ticks, which match nothing,
    // so it is Gone.
    if (lines[1].isEmpty() || lines[3].isEmpty() || bootId().isEmpty())
        running = runningWithoutProc(pid);
    else
        running = lines[1] == bootId() && lines[3] == startTicks(pid);
    return running ? MarkOwner::Running : MarkOwner::Gone;
}

} // namespace tess
