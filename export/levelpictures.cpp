#include "export/levelpictures.h"

#include "core/constants.h"
#include "core/texts.h"
#include "display/enlarge.h"
#include "export/makeandwrite.h"
#include "export/pngencoder.h"
#include "display/renderer.h"
#include "files/fittedname.h"
#include "export/stagingfolder.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tess {

namespace {

// The fastest level: the pictures are mostly flat tiles, which it already packs to a small
// part of the bitmap's size, and a map of 101 levels stays quick to export.
constexpr int PngCompression = 1;
// Levels drawn and packed at once, each on its own thread.
constexpr int MaxMakers = 8;
// Files written at once while the next levels are made: a write mostly waits for the disk.
constexpr int Writers = 2;

int makerCount()
{
    return std::clamp(QThread::idealThreadCount(), 1, MaxMakers);
}

// How often progress hears from levels still being made, so that a window showing it stays
// drawn and its cancel button is heard.
constexpr std::chrono::milliseconds ProgressTick(50);

// Makes and writes the files of every level into staging, telling progress of each written
// one (in the order they are written) and, while none comes, every tick. False when progress
// cancels (cancelled is then set) or a level could not be made or written.
bool writeAllLevels(const LevelPictureSource &source, const StagingFolder &staging, const QStringList &names,
                    const LevelPicturesProgress &progress, bool &cancelled)
{
    const int total = int(names.size());
    // Worked out here: the writers only read them.
    QStringList paths;
    for (const QString &name : names)
        paths.append(staging.filePath(name));
    MakeAndWrite levels(
        total, std::min(makerCount(), total), Writers,
        [&source](int level) { return encodePng(levelPicture(source, level), PngCompression); },
        [&paths](int level, const QByteArray &bytes) {
            return writeFileBytes(paths[level], bytes) == WriteError::None;
        });
    int told = 0;
    while (told < total) {
        const MakeAndWrite::Progress now = levels.waitPast(told, ProgressTick);
        if (now.failed)
            return false;
        // A tick with nothing new repeats the count, so that a cancel is heard meanwhile.
        do {
            told = std::max(told, std::min(told + 1, now.written));
            if (progress && !progress(told, total)) {
                cancelled = true;
                return false;
            }
        } while (told < now.written);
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
    paintLevel(canvas, source.sheets, source.map, level, source.style);
    if (source.doubleView)
        enlarge2x(canvas);
    return canvas;
}

QString levelPictureName(const QString &caption, int level)
{
    // A caption from a recovery index may hold anything: no character of it leads the file
    // out of its folder, and a caption at the file-name limit is cut to leave room.
    QString stem = caption;
    stem.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(u'\0'), QLatin1Char('_'));
    const QString tail = QStringLiteral("_%1.png").arg(level, 3, 10, QLatin1Char('0'));
    return fittedFileName(stem, tail);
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
    StagingFolder staging(target.filePath());
    if (!staging.isValid())
        return result;
    QStringList names;
    for (int level = 0; level <= source.map.data.MaxFloor; ++level)
        names.append(levelPictureName(source.caption, level));
    bool cancelled = false;
    if (!writeAllLevels(source, staging, names, progress, cancelled)) {
        if (cancelled)
            result.outcome = LevelPicturesOutcome::Cancelled;
        return result;
    }
    if (!staging.moveInto(target.filePath(), names))
        return result;
    result.outcome = LevelPicturesOutcome::Written;
    for (const QString &name : names)
        result.files.append(QDir(target.filePath()).filePath(name));
    return result;
}

LevelPicturesOutcome exportLevelPictures(qint32 mode, const LevelPictureSource &source,
                                         const QString &dataDir, const QDateTime &localTime,
                                         const LevelPicturesProgress &progress, Prompts &prompts,
                                         bool namesFolder)
{
    if (mode < ModeEdit) {
        prompts.message(texts::noMapShown());
        return LevelPicturesOutcome::Failed;
    }
    const QString name = levelPicturesFolderName(localTime);
    const LevelPicturesOutcome outcome
        = writeLevelPictures(source, QDir(dataDir).filePath(name), progress).outcome;
    if (outcome == LevelPicturesOutcome::Written)
        prompts.message(namesFolder ? texts::withFolderLine(texts::levelPicturesSavedIn(name),
                                                            QDir(QDir(dataDir).filePath(name)).absolutePath())
                                    : texts::levelPicturesSavedIn(name));
    else if (outcome == LevelPicturesOutcome::Failed)
        prompts.message(texts::saveFailed());
    return outcome;
}

} // namespace tess
