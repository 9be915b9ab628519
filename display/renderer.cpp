#include "display/renderer.h"

#include "display/levelpainter.h"

#include <array>

namespace tess {

namespace {

constexpr int HalfCell = CellPx / 2;

// The pixels one stroke on cell (row, col) can change: its own cell and the four around it,
// and, on the map's rim, the outer half of the border wall's tile in the margin band. Three
// rectangles: the column of the cell and the cells to its left and right.
std::array<QRect, 3> strokeArea(int row, int col, int rows, int cols)
{
    const int x = MarginPx + col * CellPx;
    const int y = MarginPx + row * CellPx;
    const int top = row > 0 ? y - CellPx : y - HalfCell;
    const int bottom = row + 1 < rows ? y + 2 * CellPx : y + CellPx + HalfCell;
    const int left = col > 0 ? x - CellPx : x - HalfCell;
    const int right = col + 1 < cols ? x + 2 * CellPx : x + CellPx + HalfCell;
    return {QRect(QPoint(x, top), QPoint(x + CellPx - 1, bottom - 1)),
            QRect(QPoint(left, y), QPoint(x - 1, y + CellPx - 1)),
            QRect(QPoint(x + CellPx, y), QPoint(right - 1, y + CellPx - 1))};
}

// Repaints one rectangle of the stroke's area as the full redraw paints it. The walls that
// reach into the area all lie in the 5 x 5 window of edge positions around the cell.
void repaint(LevelPainter &painter, const QRect &clip, int row, int col)
{
    painter.clear(clip);
    painter.labels(clip);
    if (row > 0)
        painter.floor(row - 1, col, clip);
    if (col > 0)
        painter.floor(row, col - 1, clip);
    painter.floor(row, col, clip);
    if (col + 1 < painter.cols())
        painter.floor(row, col + 1, clip);
    if (row + 1 < painter.rows())
        painter.floor(row + 1, col, clip);
    for (int c = col - 2; c <= col + 2; ++c) {
        for (int r = row - 2; r <= row + 2; ++r) {
            if (c < 0 || r < 0 || c > painter.cols() || r > painter.rows())
                continue;
            painter.walls(r, c, clip);
        }
    }
    // A note lies inside its cell: only the five cells' can meet the area.
    painter.note(row, col, clip);
    if (row > 0)
        painter.note(row - 1, col, clip);
    if (col > 0)
        painter.note(row, col - 1, clip);
    if (col + 1 < painter.cols())
        painter.note(row, col + 1, clip);
    if (row + 1 < painter.rows())
        painter.note(row + 1, col, clip);
}

} // namespace

void paintLevel(QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
               const CanvasStyle &style)
{
    LevelPainter painter(canvas, sheets, map, level, style);
    const QRect all = painter.canvasRect();
    painter.clearAroundCells();
    painter.labels(all);
    // The notes go over each row of cells as soon as the sweep has finished it.
    std::function<void(int)> rowDone;
    if (painter.hasNotes())
        rowDone = [&painter](int row) { painter.notesOfRow(row); };
    if (sweepLevel(painter.pixels(), rowDone))
        return;
    // A canvas too small for the level: tile by tile, each clipped.
    for (int c = 0; c < painter.cols(); ++c)
        for (int r = 0; r < painter.rows(); ++r)
            painter.floor(r, c, all);
    for (int c = 0; c <= painter.cols(); ++c)
        for (int r = 0; r <= painter.rows(); ++r)
            painter.walls(r, c, all);
    painter.notes(all);
}

QRect paintAround(QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
                 int col, int row, const CanvasStyle &style)
{
    LevelPainter painter(canvas, sheets, map, level, style);
    if (col < 0 || row < 0 || col >= painter.cols() || row >= painter.rows())
        return {};
    QRect touched;
    for (const QRect &area : strokeArea(row, col, painter.rows(), painter.cols())) {
        const QRect clip = area & painter.canvasRect();
        if (clip.isEmpty())
            continue;
        repaint(painter, clip, row, col);
        touched |= clip;
    }
    return touched;
}

} // namespace tess
