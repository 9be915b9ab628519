#include "display/levelpainter.h"

#include "display/blit.h"
#include "display/labelglyphs.h"
#include "display/printat.h"

#include <algorithm>

namespace tess {

namespace {

constexpr int HalfCell = CellPx / 2;

// Sheet rows of a wall kind's tiles.
constexpr int VImageY = 0;
constexpr int HImageY = 16;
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
    , m_floors(map.floorGrid[levelIndex(level)])
    , m_vWalls(map.vWallGrid[levelIndex(level)])
    , m_hWalls(map.hWallGrid[levelIndex(level)])
    , m_style(style)
    // A damaged record never makes the loops leave the grids.
    , m_rows(std::min<int>(map.data.Tate, FixedExtent))
    , m_cols(std::min<int>(map.data.Yoko, FixedExtent))
{
    if (!m_canvas.isNull() && m_canvas.format() != QImage::Format_RGB32)
        m_canvas = m_canvas.convertToFormat(QImage::Format_RGB32);
    if (style.glyphs && style.glyphs->font() == style.font)
        m_glyphs = style.glyphs.get();
}

void LevelPainter::clear(const QRect &clip) { fillBlock(m_canvas, clip, m_style.background); }

void LevelPainter::label(int n, int x, int y, const QRect &clip)
{
    if (m_glyphs)
        m_glyphs->apply(m_canvas, n, x, y, m_style.text, clip);
    else
        PrintAt(m_canvas, x, y, labelText(n), m_style.font, m_style.text, clip);
}

void LevelPainter::labels(const QRect &clip)
{
    // Without glyphs the painter's own clipping decides; with them each label is cut cheaply.
    for (int c = 0; c < m_cols; ++c)
        label(c, cellX(c) + 3, 3, clip);
    for (int r = 0; r < m_rows; ++r)
        label(r, 3, cellY(r) + 3, clip);
}

void LevelPainter::floor(int row, int col, const QRect &clip)
{
    const int sx = m_floors[row][col] * CellPx;
    if (blockInside(m_floorSheet, sx, 0, CellPx, CellPx))
        copyBlock(m_canvas, cellX(col), cellY(row), m_floorSheet, sx, 0, CellPx, CellPx, clip);
}

void LevelPainter::walls(int row, int col, const QRect &clip)
{
    if (col < m_cols) {
        const int k = m_hWalls[row][col];
        const int sx = k * CellPx;
        if (k > 0 && blockInside(m_wallSheet, sx, HImageY, CellPx, CellPx)
            && blockInside(m_wallSheet, sx, HMaskY, CellPx, CellPx))
            orAndBlock(m_canvas, cellX(col), cellY(row) - HalfCell, m_wallSheet, sx, HMaskY,
                       HImageY, CellPx, CellPx, clip);
    }
    if (row < m_rows) {
        const int k = m_vWalls[row][col];
        const int sx = k * CellPx;
        if (k > 0 && blockInside(m_wallSheet, sx, VImageY, CellPx, CellPx)
            && blockInside(m_wallSheet, sx, VMaskY, CellPx, CellPx))
            orAndBlock(m_canvas, cellX(col) - HalfCell, cellY(row), m_wallSheet, sx, VMaskY,
                       VImageY, CellPx, CellPx, clip);
    }
}

} // namespace tess
