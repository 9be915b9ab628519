#pragma once

#include <QByteArrayView>
#include <QString>

namespace tess {

// Which map file format a file's first line marks. A current file begins with its version
// line, "Version = 0.11" (or "0.07" from the converter); a first-version file begins with its
// title as a quoted item, usually followed on the same line by the version and size items.
enum class FormatMark { Current, Version1, Neither };

FormatMark formatMarkOf(QByteArrayView bytes);
// The mark of the file at path; Neither when it cannot be read.
FormatMark formatMarkOfFile(const QString &path);

} // namespace tess
