#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

namespace tess {

// "yyyyMMddHHmmss" of the given local date and time, followed by ".bmp".
QString pictureFileName(const QDateTime &localTime);

// Saves the canvas image whole as a BMP at path, replacing a file of that name.
// False when it cannot be written.
bool savePicture(const QImage &canvas, const QString &path);

} // namespace tess
