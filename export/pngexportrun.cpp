/*
 * Exports a map's levels as pictures and reports in text lines and a status. The map is read into
 * a slot, side files and sheets are loaded for it, and the levels are drawn from the result. A
 * step that fails ends the run with status 1.
 */
#include "export/pngexportrun.h"

#include "core/constants.h"
#include "core/texts.h"
#include "export/levelpictures.h"
#include "display/tilesheets.h"
#include "files/cutlast.h"
#include "files/mapfile.h"
#include "files/sidefiles.h"
#include "export/stagingfolder.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace tess {

namespace {

CommandLineResult failed(const QString &path, const QString &why)
{
    CommandLineResult result;
    result.status = 1;
    result.errors.append(QDir::toNativeSeparators(path) + QStringLiteral(": ") + why);
    return result;
}

} // namespace

CommandLineResult exportPngRun(const QString &programDir, const QString &mapPath, const QString &outDir,
                               bool doubleView, const CanvasStyle &style,
                               const std::function<bool()> &stopAsked)
{
    const auto slot = std::make_unique<MapSlot>();
    // The same checks as opening the map in the window.
    if (readMapFileAt(mapPath, *slot) != ReadError::None || slot->data.NowFloor > MaxLevelIndex
        || slot->data.MaxFloor > MaxLevelIndex)
        return failed(mapPath, texts::readFailed());
    // What lies beside the map is drawn as the window draws it; a side file the reader
    // refuses is told, and the levels are drawn without it.
    QStringList warnings;
    for (const SideProblem &problem : readSideFilesInto(mapPath, *slot))
        warnings.append(QDir::toNativeSeparators(problem.path) + QStringLiteral(": ") + problem.message);
    TileSheets sheets;
    if (!loadTileSheets(programDir, slot->data, sheets))
        return failed(mapPath, texts::sheetsUnreadable(slot->data.WallFileName, slot->data.FloorFileName));
    // Holds references to the slot, the sheets and the style, so all three must outlive the
    // writing below.
    const LevelPictureSource source{*slot, sheets, style, doubleView, tabCaption(mapPath)};
    // Staging folders are made beside the target, so its parent is swept: for /maps/out that is
    // /maps.
    removeAbandonedStagingFolders(QFileInfo(QDir(outDir).absolutePath()).path());
    // Progress answers true to go on, hence the negation; an empty stopAsked never cancels.
    const LevelPicturesResult written
        = writeLevelPictures(source, outDir, [&stopAsked](int, int) { return !stopAsked || !stopAsked(); });
    // A cancelled run ends here too, with the same message as a failed one.
    if (written.outcome != LevelPicturesOutcome::Written)
        return failed(outDir, texts::saveFailed());
    CommandLineResult result;
    // Refused side files are told as errors without setting the status; a failed run returns its
    // own line and drops these.
    result.errors = warnings;
    for (const QString &file : written.files)
        result.output.append(QDir::toNativeSeparators(file));
    return result;
}

} // namespace tess
