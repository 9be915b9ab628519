#pragma once

#include <QChar>
#include <QString>

namespace tess {

// What stands in the tab bar for a character that would break the caption's line or vanish:
// U+2424 SYMBOL FOR NEWLINE, for every control character and line or paragraph separator.
inline constexpr QChar TabBarControlMark = QChar(u'\u2424');

// The text a map tab shows for its caption: the caption as it is, with "&" doubled so that
// the tab bar shows it instead of taking it for an access key, and each control character
// (newline, tab, DEL, C1) or line or paragraph separator shown as TabBarControlMark. Only the
// tab bar sees this text; the caption itself stays as it is for pictures and recovery.
QString tabBarText(const QString &caption);

} // namespace tess
