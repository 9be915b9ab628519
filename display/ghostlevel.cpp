#include "display/ghostlevel.h"

#include "core/constants.h"

#include <algorithm>

namespace tess {

namespace {

constexpr int WallThickness = 3;   // a wall: a band across its edge
constexpr int OutlineThickness = 1; // a floor outline: a thin line inside the edge

int cellX(int col) { return MarginPx + col * CellPx; }
int cellY(int row) { return MarginPx + row * CellPx; }

// Fills a rectangle of the premultiplied picture, clipped to it.
void fill(QImage &ghost, QRect rect, QRgb premultiplied)
{
    rect &= ghost.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(ghost.scanLine(y));
        std::fill(line + rect.left(), line + rect.right() + 1, premultiplied);
    }
}

QRect horizontalEdge(int row, int col, int thickness)
{
    return QRect(cellX(col), cellY(row) - thickness / 2, CellPx + 1, thickness);
}

QRect verticalEdge(int row, int col, int thickness)
{
    return QRect(cellX(col) - thickness / 2, cellY(row), thickness, CellPx + 1);
}

bool floorAt(const MapSlot &map, int level, int row, int col)
{
    const MapData &d = map.data;
    return row >= 0 && col >= 0 && row < d.Tate && col < d.Yoko && map.floorGrid[level][row][col] != 0;
}

void paintOutline(QImage &ghost, const MapSlot &map, int level, QRgb colour)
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

void paintWalls(QImage &ghost, const MapSlot &map, int level, QRgb colour)
{
    const MapData &d = map.data;
    for (int r = 0; r <= d.Tate; ++r)
        for (int c = 0; c < d.Yoko; ++c)
            if (map.hWallGrid[level][r][c] != 0)
                fill(ghost, horizontalEdge(r, c, WallThickness), colour);
    for (int r = 0; r < d.Tate; ++r)
        for (int c = 0; c <= d.Yoko; ++c)
            if (map.vWallGrid[level][r][c] != 0)
                fill(ghost, verticalEdge(r, c, WallThickness), colour);
}

} // namespace

void paintGhostLevel(QImage &ghost, const MapSlot &map, int level, QRgb tint)
{
    if (level < 0 || level > MaxLevelIndex)
        return;
    const QRgb colour = qPremultiply(tint);
    const QRgb outline = qPremultiply(qRgba(qRed(tint), qGreen(tint), qBlue(tint), qAlpha(tint) * 3 / 4));
    paintOutline(ghost, map, level, outline);
    paintWalls(ghost, map, level, colour);
}

void paintGhosts(QImage &ghost, const MapSlot &map, GhostChoice choice)
{
    const MapData &d = map.data;
    const int shown = d.NowFloor;
    const bool below = choice.below && shown >= 1 && shown - 1 <= d.MaxFloor;
    const bool above = choice.above && shown + 1 <= d.MaxFloor;
    if (!below && !above) {
        ghost = QImage();
        return;
    }
    const QSize size(2 * MarginPx + d.Yoko * CellPx, 2 * MarginPx + d.Tate * CellPx);
    if (ghost.size() != size || ghost.format() != QImage::Format_ARGB32_Premultiplied)
        ghost = QImage(size, QImage::Format_ARGB32_Premultiplied);
    ghost.fill(Qt::transparent);
    if (below)
        paintGhostLevel(ghost, map, shown - 1, GhostBelowTint);
    if (above)
        paintGhostLevel(ghost, map, shown + 1, GhostAboveTint);
}

} // namespace tess
