#pragma once

#include "files/fileerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

namespace tess {

// Which map file format a file's first line marks. A current file begins with its version
// line, "Version = 0.11" (or "0.07" from the converter); a first-version file begins with its
// title as a quoted item, usually followed on the same line by the version and size items.
enum class FormatMark { Current, Version1, Neither };

FormatMark formatMarkOf(QByteArrayView bytes);

// Reads the whole file at path and hands its bytes to parse; CannotOpen when it cannot be
// read. When the result is an error and mark is given, mark receives what the bytes look like
// (Neither for a file not read), so that the message can tell a map of the other format from
// a broken one without reading the file again.
// kept, when given, receives the bytes read (shared, not copied); a buffer it holds that no
// one else holds is read into rather than a new one taken.
ReadError parseFileAt(const QString &path, const std::function<ReadError(QByteArrayView)> &parse,
                      FormatMark *mark, QByteArray *kept = nullptr);

} // namespace tess
