#pragma once

#include <QString>

namespace tess {

// The longest file name the file systems take, in bytes of the file-name encoding.
inline constexpr qsizetype FileNameByteLimit = 255;

// The part of a derived file name before its fixed tail (a time stamp, a level number, an
// extension): stem itself when stem + tail fits FileNameByteLimit; otherwise stem cut at a
// character boundary and followed by "~" and eight hex digits of a hash of the whole stem,
// so that long stems which start alike still give different names, and the same stem always
// the same one. Depends on tail only through its length in bytes.
QString fittedStem(const QString &stem, const QString &tail);

// fittedStem(stem, tail) + tail: a name that fits, keeping tail whole.
QString fittedFileName(const QString &stem, const QString &tail);

} // namespace tess
