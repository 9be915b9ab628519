#include "display/picturefile.h"

#include <QImageWriter>
#include <QSaveFile>

namespace tess {

QString pictureFileName(const QDateTime &localTime)
{
    return localTime.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".bmp");
}

bool savePicture(const QImage &canvas, const QString &path)
{
    if (canvas.isNull())
        return false;
    // Written beside the old file and renamed over it: a failed write leaves the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "bmp");
    if (!writer.write(canvas)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tess
