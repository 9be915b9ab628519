#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace tess {

// The desktop's long time format without its time-zone part: hours, minutes and seconds as
// the user's locale writes them. Quoted literals are kept as they are.
QString clockFormat(const QString &localeLongFormat);

// The clock's caption for a time of day in a locale.
QString clockText(const QLocale &locale, const QTime &time);

} // namespace tess
