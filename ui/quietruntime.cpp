/*
 * Puts a message handler in front of the one installed before, drops one message by its opening
 * words and passes the others on.
 */
#include "ui/quietruntime.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace tess {

namespace {

QtMessageHandler previousHandler = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler) {
        previousHandler(type, context, message);
        return;
    }
    // With no earlier handler stored, the message is formatted and written to stderr here.
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

} // namespace

void silenceMissingRuntimeDirNote() { previousHandler = qInstallMessageHandler(handler); }

} // namespace tess
