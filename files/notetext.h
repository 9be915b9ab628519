#pragma once

#include <QString>
#include <optional>

namespace tess {

// A note's marker or text as one field of a line: every character stands for itself except
// these, written with a backslash so that a field holds no line break and no bare comma:
//   \\ a backslash, \, a comma, \n a line feed, \r a carriage return,
//   \uXXXX (four hex digits) any other control character (U+0000..U+001F, U+007F), and a
//   half of a surrogate pair that has no other half, which UTF-8 cannot carry.
// Read back, a field gives exactly the characters it was written from.
QString escapeNoteField(const QString &field);
// The characters of a field, or nothing for a backslash not followed by one of the above or
// for a bare comma, CR or LF, which no field holds (noteescape.h holds the rules).
std::optional<QString> unescapeNoteField(QStringView field);

// The fields of a line split at each comma that no backslash stands before.
QList<QStringView> splitNoteFields(QStringView line);

} // namespace tess
