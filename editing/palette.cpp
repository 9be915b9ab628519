/*
 * Maps pointer positions on the palette to floor and wall kinds, for choosing an item and for
 * showing its name. Both paths go through paletteCellAt, with floors in column 0, walls in column
 * 1 and row 0 holding no kind. pressPalette encodes the choice in selectedItem, and
 * selectionCornerTw decodes it again, so the two must change together.
 */
#include "editing/palette.h"

#include "core/constants.h"
#include "core/rounding.h"

namespace tess {

namespace {

constexpr int LeftButton = 1;

bool paletteActive(qint32 mode) { return mode > ModeNoMap; }

// A tile of a kind: rows 1.. of the two columns (a captured pointer can report rows above).
bool isFloorTile(const AppState &app, PaletteCell c)
{
    return c.col == 0 && c.row >= 1 && c.row <= app.floorKinds;
}
bool isWallTile(const AppState &app, PaletteCell c)
{
    return c.col == 1 && c.row >= 1 && c.row <= app.wallKinds;
}

} // namespace

PaletteCell paletteCellAt(double xTw, double yTw)
{
    return {static_cast<int>(roundHalfEven(xTw)) / CellTw, static_cast<int>(roundHalfEven(yTw)) / CellTw};
}

bool pressPalette(AppState &app, int button, double xTw, double yTw)
{
    if (!paletteActive(app.mode))
        return false;
    const PaletteCell c = paletteCellAt(xTw, yTw);
    if (c.row == 0 || button != LeftButton)
        return false;
    // Floor row 1 becomes item 0, while wall row 1 becomes WallItemOffset + 1. A left press below
    // row 0 that hits no tile keeps the selection but still returns true.
    if (isFloorTile(app, c))
        app.selectedItem = static_cast<qint16>(c.row - 1);
    else if (isWallTile(app, c))
        app.selectedItem = static_cast<qint16>(c.row + WallItemOffset);
    return true;
}

TooltipChange hoverPalette(const AppState &app, const MapData &map, double xTw, double yTw)
{
    TooltipChange change;
    if (!paletteActive(app.mode))
        return change;
    const PaletteCell c = paletteCellAt(xTw, yTw);
    if (c.row == 0)
        return change;
    const int nameIndex = c.row - 1;
    // The kind counts may exceed the name arrays, so a tile without a name slot hides the tooltip
    // instead of indexing past the end.
    const bool named = nameIndex < NameCount;
    if (named && isFloorTile(app, c)) {
        change.text = map.FloorName[nameIndex];
    } else if (named && isWallTile(app, c)) {
        change.text = map.WallName[nameIndex];
    } else {
        change.kind = TooltipChange::Hide;
        return change;
    }
    change.kind = TooltipChange::Show;
    // The tip sits halfway down the tile at its right edge: for column 1, row 2 that is 2.5 cells
    // down and 2 cells across.
    change.topTw = c.row * CellTw + CellTw / 2;
    change.leftTw = (c.col + 1) * CellTw;
    return change;
}

QPoint selectionCornerTw(qint16 selectedItem)
{
    // Strictly greater, because the first wall is WallItemOffset + 1; it lands in column 1, row 1,
    // just as item 0 lands in column 0, row 1.
    if (selectedItem > WallItemOffset)
        return {CellTw, (selectedItem - WallItemOffset) * CellTw};
    return {0, (selectedItem + 1) * CellTw};
}

} // namespace tess
