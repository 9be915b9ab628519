#include "shell/clocktext.h"

#include <algorithm>

namespace tess {

namespace {

// Where each character of a format lies outside quotes.
QList<bool> unquoted(const QString &format)
{
    QList<bool> plain;
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        plain << (!quoted && c != QLatin1Char('\''));
    }
    return plain;
}

// The first of letters outside quotes from `from` on: where it stands, or -1.
qsizetype runOf(const QString &format, const QList<bool> &plain, const QString &letters, qsizetype from = 0)
{
    for (qsizetype i = from; i < format.size(); ++i)
        if (plain[i] && letters.contains(format[i]))
            return i;
    return -1;
}

// Past the run of one letter ("mm") that starts at start.
qsizetype runEnd(const QString &format, qsizetype start)
{
    qsizetype end = start;
    while (end < format.size() && format[end] == format[start])
        ++end;
    return end;
}

} // namespace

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

QString withSeconds(const QString &format)
{
    const QList<bool> plain = unquoted(format);
    if (runOf(format, plain, QStringLiteral("s")) >= 0)
        return format;
    const qsizetype hours = runOf(format, plain, QStringLiteral("hH"));
    const qsizetype minutes = runOf(format, plain, QStringLiteral("m"), hours < 0 ? 0 : hours);
    if (minutes < 0)
        return QString();
    QString separator = QStringLiteral(":");
    if (hours >= 0) {
        const qsizetype afterHours = runEnd(format, hours);
        const QString between = format.mid(afterHours, minutes - afterHours);
        // A mark such as ":" or "."; a word ("時") belongs to the hours alone.
        const bool mark = std::all_of(between.cbegin(), between.cend(),
                                      [](QChar c) { return !c.isLetterOrNumber() && c != QLatin1Char('\''); });
        if (!between.isEmpty() && between.size() <= 2 && mark)
            separator = between;
    }
    QString out = format;
    out.insert(runEnd(format, minutes), separator + QStringLiteral("ss"));
    return out;
}

QString clockText(const QLocale &locale, const QTime &time)
{
    const QString format = withSeconds(locale.timeFormat(QLocale::ShortFormat));
    return locale.toString(time, clockFormat(format.isEmpty() ? locale.timeFormat(QLocale::LongFormat) : format));
}

} // namespace tess
