#pragma once

#include "display/blit.h"
#include "display/levelsweep.h"
#include "display/canvasstyle.h"
#include "display/tilesheets.h"

#include <QImage>
#include <QRect>

namespace tess {

// The drawing steps shared by the full and the local redraw of one level, each confined to a
// clip rectangle of the canvas. Floor and wall kinds whose tiles do not lie wholly inside the
// loaded sheet (a narrow sheet, or codes above 15 and 16 read from a file) draw nothing: a
// cell of such a floor keeps the background of the clearing step, an edge of such a wall
// shows what lies beneath.
class LevelPainter {
public:
    LevelPainter(QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
                 const CanvasStyle &style);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    QRect canvasRect() const { return QRect(0, 0, m_target.width, m_target.height); }

    // The canvas, sheets and grids as the row-by-row sweep reads them.
    LevelPixels pixels() const;

    void clear(const QRect &clip);
    // Clears all but the cells: every cell is painted over by its floor or cleared by it.
    void clearAroundCells();
    void labels(const QRect &clip);
    // One cell's floor; a kind the sheet lacks leaves the cell as clearing left it.
    void floor(int row, int col, const QRect &clip);
    // The walls at one edge position: the horizontal wall on edge row of column col, then
    // the vertical wall on edge col of row row.
    void walls(int row, int col, const QRect &clip);
    // The horizontal wall on edge row of column col (col < cols()).
    void horizontalWall(int row, int col, const QRect &clip);
    // The vertical wall on edge col of row row (row < rows()).
    void verticalWall(int row, int col, const QRect &clip);
    // The notes over everything else: every note whose cell meets the clip, or one cell's.
    void notes(const QRect &clip);
    void notesOfRow(int row);
    void note(int row, int col, const QRect &clip);
    bool hasNotes() const { return !m_notes.isEmpty(); }

private:
    void label(int n, int x, int y, const QRect &clip);

    QImage &m_canvas;
    QImage m_floorSheet;
    QImage m_wallSheet;
    TargetPixels m_target;
    SourcePixels m_floorPixels;
    SourcePixels m_wallPixels;
    const FloorLevel &m_floors;
    const VWallLevel &m_vWalls;
    const HWallLevel &m_hWalls;
    const LevelNotes &m_notes;
    const CanvasStyle &m_style;
    const LabelGlyphs *m_glyphs = nullptr;
    int m_rows = 0;
    int m_cols = 0;
};

} // namespace tess
