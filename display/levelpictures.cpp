#include "display/levelpictures.h"

#include "core/constants.h"
#include "core/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace tess {

namespace {

// zlib's fastest level: the pictures are mostly flat tiles, which the fastest level already
// packs to a small fraction of the bitmap, and a map of 101 levels stays quick to export.
constexpr int PngCompression = 1;

bool writePng(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    writer.setCompression(PngCompression);
    if (!writer.write(picture)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Renames over what is there, as the system's rename does: a picture of the same name is
// replaced in one step, and a missing folder appears whole.
bool moveOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()),
                            error);
    return !error;
}

// Moves the written pictures into folder: the staging folder itself when folder does not
// exist yet, else picture by picture, taking back the ones moved when one fails.
bool moveIn(const QString &staging, const QStringList &names, const QString &folder)
{
    const QFileInfo target(folder);
    if (!target.exists())
        return moveOver(staging, folder);
    if (!target.isDir())
        return false;
    const QDir from(staging);
    const QDir to(folder);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!moveOver(from.filePath(names[i]), to.filePath(names[i]))) {
            for (qsizetype j = 0; j < i; ++j)
                QFile::remove(to.filePath(names[j]));
            return false;
        }
    }
    return true;
}

} // namespace

QImage levelPicture(const LevelPictureSource &source, int level)
{
    const int f = source.doubleView ? 2 : 1;
    QImage canvas(f * (2 * MarginPx + source.map.data.Yoko * CellPx),
                  f * (2 * MarginPx + source.map.data.Tate * CellPx), QImage::Format_RGB32);
    canvas.fill(source.style.background);
    DrawLevel(canvas, source.sheets, source.map, level, source.style);
    if (source.doubleView)
        enlarge2x(canvas);
    return canvas;
}

QString levelPictureName(const QString &caption, int level)
{
    return caption + QStringLiteral("_") + QStringLiteral("%1").arg(level, 3, 10, QLatin1Char('0'))
        + QStringLiteral(".png");
}

QString levelPicturesFolderName(const QDateTime &localTime)
{
    return localTime.toString(QStringLiteral("yyyyMMddHHmmss"));
}

LevelPicturesResult writeLevelPictures(const LevelPictureSource &source, const QString &folder,
                                       const LevelPicturesProgress &progress)
{
    LevelPicturesResult result;
    const QFileInfo target(QDir::cleanPath(QDir(folder).absolutePath()));
    // Hidden beside the target, on the same file system, so that moving in is a rename.
    QTemporaryDir staging(QDir(target.path()).filePath(QStringLiteral(".") + target.fileName()
                                                       + QStringLiteral("-XXXXXX")));
    if (!staging.isValid())
        return result;
    const int total = source.map.data.MaxFloor + 1;
    QStringList names;
    for (int level = 0; level < total; ++level) {
        names.append(levelPictureName(source.caption, level));
        if (!writePng(levelPicture(source, level), staging.filePath(names.back())))
            return result;
        if (progress && !progress(level + 1, total)) {
            result.outcome = LevelPicturesOutcome::Cancelled;
            return result;
        }
    }
    if (!moveIn(staging.path(), names, target.filePath()))
        return result;
    if (!QFileInfo::exists(staging.path()))
        staging.setAutoRemove(false); // it became the folder
    result.outcome = LevelPicturesOutcome::Written;
    for (const QString &name : names)
        result.files.append(QDir(target.filePath()).filePath(name));
    return result;
}

LevelPicturesOutcome exportLevelPictures(qint32 mode, const LevelPictureSource &source,
                                         const QString &dataDir, const QDateTime &localTime,
                                         const LevelPicturesProgress &progress, Prompts &prompts)
{
    if (mode < ModeEdit) {
        prompts.message(texts::noMapShown());
        return LevelPicturesOutcome::Failed;
    }
    const QString name = levelPicturesFolderName(localTime);
    const LevelPicturesOutcome outcome
        = writeLevelPictures(source, QDir(dataDir).filePath(name), progress).outcome;
    if (outcome == LevelPicturesOutcome::Written)
        prompts.message(texts::levelPicturesSavedIn(name));
    else if (outcome == LevelPicturesOutcome::Failed)
        prompts.message(texts::saveFailed());
    return outcome;
}

} // namespace tess
