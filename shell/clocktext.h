#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace tess {

// The desktop's long time format without its time-zone part: hours, minutes and seconds as
// the user's locale writes them. Quoted literals are kept as they are.
QString clockFormat(const QString &localeLongFormat);

// The locale's short time format with the seconds added after the minutes, with the same
// separator as between hours and minutes ("H:mm" gives "H:mm:ss", "H.mm" "H.mm.ss"); the
// format as it is when it has seconds, and empty when it has no minutes to follow.
QString withSeconds(const QString &localeShortFormat);

// The clock's caption for a time of day in a locale: the digits of the short format with
// seconds, as the desktop's own clock shows them, so that the caption keeps its place on the
// menu bar at the window's designed width ("23時59分59秒" would not); the long format without
// its zone when the short one has no minutes.
QString clockText(const QLocale &locale, const QTime &time);

} // namespace tess
