/*
 * Draws the levels next to the shown one as translucent lines and keeps the picture until its
 * inputs change. GhostPicture::update works out which neighbours exist and compares their grids
 * with those held in Shown. Only on a difference does it call paintGhosts, which sizes and clears
 * the picture and has paintGhostLevel paint each neighbour, outline first and walls over it. The
 * test for which neighbours exist is written in both update and paintGhosts, and the two have to
 * agree.
 */
#include "display/ghostlevel.h"

#include "core/constants.h"

#include <algorithm>

namespace tess {

namespace {

constexpr int WallThickness = 3;   // a wall: a band across its edge
constexpr int OutlineThickness = 1; // a floor outline: a thin line inside the edge

int cellX(int col) { return MarginPx + col * CellPx; }
int cellY(int row) { return MarginPx + row * CellPx; }

// The picture's pixels, taken once: scanLine() would check for sharing on every row.
struct Pixels {
    QRgb *bits;
    qsizetype stride; // pixels per row
    QRect bounds;

    // bits() detaches a shared image first, so writes do not reach its other copies. The pointer
    // holds only while the image keeps that buffer.
    explicit Pixels(QImage &image)
        : bits(reinterpret_cast<QRgb *>(image.bits())), stride(image.bytesPerLine() / 4), bounds(image.rect())
    {
    }
};

// Fills a rectangle of the premultiplied picture, clipped to it.
void fill(Pixels &ghost, QRect rect, QRgb premultiplied)
{
    // A rectangle wholly outside becomes empty, with its bottom above its top, so the loop does
    // not run.
    rect &= ghost.bounds;
    const int width = rect.width();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        QRgb *line = ghost.bits + y * ghost.stride + rect.left();
        for (int x = 0; x < width; ++x)
            line[x] = premultiplied;
    }
}

QRect horizontalEdge(int row, int col, int thickness)
{
    // Thickness 3 gives 3 / 2 = 1, one pixel either side of the grid line; thickness 1 gives 0,
    // the line itself. The extra pixel of length takes in the next grid line, so strips meet at
    // corners.
    return QRect(cellX(col), cellY(row) - thickness / 2, CellPx + 1, thickness);
}

QRect verticalEdge(int row, int col, int thickness)
{
    return QRect(cellX(col) - thickness / 2, cellY(row), thickness, CellPx + 1);
}

// Cells beyond the map count as empty, which closes the outline at the map's border. The range
// tests must come before the indexing, since paintOutline asks for row -1 and column -1.
bool floorAt(const MapSlot &map, int level, int row, int col)
{
    const MapData &d = map.data;
    return row >= 0 && col >= 0 && row < d.Tate && col < d.Yoko && map.levels[level].floorGrid[row][col] != 0;
}

// An edge is drawn only where a floor cell meets an empty one. Since fill overwrites rather than
// blends, corners painted twice keep the same tint.
void paintOutline(Pixels &ghost, const MapSlot &map, int level, QRgb colour)
{
    const MapData &d = map.data;
    for (int r = 0; r < d.Tate; ++r) {
        for (int c = 0; c < d.Yoko; ++c) {
            if (!floorAt(map, level, r, c))
                continue;
            if (!floorAt(map, level, r - 1, c))
                fill(ghost, horizontalEdge(r, c, OutlineThickness), colour);
            if (!floorAt(map, level, r + 1, c))
                fill(ghost, horizontalEdge(r + 1, c, OutlineThickness), colour);
            if (!floorAt(map, level, r, c - 1))
                fill(ghost, verticalEdge(r, c, OutlineThickness), colour);
            if (!floorAt(map, level, r, c + 1))
                fill(ghost, verticalEdge(r, c + 1, OutlineThickness), colour);
        }
    }
}

void paintWalls(Pixels &ghost, const MapSlot &map, int level, QRgb colour)
{
    const MapData &d = map.data;
    // Horizontal walls in runs along their row: one band per run.
    for (int r = 0; r <= d.Tate; ++r) {
        const auto &walls = map.levels[level].hWallGrid[r];
        for (int c = 0; c < d.Yoko;) {
            if (walls[c] == 0) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < d.Yoko && walls[c] != 0)
                ++c;
            QRect band = horizontalEdge(r, first, WallThickness);
            band.setRight(cellX(c));
            fill(ghost, band, colour);
        }
    }
    // Vertical walls a cell row at a time: each pixel row of it crosses every wall of the row.
    const QRect all = ghost.bounds;
    for (int r = 0; r < d.Tate; ++r) {
        const auto &walls = map.levels[level].vWallGrid[r];
        const int top = std::max(cellY(r), all.top());
        // The last row is the grid line below the cell, so walls of adjoining rows join without a
        // gap.
        const int bottom = std::min(cellY(r) + CellPx, all.bottom());
        for (int y = top; y <= bottom; ++y) {
            QRgb *line = ghost.bits + y * ghost.stride;
            for (int c = 0; c <= d.Yoko; ++c) {
                if (walls[c] == 0)
                    continue;
                const int left = std::max(cellX(c) - WallThickness / 2, all.left());
                // Inclusive: for a grid line at x = 50 the band is 49 to 50 - 1 + 3 - 1 = 51.
                const int right = std::min(cellX(c) - WallThickness / 2 + WallThickness - 1, all.right());
                for (int x = left; x <= right; ++x)
                    line[x] = colour;
            }
        }
    }
}

} // namespace

// The picture must already be 32-bit premultiplied, because colours are written into it as they
// are.
void paintGhostLevel(QImage &ghost, const MapSlot &map, int level, QRgb tint)
{
    if (level < 0 || level > MaxLevelIndex)
        return;
    const QRgb colour = qPremultiply(tint);
    // The outline is fainter than the walls: an alpha of 140 becomes 105.
    const QRgb outline = qPremultiply(qRgba(qRed(tint), qGreen(tint), qBlue(tint), qAlpha(tint) * 3 / 4));
    Pixels pixels(ghost);
    paintOutline(pixels, map, level, outline);
    paintWalls(pixels, map, level, colour);
}

void paintGhosts(QImage &ghost, const MapSlot &map, GhostChoice choice)
{
    const MapData &d = map.data;
    const int shown = d.NowFloor;
    // With NowFloor 3 and MaxFloor 3, level 2 can be painted below and nothing above.
    const bool below = choice.below && shown >= 1 && shown - 1 <= d.MaxFloor;
    const bool above = choice.above && shown + 1 <= d.MaxFloor;
    if (!below && !above) {
        ghost = QImage();
        return;
    }
    const QSize size(2 * MarginPx + d.Yoko * CellPx, 2 * MarginPx + d.Tate * CellPx);
    if (ghost.size() != size || ghost.format() != QImage::Format_ARGB32_Premultiplied)
        ghost = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // A picture of the right size is reused and still holds the previous ghosts.
    ghost.fill(Qt::transparent);
    if (below)
        paintGhostLevel(ghost, map, shown - 1, GhostBelowTint);
    // Painted last, so the level above replaces the tint of the level below where their lines
    // coincide.
    if (above)
        paintGhostLevel(ghost, map, shown + 1, GhostAboveTint);
}

// The adjacent levels' grids as they were drawn, and what else decides the picture.
struct GhostPicture::Shown {
    GhostChoice choice;
    int rows = 0;
    int cols = 0;
    int below = -1; // the levels drawn, -1 for none
    int above = -1;
    FloorLevel floors[2];
    VWallLevel vWalls[2];
    HWallLevel hWalls[2];

    void take(const MapSlot &map, int index, int level)
    {
        if (level < 0)
            return;
        floors[index] = map.levels[level].floorGrid;
        vWalls[index] = map.levels[level].vWallGrid;
        hWalls[index] = map.levels[level].hWallGrid;
    }
    // Index 0 is the level below, 1 the level above. A level of -1 matches whatever is stored,
    // because take leaves old grids in place for it.
    bool same(const MapSlot &map, int index, int level) const
    {
        return level < 0
            || (floors[index] == map.levels[level].floorGrid && vWalls[index] == map.levels[level].vWallGrid
                && hWalls[index] == map.levels[level].hWallGrid);
    }
};

// Defined here, where Shown is complete, as the unique_ptr needs that to delete it.
GhostPicture::GhostPicture() = default;
GhostPicture::~GhostPicture() = default;

bool GhostPicture::update(const MapSlot &map, GhostChoice choice)
{
    const MapData &d = map.data;
    const int below = choice.below && d.NowFloor >= 1 && d.NowFloor - 1 <= d.MaxFloor ? d.NowFloor - 1 : -1;
    const int above = choice.above && d.NowFloor + 1 <= d.MaxFloor ? d.NowFloor + 1 : -1;
    if (below < 0 && above < 0) {
        // True just once when the ghosts vanish, so the caller can redraw; the next call finds a
        // null picture and returns false.
        const bool had = !m_picture.isNull();
        clear();
        return had;
    }
    if (m_shown && m_shown->choice == choice && m_shown->rows == d.Tate && m_shown->cols == d.Yoko
        && m_shown->below == below && m_shown->above == above && m_shown->same(map, 0, below)
        && m_shown->same(map, 1, above))
        return false;
    if (!m_shown)
        m_shown = std::make_unique<Shown>();
    m_shown->choice = choice;
    m_shown->rows = d.Tate;
    m_shown->cols = d.Yoko;
    m_shown->below = below;
    m_shown->above = above;
    m_shown->take(map, 0, below);
    m_shown->take(map, 1, above);
    paintGhosts(m_picture, map, choice);
    return true;
}

void GhostPicture::clear()
{
    // Both go together: a remaining m_shown would make update take the null picture for a current
    // one.
    m_picture = QImage();
    m_shown.reset();
}

} // namespace tess
