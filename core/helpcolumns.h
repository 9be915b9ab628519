#pragma once

#include <QString>

namespace tess {

// How many columns text takes in a terminal: two for a wide character (kanji, kana, full-width
// forms), one for any other, none for a combining mark.
int displayWidth(const QString &text);

// The help as the toolkit lays it out, its option and argument lines ("  <name>  <text>")
// re-aligned so that every text starts in the same terminal column, however many wide
// characters the names hold. The other lines stay as they are.
QString alignHelpColumns(const QString &help);

} // namespace tess
