#pragma once

#include "core/mapstore.h"

#include <QPoint>
#include <QString>

namespace tess {

// The palette panel: column 0 holds floor kinds 0..floorKinds-1 in rows 1.., column 1 wall
// kinds 1..wallKinds in rows 1..; row 0 stays empty. Positions are twips in the panel.
struct PaletteCell {
    int col = 0;
    int row = 0;
};
PaletteCell paletteCellAt(double xTw, double yTw);

// A press on the palette. Changes selectedItem when a kind's tile was hit with the left
// button; true when the palette is to be redrawn (every left press below row 0 with a map
// open, also when the selection stays).
bool pressPalette(AppState &app, int button, double xTw, double yTw);

// What the name tooltip does when the pointer moves over the palette.
struct TooltipChange {
    enum Kind { Keep, Hide, Show } kind = Keep;
    QString text;
    int leftTw = 0; // in the main window's client area
    int topTw = 0;
};
TooltipChange hoverPalette(const AppState &app, const MapData &map, double xTw, double yTw);

// The top-left corner, in twips of the panel, of the selection box for selectedItem.
QPoint selectionCornerTw(qint16 selectedItem);

} // namespace tess
