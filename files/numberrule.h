#pragma once

#include <QString>
#include <QStringView>

namespace tess {

// The numeric value of a text: the decimal number at its start (sign, digits, decimal point
// and fraction, exponent), blanks anywhere in it skipped, 0 when it does not begin with a
// number. "abc" -> 0, "12abc" -> 12, " 1 2 " -> 12, "1e1" -> 10. Huge exponents give inf.
double numericValue(QStringView text);

// True when the number rule takes the whole text: nothing but blanks before or after the
// number it finds. "12" and "-1.5e3" are, "12abc", "1e" and "" are not.
bool isWholeNumber(QStringView text);

// The value of a settings line: what follows the first "=" (the whole line when there is
// none), with spaces (not tabs) removed from both ends.
QString valueText(QStringView line);

} // namespace tess
