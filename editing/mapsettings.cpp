/*
 * Carries the current map's settings to the dialog as plain values and back again. settingsViewOf
 * reads sizes, names and tick state, and sheetListFor picks the sheet to select; applySettings
 * writes the answers straight into the map, then has the routines load and show the result.
 * Nothing is rolled back on failure, so the order of the stores in applySettings decides what a
 * refused entry leaves behind.
 */
#include "editing/mapsettings.h"

#include "core/rounding.h"
#include "core/texts.h"

#include <QDir>
#include <QPainter>
#include <algorithm>

namespace tess {

namespace {

// The counts are signed and unbounded here, while the name arrays hold NameCount entries: -1 gives
// no boxes, and a count above NameCount gives NameCount.
int boxCount(qint16 kinds)
{
    return std::clamp(int(kinds), 0, NameCount);
}

void storeNames(std::array<QString, NameCount> &names, const QStringList &boxes, qint16 kinds)
{
    // The shorter of the two counts bounds the loop, so names without a box keep their stored
    // text.
    const int n = std::min(boxCount(kinds), int(boxes.size()));
    for (int i = 0; i < n; ++i)
        names[i] = boxes[i];
}

} // namespace

bool settingsCanOpen(const MapTable &table, const AppState &app)
{
    return app.mode != ModeNoMap && table.hasCurrent();
}

bool mapSizeAccepted(double value)
{
    // Testing before rounding refuses 4.6, though it would round to 5, and 100.4, though it would
    // round to 100.
    return value >= MinMapSize && value <= MaxMapSize; // false for NaN as well
}

Qt::CheckState checkStateOf(quint8 stored)
{
    switch (stored) {
    case 0:
        return Qt::Unchecked;
    case 1:
        return Qt::Checked;
    default:
        return Qt::PartiallyChecked;
    }
}

quint8 settingOf(Qt::CheckState state, quint8 stored)
{
    switch (state) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    default:
        // A stored 7 under a greyed box comes back as 7; a stored 0 or 1 gives 2.
        return stored > 2 ? stored : quint8(2);
    }
}

Qt::CheckState clickedCheckState(Qt::CheckState state)
{
    return state == Qt::Checked ? Qt::Unchecked : Qt::Checked;
}

SettingsView settingsViewOf(const MapData &map, const AppState &app)
{
    SettingsView view;
    view.width = QString::number(map.Yoko);
    view.height = QString::number(map.Tate);
    for (int i = 0; i < boxCount(app.floorKinds); ++i)
        view.floorNames << map.FloorName[i];
    for (int i = 0; i < boxCount(app.wallKinds); ++i)
        view.wallNames << map.WallName[i];
    view.checkState = checkStateOf(map.Setting[0]);
    return view;
}

bool applySettings(DocumentContext &ctx, const SettingsEntries &entries)
{
    EditorRoutines &r = ctx.routines;
    const auto fail = [&r] {
        r.prompts().message(texts::badMapSize());
        return false;
    };
    if (!ctx.table.hasCurrent()) {
        r.prompts().message(texts::noMapToSet());
        return false;
    }
    MapData &map = ctx.table.current().data;

    // Each size is stored as soon as it passes: a bad height leaves the new width stored.
    if (!mapSizeAccepted(entries.width))
        return fail();
    map.Yoko = toByte(entries.width).value_or(map.Yoko);
    if (!mapSizeAccepted(entries.height))
        return fail();
    map.Tate = toByte(entries.height).value_or(map.Tate);

    storeNames(map.FloorName, entries.floorNames, ctx.app.floorKinds);
    storeNames(map.WallName, entries.wallNames, ctx.app.wallKinds);
    // The old value goes in as the fallback for a greyed box, so it must still be unchanged here.
    map.Setting[0] = settingOf(entries.checkState, map.Setting[0]);
    map.FloorFileName = entries.floorFile;
    map.WallFileName = entries.wallFile;

    if (!r.InitSetting())
        return fail();
    showChangedSettings(ctx);
    return true;
}

SheetList sheetListFor(const QStringList &listing, const QString &mapSheet)
{
    SheetList list{listing, int(listing.indexOf(mapSheet))};
    if (list.selected < 0 && !mapSheet.isEmpty()) {
        list.entries << mapSheet;
        // The added name takes the last index: with three files listed, it is entry 3.
        list.selected = int(list.entries.size()) - 1;
    }
    return list;
}

QStringList listSheetFiles(const QString &programDir, const QString &folder)
{
    const QDir dir(programDir + QLatin1Char('/') + folder);
    return dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Unsorted);
}

void copyPreviewTiles(QImage &strip, const QImage &sheet, int kinds, int firstX)
{
    if (strip.isNull() || sheet.isNull())
        return;
    QPainter p(&strip);
    // Source mode replaces the strip's pixels, alpha included, instead of blending over the
    // previous preview.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < kinds; ++i) {
        const QRect tile(firstX + i * CellPx, 0, CellPx, CellPx);
        // A sheet 40 pixels wide read from x = 16 yields the tile at 16..31; the next one, 32..47,
        // is skipped.
        if (sheet.rect().contains(tile))
            p.drawImage(QPoint(0, i * PreviewTilePitch), sheet, tile);
    }
}

} // namespace tess
