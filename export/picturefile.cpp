#include "export/picturefile.h"

#include "core/constants.h"
#include "core/texts.h"

#include <QDir>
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

void exportPicture(qint32 mode, const QImage &canvas, const QString &programDir,
                   const QDateTime &localTime, Prompts &prompts)
{
    if (mode < ModeEdit) {
        prompts.message(texts::noMapShown());
        return;
    }
    const QString name = pictureFileName(localTime);
    if (savePicture(canvas, QDir(programDir).filePath(name)))
        prompts.message(texts::savedAs(name));
    else
        prompts.message(texts::saveFailed());
}

} // namespace tess
