/*
 * Writes command-line text to the standard streams in the local 8-bit encoding and hands the exit
 * status back, so that a caller can return it directly. A result's output lines go out before its
 * error lines.
 */
#include "ui/commandlinerun.h"

#include <cstdio>

namespace tess {

namespace {

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int printText(const QString &text, int status)
{
    print(status == 0 ? stdout : stderr, text);
    return status;
}

int printResult(const CommandLineResult &result)
{
    for (const QString &line : result.output)
        print(stdout, line + QLatin1Char('\n'));
    for (const QString &line : result.errors)
        print(stderr, line + QLatin1Char('\n'));
    return result.status;
}

} // namespace tess
