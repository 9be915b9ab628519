#pragma once

#include "core/mapstore.h"
#include "display/canvasstyle.h"
#include "display/tilesheets.h"

#include <QImage>

namespace tess {

// What the last full redraw drew from. A second full redraw with nothing drawn in between
// (the canvas untouched since) from the same map record, level grids, sheets and style gives
// the same pixels, so it can be left out.
class FullRedrawRecord {
public:
    // Whether a full redraw of level onto canvas would leave the canvas as it is.
    bool wouldRepeat(const QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
                     const CanvasStyle &style) const;
    // Notes a full redraw just done; call it with the canvas as the redraw left it.
    void drawn(const QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
               const CanvasStyle &style);

private:
    struct Inputs {
        qint64 canvas = 0;
        qint64 floorSheet = 0;
        qint64 wallSheet = 0;
        const MapSlot *map = nullptr;
        int level = 0;
        MapData data;
        size_t grids = 0;
        size_t notes = 0;
        QRgb background = 0;
        QRgb text = 0;
        QFont font;

        bool operator==(const Inputs &) const = default;
    };
    static Inputs inputs(const QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
                         const CanvasStyle &style);

    bool m_valid = false;
    Inputs m_last;
};

} // namespace tess
