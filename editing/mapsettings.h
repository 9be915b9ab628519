#pragma once

#include "core/documentcommands.h"
#include "core/mapstore.h"

#include <QImage>
#include <QtGlobal>
#include <QString>
#include <QStringList>

namespace tess {

// The decisions of the map settings dialog: what its boxes show, how its sheet lists are
// filled, what its previews copy and what OK stores and runs. The dialog only moves texts
// and pictures between these functions and its controls.

// The dialog opens only over a shown map; otherwise the user is told there is none.
bool settingsCanOpen(const MapTable &table, const AppState &app);

// Sizes the editor accepts for Yoko and Tate, tested on the typed value before rounding.
bool mapSizeAccepted(double value);

// Setting(0) as chkSetting(0) shows it: 0 clear, 1 ticked, 2 greyed. Any other stored value
// hides the compass just as 2 does, so it shows greyed too.
Qt::CheckState checkStateOf(quint8 stored);
// What OK stores for the box's state: 0, 1 or 2. A greyed box keeps a stored value above 2,
// so a map whose Setting1 the box cannot show exactly comes back from the dialog unchanged.
quint8 settingOf(Qt::CheckState state, quint8 stored);
// The state a click gives: ticked becomes clear, clear and greyed become ticked; the user
// never makes the box grey.
Qt::CheckState clickedCheckState(Qt::CheckState state);

// What the boxes show at an opening.
struct SettingsView {
    QString width;  // txtMapSizeX
    QString height; // txtMapSizeY
    QStringList floorNames; // floorKinds entries, txtFloorName(i) = FloorName(i)
    QStringList wallNames;  // wallKinds entries, txtWallName(i) = WallName(i)
    Qt::CheckState checkState = Qt::Unchecked;
};
SettingsView settingsViewOf(const MapData &map, const AppState &app);

// What the user left in the boxes when OK is pressed. The sizes are the numeric values of
// the size boxes' texts.
struct SettingsEntries {
    double width = 0;
    double height = 0;
    QStringList floorNames;
    QStringList wallNames;
    Qt::CheckState checkState = Qt::Unchecked;
    QString floorFile; // cmbFloor's text
    QString wallFile;  // cmbWall's text
};

// OK: stores Yoko, Tate, the names, Setting(0) and the sheet names in that order into the
// current map, then runs InitSetting, SetPalet, SetPosition, DrawLevel and the large steps
// (and SetView while the double view is on, so that the doubled picture and its steps stay
// those of the new size). A size outside 5..100 or sheets that fail to load end it with the
// bad-size message; what was stored before stays stored. True when the dialog is to close.
bool applySettings(DocumentContext &ctx, const SettingsEntries &entries);

// A sheet list: the entries in listing order and the index of the selected one (-1 for none).
struct SheetList {
    QStringList entries;
    int selected = -1;
};
// The map's sheet is selected. A name that no listed file bears is added at the end and
// selected, so that OK keeps it rather than storing an empty name; an empty name selects
// nothing.
SheetList sheetListFor(const QStringList &listing, const QString &mapSheet);
// The bare names of the "*.bmp" files of programDir/folder, as the directory yields them.
QStringList listSheetFiles(const QString &programDir, const QString &folder);

// The preview strips FloorView and WallView, in pixels.
inline constexpr int PreviewTilePitch = 24;
inline constexpr int FloorPreviewFirstX = 0;        // floor preview i is the tile at (16 i, 0)
inline constexpr int WallPreviewFirstX = CellPx;    // wall preview i shows wall kind i + 1
// Copies tiles 0..kinds-1 of the sheet's top row, the first at firstX, down the strip at
// (0, 24 i). A tile the sheet does not hold wholly leaves the strip's square as it was.
void copyPreviewTiles(QImage &strip, const QImage &sheet, int kinds, int firstX);

} // namespace tess
