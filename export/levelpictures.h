#pragma once

#include "core/mapstore.h"
#include "core/prompts.h"
#include "display/canvasstyle.h"
#include "display/tilesheets.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace tess {

// What the pictures of a map's levels are drawn from: the map with its sheets and the
// canvas's style as the window draws them, the view, and the caption the files are named by.
struct LevelPictureSource {
    const MapSlot &map;
    const TileSheets &sheets;
    const CanvasStyle &style;
    bool doubleView = false;
    QString caption;
};

// The picture the bitmap export writes while the level is shown in the view: the canvas at
// the map's size drawn by paintLevel, in double view enlarged to twice the size.
QImage levelPicture(const LevelPictureSource &source, int level);

// "<caption>_<level as 3 digits>.png": level 7 of "dungeon" is dungeon_007.png. A "/" or NUL
// of the caption becomes "_", and a caption too long for the file-name limit is cut as
// fittedStem cuts it.
QString levelPictureName(const QString &caption, int level);

// The folder of one export of every level: "yyyyMMddHHmmss", as the bitmap's name.
QString levelPicturesFolderName(const QDateTime &localTime);

// Told after each written level (done of total), and every moment while levels are being
// made (done repeated); false cancels the export.
using LevelPicturesProgress = std::function<bool(int done, int total)>;

enum class LevelPicturesOutcome { Written, Cancelled, Failed };

struct LevelPicturesResult {
    LevelPicturesOutcome outcome = LevelPicturesOutcome::Failed;
    QStringList files; // the paths written, level 0 first; empty unless Written
};

// Writes levels 0..MaxFloor as PNG into folder, which is created when it does not exist.
// The pictures are made in a hidden staging folder beside it, marked as this process's, and
// moved in only when all are written, so a cancel or a failure leaves folder as it was
// (absent when it was absent); a picture of the same name already there is replaced.
LevelPicturesResult writeLevelPictures(const LevelPictureSource &source, const QString &folder,
                                       const LevelPicturesProgress &progress = {});

// File > Save every level as a picture: a new time-stamped folder in dataDir, then its name in
// a message (with namesFolder, the folder's full path on a second line). While no map is shown
// the bitmap export's message; a failure says "保存に失敗しました"; a cancel says nothing. The
// map and the canvas are not touched.
LevelPicturesOutcome exportLevelPictures(qint32 mode, const LevelPictureSource &source,
                                         const QString &dataDir, const QDateTime &localTime,
                                         const LevelPicturesProgress &progress, Prompts &prompts,
                                         bool namesFolder = false);

} // namespace tess
