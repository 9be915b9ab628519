#pragma once

// Fault injection for the writers: a forked child whose files cannot grow past a given size,
// so that a write beyond it fails with EFBIG, as a full disk fails one with ENOSPC, at an
// offset the test picks. SIGXFSZ is ignored, so the child lives to see the error and say what
// it made of it. No root needed.
//
// A writer case puts old files into a folder, runs the writer against it (in the child) and
// tells what the writer reported. The limits are placed at offsets of the largest file the
// writer makes: 0, 1, half, size - 1 must fail with the folder left byte for byte (no temporary
// file, no short backup); exactly the size must succeed and write what an unlimited run writes.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tess::testing {

// From here on no file of this process grows past limit bytes (below zero: no limit again).
// Only the soft limit moves, so that it can be lifted again without root.
inline void limitFileSize(qint64 limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limit < 0 ? r.rlim_max : rlim_t(limit);
    setrlimit(RLIMIT_FSIZE, &r);
}

// A program run by QProcess under the limit (the ignored SIGXFSZ is kept across exec).
inline void limitChildFileSize(QProcess &process, qint64 limit)
{
    process.setChildProcessModifier([limit] { limitFileSize(limit); });
}

// Runs job in a forked child and gives back its report, or "<died>" when the child did not
// end by itself (a crash, a signal): then the writer did not report at all.
inline QByteArray inChild(const std::function<QByteArray()> &job)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "<no pipe>";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray report = job();
        for (qsizetype done = 0; done < report.size();) {
            const ssize_t n = ::write(fds[1], report.constData() + done, size_t(report.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0); // no destructors, no exit handlers: the parent owns the folders
    }
    ::close(fds[1]);
    QByteArray report;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        report.append(chunk, n);
    }
    ::close(fds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "<died>";
    return report;
}

// Every file under dir, hidden ones and those in subfolders too, by its path inside dir.
inline QMap<QString, QByteArray> folderFiles(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(dir).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

inline QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

// One hash over a whole folder: names and bytes.
inline QByteArray folderHash(const QMap<QString, QByteArray> &files)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        hash.addData(it.key().toUtf8() + '\0' + QByteArray::number(it.value().size()) + '\0');
        hash.addData(it.value());
    }
    return hash.result().toHex().left(16);
}

// The largest file that is new or changed in after.
inline qint64 largestWritten(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    qint64 size = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            size = std::max(size, qint64(it.value().size()));
    return size;
}

inline const QStringList &limitOffsets()
{
    static const QStringList offsets{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("half"),
                                     QStringLiteral("size-1"), QStringLiteral("size")};
    return offsets;
}

inline qint64 limitAt(const QString &offset, qint64 size)
{
    if (offset == QLatin1String("0"))
        return 0;
    if (offset == QLatin1String("1"))
        return 1;
    if (offset == QLatin1String("half"))
        return size / 2;
    if (offset == QLatin1String("size-1"))
        return size - 1;
    return size;
}

// One line of the table of outcomes that the test run prints (grep WRITE-FAULT).
inline void tableLine(const QString &writer, const QString &offset, qint64 limit, qint64 size,
                      const QByteArray &report, bool oldKept, const QByteArray &oldHash)
{
    qInfo("WRITE-FAULT | %s | %s (limit %lld of %lld) | %s | old unchanged: %s (%s)", qPrintable(writer),
          qPrintable(offset), limit, size, report.constData(), oldKept ? "yes" : "no", oldHash.constData());
}

struct WriterCase {
    std::function<void(const QString &dir)> setUp;        // the old files
    std::function<QByteArray(const QString &dir)> write;  // runs the writer, tells its outcome
    QByteArray failed;                                    // what it tells when a write fails
    QByteArray succeeded;                                 // and when all went well
};

// The rows writer × offset of a data table with the columns "writer" and "offset".
inline void addLimitRows(const QStringList &writers)
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("offset");
    for (const QString &writer : writers)
        for (const QString &offset : limitOffsets())
            QTest::newRow(qPrintable(writer + QStringLiteral(" @") + offset)) << writer << offset;
}

// The check of one row: an unlimited run in a folder of its own gives the size, then the
// writer runs under the limit at offset against the same old files.
inline void checkUnderLimit(const QString &name, const WriterCase &w, const QString &offset)
{
    QTemporaryDir control;
    w.setUp(control.path());
    const QMap<QString, QByteArray> controlBefore = folderFiles(control.path());
    QCOMPARE(inChild([&] { return w.write(control.path()); }), w.succeeded);
    const QMap<QString, QByteArray> controlAfter = folderFiles(control.path());
    const qint64 size = largestWritten(controlBefore, controlAfter);
    QVERIFY(size > 2);

    QTemporaryDir dir;
    w.setUp(dir.path());
    const QMap<QString, QByteArray> old = folderFiles(dir.path());
    QCOMPARE(old, controlBefore);
    const qint64 limit = limitAt(offset, size);
    const QByteArray report = inChild([&] {
        limitFileSize(limit);
        return w.write(dir.path());
    });
    const QMap<QString, QByteArray> now = folderFiles(dir.path());
    tableLine(name, offset, limit, size, report, now == old, folderHash(now));
    if (limit < size) {
        QCOMPARE(report, w.failed);
        QCOMPARE(now.keys(), old.keys()); // no temporary file, no backup left behind
        QCOMPARE(now, old);
    } else {
        // The same files as the unlimited run, by their bytes: a backup's name holds the time.
        QCOMPARE(report, w.succeeded);
        QByteArrayList made = now.values();
        QByteArrayList expected = controlAfter.values();
        std::sort(made.begin(), made.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(made, expected);
    }
}

} // namespace tess::testing
