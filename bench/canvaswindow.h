#pragma once

// A main window stand-in whose full and local redraws draw one 100 x 100 canvas as the
// window's do, for benchmarks that set a command or a step beside a redraw.

#include "core/mapstore.h"
#include "display/canvasstyle.h"
#include "display/renderer.h"

#include "drawnsheets.h"
#include "quietwindow.h"

#include <QImage>
#include <QPalette>
#include <benchmark/benchmark.h>

namespace tess {

class CanvasWindow : public QuietWindow {
public:
    static constexpr int Extent = 100;

    explicit CanvasWindow(MapTable &table) : m_table(table) {}

    TileSheets sheets = drawSheets();
    CanvasStyle style = canvasStyleFromPalette(QPalette());
    QImage canvas{2 * MarginPx + Extent * CellPx, 2 * MarginPx + Extent * CellPx, QImage::Format_RGB32};

    void DrawLevel() override
    {
        const MapSlot &slot = m_table.current();
        paintLevel(canvas, sheets, slot, slot.data.NowFloor, style);
    }
    void DrawAround(int col, int row) override
    {
        const MapSlot &slot = m_table.current();
        benchmark::DoNotOptimize(paintAround(canvas, sheets, slot, slot.data.NowFloor, col, row, style));
    }

private:
    MapTable &m_table;
};

} // namespace tess
