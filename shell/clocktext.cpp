/*
 * Builds the clock's caption by stripping each unquoted t from the locale's long time format and
 * formatting the time with what remains.
 */
#include "shell/clocktext.h"

namespace tess {

QString clockFormat(const QString &format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue; // the time zone
        out += c;
    }
    // Without its zone "HH:mm:ss t" ends in a space, which is trimmed.
    return out.trimmed();
}

QString clockText(const QLocale &locale, const QTime &time)
{
    return locale.toString(time, clockFormat(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace tess
