#pragma once

// A child run of the test program itself, killed with SIGKILL as soon as it prints "ready",
// as a crash or a power cut ends an editor: nothing of its own runs after the kill.

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <cstdio>

namespace tess::testing {

// True when the child got that far and died of the kill.
inline bool killedOnceReady(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    while (child.waitForReadyRead(30000))
        if (child.readAll().contains("ready")) {
            const qint64 pid = child.processId();
            child.kill();
            child.waitForFinished();
            std::printf("child %lld killed by SIGKILL once ready (crashed: %s)\n", pid,
                        child.exitStatus() == QProcess::CrashExit ? "yes" : "no");
            return child.exitStatus() == QProcess::CrashExit;
        }
    child.kill();
    child.waitForFinished();
    return false;
}

} // namespace tess::testing
