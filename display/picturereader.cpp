#include "display/picturereader.h"

#include "files/textfile.h"

#include <QFileInfo>

namespace tess {

QImage readPicture(const QString &path)
{
    const auto bytes = readFileBytes(path, PictureByteLimit);
    return bytes ? pictureFromBytes(*bytes, path) : QImage();
}

QImage pictureFromBytes(const QByteArray &bytes, const QString &path)
{
    // The extension leads, as it would for the file itself; a picture under another
    // extension's name is still known by its contents.
    const QImage named = QImage::fromData(bytes, QFileInfo(path).suffix().toLatin1().constData());
    return named.isNull() ? QImage::fromData(bytes) : named;
}

} // namespace tess
