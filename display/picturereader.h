#pragma once

#include <QImage>
#include <QString>

namespace tess {

// More than any sheet or indicator picture needs: a 32-bit bitmap of 4096 x 4096 pixels.
inline constexpr qint64 PictureByteLimit = 64 * 1024 * 1024;

// The picture in the file at path, decoded from its bytes as the name's extension says (or,
// when that fails, as its contents say); a null picture when the file is not a regular file,
// is larger than PictureByteLimit, or holds no picture. Never waits on a pipe or device.
QImage readPicture(const QString &path);
// The same decoding of bytes read from the file at path.
QImage pictureFromBytes(const QByteArray &bytes, const QString &path);

} // namespace tess
