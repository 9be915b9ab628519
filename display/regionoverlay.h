#pragma once

#include <QRect>
#include <QtGlobal>
#include <span>

class QImage;
class QPainter;

namespace tess {

// A rectangle of cells in the 100 % canvas's pixels.
QRect cellsPixels(int col, int row, int cols, int rows);

// The outlines over the canvas: the selection and the room's rubber band, dashed in a bright
// colour over a dark line, so that they stand out on every floor sheet.
void paintSelectionOutline(QPainter &painter, const QRect &pixels);
void paintBandOutline(QPainter &painter, const QRect &pixels);

// A region as a translucent preview with its top-left cell at (col, row): its floors from
// the floor sheet faded over the map, its walls as dark lines, and the outline. The grids
// are laid out as a region holds them (floors rows * cols, vertical edges rows * (cols + 1),
// horizontal edges (rows + 1) * cols).
struct PreviewCells {
    int col = 0;
    int row = 0;
    int cols = 0;
    int rows = 0;
    std::span<const quint8> floors;
    std::span<const quint8> vWalls;
    std::span<const quint8> hWalls;
};
void paintRegionPreview(QPainter &painter, const QImage &floorSheet, const PreviewCells &cells);
// The same preview drawn once into a translucent picture of its own (cells' col and row
// unused), so that a preview following the pointer is one blend of it each time.
QImage regionPreviewPicture(const QImage &floorSheet, const PreviewCells &cells);
void paintPreviewPicture(QPainter &painter, const QImage &picture, int col, int row);

} // namespace tess
