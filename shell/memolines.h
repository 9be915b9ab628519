#pragma once

#include <QString>

namespace tess {

// Lines longer than this are laid out by the text box as a whole, which takes seconds and
// grows faster than the line: the box shows a memo holding one only for reading.
inline constexpr qsizetype OverlongLine = 10000;
// The pieces such a line is shown in.
inline constexpr qsizetype DisplayPiece = 1000;

bool hasOverlongLine(const QString &text);

// The text with every overlong line broken by newlines into pieces of DisplayPiece characters
// (never between the two halves of a surrogate pair); shorter lines as they are.
QString brokenForDisplay(const QString &text);

} // namespace tess
