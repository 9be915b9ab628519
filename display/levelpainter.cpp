/*
 * Paints one level of a map into an RGB32 canvas: floor tiles, walls, row and column labels, and
 * notes, each limited to a clip rectangle. The constructor fixes the formats and takes raw pixel
 * views of canvas and sheets once, and the drawing methods work through those views. Floor tiles
 * overwrite their whole cell while walls straddle cell edges, so floors have to be drawn before
 * the walls and notes that lie over them.
 */
#include "display/levelpainter.h"

#include "display/blit.h"
#include "display/labelglyphs.h"
#include "display/notemarks.h"
#include "display/printat.h"

#include <algorithm>

namespace tess {

namespace {

constexpr int HalfCell = CellPx / 2;

// Sheet rows of a wall kind's tiles.
constexpr int VImageY = 0;
constexpr int HImageY = 16;
// Each mask lies 32 pixels below its image, so one sx serves both.
constexpr int VMaskY = 32;
constexpr int HMaskY = 48;

QImage asRgb32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

// A level number outside the store falls back to level 0 rather than reading past it.
int levelIndex(int level) { return level >= 0 && level < LevelCapacity ? level : 0; }

int cellX(int col) { return MarginPx + col * CellPx; }
int cellY(int row) { return MarginPx + row * CellPx; }

} // namespace

LevelPainter::LevelPainter(QImage &canvas, const TileSheets &sheets, const MapSlot &map,
                           int level, const CanvasStyle &style)
    : m_canvas(canvas)
    , m_floorSheet(asRgb32(sheets.floor))
    , m_wallSheet(asRgb32(sheets.wall))
    , m_floors(map.levels[levelIndex(level)].floorGrid)
    , m_vWalls(map.levels[levelIndex(level)].vWallGrid)
    , m_hWalls(map.levels[levelIndex(level)].hWallGrid)
    , m_notes(map.levels[levelIndex(level)].notes)
    , m_style(style)
    // A damaged record never makes the loops leave the grids; files may carry 101 cells.
    , m_rows(std::min<int>(map.data.Tate, RowCapacity))
    , m_cols(std::min<int>(map.data.Yoko, ColCapacity))
{
    // Must come before targetPixels: converting replaces the buffer that m_target points into.
    if (!m_canvas.isNull() && m_canvas.format() != QImage::Format_RGB32)
        m_canvas = m_canvas.convertToFormat(QImage::Format_RGB32);
    m_target = targetPixels(m_canvas);
    m_floorPixels = sourcePixels(m_floorSheet);
    m_wallPixels = sourcePixels(m_wallSheet);
    // Rendering happens here if nobody has looked at the glyphs yet. Glyphs of another font are
    // not taken, as their pixels would differ from text drawn in style.font.
    if (const LabelGlyphs *glyphs = style.glyphs.get(); glyphs && glyphs->font() == style.font)
        m_glyphs = glyphs;
}

// Hands out pointers rather than copies, so the result is usable only while the canvas, sheets and
// grids behind it stay in place.
LevelPixels LevelPainter::pixels() const
{
    return {m_target, m_floorPixels, m_wallPixels, &m_floors, &m_vWalls, &m_hWalls,
            m_rows,   m_cols,        m_style.background};
}

void LevelPainter::clear(const QRect &clip) { fillBlock(m_target, clip, m_style.background); }

// Four bands that do not overlap: top and bottom take the full width, left and right only the rows
// between. Labels and the outer halves of border walls lie in them and need drawing again
// afterwards.
void LevelPainter::clearAroundCells()
{
    const QRect all = canvasRect();
    const int cellsRight = cellX(m_cols);
    const int cellsBottom = cellY(m_rows);
    clear(QRect(QPoint(0, 0), QPoint(all.right(), MarginPx - 1)));
    clear(QRect(QPoint(0, cellsBottom), all.bottomRight()));
    clear(QRect(QPoint(0, MarginPx), QPoint(MarginPx - 1, cellsBottom - 1)));
    clear(QRect(QPoint(cellsRight, MarginPx), QPoint(all.right(), cellsBottom - 1)));
}

void LevelPainter::label(int n, int x, int y, const QRect &clip)
{
    // Only "00".."99" are prepared; the hundredth row or column of a map from a file is drawn
    // as text.
    if (m_glyphs && n < LabelGlyphs::LabelCount)
        m_glyphs->apply(m_target, n, x, y, m_style.text, clip);
    else
        PrintAt(m_canvas, x, y, labelText(n), m_style.font, m_style.text, clip);
}

void LevelPainter::labels(const QRect &clip)
{
    if (!m_glyphs) {
        // The painter clips each label itself.
        for (int c = 0; c < m_cols; ++c)
            label(c, cellX(c) + 3, 3, clip);
        for (int r = 0; r < m_rows; ++r)
            label(r, 3, cellY(r) + 3, clip);
        return;
    }
    // Only the labels whose pixels can meet the clip: a stroke inside the map meets none.
    const QRect reach = m_glyphs->unitedBounds();
    // Solves cellX(c) + 3 + reachEnd >= from for c. Division truncates toward zero, so one label
    // of slack is added at each end; surplus labels are clipped away. If CellPx and MarginPx were
    // both 16, from = 100 and reachEnd = 11 would give 70 / 16 = 4, so the loop would start at 3,
    // though 5 is the first label to reach the clip.
    const auto first = [](int from, int reachEnd) {
        return std::max(0, (from - reachEnd - 3 - MarginPx) / CellPx - 1);
    };
    const auto last = [](int to, int reachStart, int count) {
        return std::min(count - 1, (to - reachStart - 3 - MarginPx) / CellPx + 1);
    };
    // Column labels share one band near the top; a clip that misses its height skips them all.
    if (clip.top() <= 3 + reach.bottom() && clip.bottom() >= 3 + reach.top()) {
        const int end = last(clip.right(), reach.left(), m_cols);
        for (int c = first(clip.left(), reach.right()); c <= end; ++c)
            label(c, cellX(c) + 3, 3, clip);
    }
    if (clip.left() <= 3 + reach.right() && clip.right() >= 3 + reach.left()) {
        const int end = last(clip.bottom(), reach.top(), m_rows);
        for (int r = first(clip.top(), reach.bottom()); r <= end; ++r)
            label(r, 3, cellY(r) + 3, clip);
    }
}

void LevelPainter::floor(int row, int col, const QRect &clip)
{
    const int sx = m_floors[row][col] * CellPx;
    // A tile number past the sheet's end shows the background. Number 0 is a tile like the others
    // here, whereas for walls it means none.
    if (blockInside(m_floorPixels, sx, 0, CellPx, CellPx))
        copyBlock(m_target, cellX(col), cellY(row), m_floorPixels, sx, 0, CellPx, CellPx, clip);
    else
        clear(QRect(cellX(col), cellY(row), CellPx, CellPx) & clip);
}

// Accepts row m_rows and column m_cols, the map's far edges: the last column line has only
// vertical walls and the last row line only horizontal ones.
void LevelPainter::walls(int row, int col, const QRect &clip)
{
    if (col < m_cols)
        horizontalWall(row, col, clip);
    if (row < m_rows)
        verticalWall(row, col, clip);
}

void LevelPainter::horizontalWall(int row, int col, const QRect &clip)
{
    const int k = m_hWalls[row][col];
    const int sx = k * CellPx;
    // A stroke's repaint asks for many walls that lie wholly outside its clip.
    if (!clip.intersects(QRect(cellX(col), cellY(row) - HalfCell, CellPx, CellPx)))
        return;
    // The tile is centred on the edge, half in each adjoining cell. A white mask pixel gives the
    // image: (0x20 | 0xFF) & 0x80 = 0x80. A black one under white image keeps the floor: (0x20 |
    // 0x00) & 0xFF = 0x20. If either tile is missing from the sheet, nothing is drawn.
    if (k > 0 && blockInside(m_wallPixels, sx, HImageY, CellPx, CellPx)
        && blockInside(m_wallPixels, sx, HMaskY, CellPx, CellPx))
        orAndBlock(m_target, cellX(col), cellY(row) - HalfCell, m_wallPixels, sx, HMaskY,
                   HImageY, CellPx, CellPx, clip);
}

void LevelPainter::verticalWall(int row, int col, const QRect &clip)
{
    const int k = m_vWalls[row][col];
    const int sx = k * CellPx;
    if (!clip.intersects(QRect(cellX(col) - HalfCell, cellY(row), CellPx, CellPx)))
        return;
    // As for horizontal walls, but shifted half a cell left instead of up.
    if (k > 0 && blockInside(m_wallPixels, sx, VImageY, CellPx, CellPx)
        && blockInside(m_wallPixels, sx, VMaskY, CellPx, CellPx))
        orAndBlock(m_target, cellX(col) - HalfCell, cellY(row), m_wallPixels, sx, VMaskY,
                   VImageY, CellPx, CellPx, clip);
}

void LevelPainter::notes(const QRect &clip) { paintNotes(m_target, m_notes, m_rows, m_cols, clip); }

void LevelPainter::notesOfRow(int row)
{
    // The clip spans the canvas width but just one cell's height, so neighbouring rows stay
    // untouched.
    notes(QRect(0, cellY(row), m_target.width, CellPx));
}

void LevelPainter::note(int row, int col, const QRect &clip)
{
    // The note functions take column before row, the reverse of this method. A cell without a note
    // draws nothing.
    if (const CellNote *found = noteAt(m_notes, col, row))
        paintNote(m_target, *found, col, row, clip);
}

} // namespace tess
