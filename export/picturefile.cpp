/*
 * Encodes the canvas as a BMP in memory, writes it under a name made from the given time, and
 * reports the outcome through the prompts. exportPicture joins the steps, and savePicture's bool
 * picks the message.
 */
#include "export/picturefile.h"

#include "core/constants.h"
#include "core/texts.h"
#include "files/textfile.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

namespace tess {

QString pictureFileName(const QDateTime &localTime)
{
    return localTime.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".bmp");
}

bool savePicture(const QImage &canvas, const QString &path)
{
    if (canvas.isNull())
        return false;
    // Made whole in memory first, then written beside the old file and renamed over it: a
    // failed write leaves the old one.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding errors end here, before the path is touched.
    if (!buffer.open(QIODevice::WriteOnly) || !QImageWriter(&buffer, "bmp").write(canvas))
        return false;
    return writeFileBytes(path, bytes) == WriteError::None;
}

void exportPicture(qint32 mode, const QImage &canvas, const QString &programDir,
                   const QDateTime &localTime, Prompts &prompts, bool namesFolder)
{
    // Checked first, so without a shown map no file is written.
    if (mode < ModeEdit) {
        prompts.message(texts::noMapShown());
        return;
    }
    // Names differ by the second: a second export within the same one replaces the first.
    const QString name = pictureFileName(localTime);
    if (savePicture(canvas, QDir(programDir).filePath(name)))
        prompts.message(namesFolder ? texts::withFolderLine(texts::savedAs(name), QDir(programDir).absolutePath())
                                    : texts::savedAs(name));
    else
        prompts.message(texts::saveFailed());
}

} // namespace tess
