#pragma once

#include "core/prompts.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace tess {

// "yyyyMMddHHmmss" of the given local date and time, followed by ".bmp".
QString pictureFileName(const QDateTime &localTime);

// Saves the canvas image whole as a BMP at path, replacing a file of that name.
// False when it cannot be written.
bool savePicture(const QImage &canvas, const QString &path);

// File > Save the current map as a picture: the whole canvas beside the program under the
// time-stamped name, then the name alone in a message (with namesFolder, the full folder on a
// second line). Nothing while no map is shown, and "保存に失敗しました" when the file cannot be
// written.
void exportPicture(qint32 mode, const QImage &canvas, const QString &programDir,
                   const QDateTime &localTime, Prompts &prompts, bool namesFolder = false);

} // namespace tess
