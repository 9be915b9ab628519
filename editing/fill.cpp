#include "editing/fill.h"

#include "core/gridentry.h"
#include "core/strokestep.h"

#include <algorithm>

namespace tess {

namespace {

quint16 cellKey(int row, int col) { return quint16((row << 7) | col); }

// An entry set to value when it holds another code.
void change(std::vector<quint32> &out, const MapSlot &slot, int level, quint16 place, quint8 value)
{
    const quint8 before = entryAt(slot, level, place);
    if (before != value)
        out.push_back(StrokeStep::pack(place, before, value));
}

// The edge between a cell and its neighbour one step (dr, dc) away, as an entry place.
quint16 edgeToward(int row, int col, int dr, int dc)
{
    if (dc != 0)
        return entryPlace(GridKind::VWall, row, dc > 0 ? col + 1 : col);
    return entryPlace(GridKind::HWall, dr > 0 ? row + 1 : row, col);
}

constexpr int Steps[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

// Walks the connected area of (col, row) row run by row run: visit(row, first, last) is told
// each run of its cells between two columns, every cell of the area in exactly one run. A
// whole open level is a hundred runs rather than ten thousand cells, each run read along its
// row, as the grids lie in memory.
template <typename Visit>
void forEachRun(const MapSlot &slot, int level, int col, int row, Visit visit)
{
    const int rows = slot.data.Tate;
    const int cols = slot.data.Yoko;
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        return;
    const auto &floors = slot.levels[level].floorGrid;
    const auto &vWalls = slot.levels[level].vWallGrid;
    const auto &hWalls = slot.levels[level].hWallGrid;
    const quint8 kind = floors[row][col];
    std::vector<quint8> seen(size_t(128 * 128), 0);
    // A cell of each run of the next row that a run reaches through open edges; the run
    // around it is found when it is taken.
    std::vector<quint16> seeds{cellKey(row, col)};
    const auto seedRow = [&](int r, const auto &edges, int first, int last) {
        bool inRun = false;
        for (int c = first; c <= last; ++c) {
            const bool open = edges[c] == 0 && floors[r][c] == kind && !seen[cellKey(r, c)];
            if (open && !(inRun && vWalls[r][c] == 0))
                seeds.push_back(cellKey(r, c));
            inRun = open;
        }
    };
    while (!seeds.empty()) {
        const quint16 key = seeds.back();
        seeds.pop_back();
        if (seen[key])
            continue; // reached again from another run
        const int r = key >> 7;
        int first = key & 0x7F;
        int last = first;
        while (first > 0 && vWalls[r][first] == 0 && floors[r][first - 1] == kind)
            --first;
        while (last + 1 < cols && vWalls[r][last + 1] == 0 && floors[r][last + 1] == kind)
            ++last;
        std::fill(seen.begin() + cellKey(r, first), seen.begin() + cellKey(r, last) + 1, quint8(1));
        visit(r, first, last);
        if (r > 0)
            seedRow(r - 1, hWalls[r], first, last);
        if (r + 1 < rows)
            seedRow(r + 1, hWalls[r + 1], first, last);
    }
}

} // namespace

std::vector<quint16> connectedArea(const MapSlot &slot, int level, int col, int row)
{
    std::vector<quint16> area;
    area.reserve(size_t(slot.data.Tate) * slot.data.Yoko);
    forEachRun(slot, level, col, row, [&area](int r, int first, int last) {
        for (int c = first; c <= last; ++c)
            area.push_back(cellKey(r, c));
    });
    return area;
}

std::vector<quint32> floorFillEntries(const MapSlot &slot, int level, int col, int row, quint8 floor)
{
    std::vector<quint32> out;
    if (row < 0 || row >= slot.data.Tate || col < 0 || col >= slot.data.Yoko)
        return out;
    // Every cell of the area holds the kind of the cell filled from.
    const quint8 kind = slot.levels[level].floorGrid[row][col];
    if (kind == floor)
        return out;
    out.reserve(size_t(slot.data.Tate) * slot.data.Yoko);
    forEachRun(slot, level, col, row, [&](int r, int first, int last) {
        const size_t at = out.size();
        out.resize(at + size_t(last - first + 1));
        for (int c = first; c <= last; ++c)
            out[at + size_t(c - first)] = StrokeStep::pack(entryPlace(GridKind::Floor, r, c), kind, floor);
    });
    return out;
}

std::vector<quint32> wallFillEntries(const MapSlot &slot, int level, int col, int row, quint8 wall)
{
    const std::vector<quint16> area = connectedArea(slot, level, col, row);
    std::vector<bool> inside(size_t(128 * 128), false);
    for (quint16 cell : area)
        inside[cell] = true;
    std::vector<quint32> out;
    for (quint16 cell : area) {
        const int r = cell >> 7;
        const int c = cell & 0x7F;
        for (const auto &step : Steps) {
            const int nr = r + step[0];
            const int nc = c + step[1];
            const bool beyond = nr < 0 || nr >= slot.data.Tate || nc < 0 || nc >= slot.data.Yoko;
            if (!beyond && inside[cellKey(nr, nc)])
                continue;
            const quint16 place = edgeToward(r, c, step[0], step[1]);
            if (entryAt(slot, level, place) == 0)
                change(out, slot, level, place, wall);
        }
    }
    return out;
}

std::vector<quint32> roomFloorEntries(const MapSlot &slot, int level, const CellRect &rect, quint8 floor)
{
    const CellRect r = clipTo(rect, slot.data.Tate, slot.data.Yoko);
    std::vector<quint32> out;
    for (int i = 0; i < r.rows; ++i)
        for (int j = 0; j < r.cols; ++j)
            change(out, slot, level, entryPlace(GridKind::Floor, r.row + i, r.col + j), floor);
    return out;
}

std::vector<quint32> roomWallEntries(const MapSlot &slot, int level, const CellRect &rect, quint8 wall)
{
    const CellRect r = clipTo(rect, slot.data.Tate, slot.data.Yoko);
    std::vector<quint32> out;
    for (int j = 0; j < r.cols; ++j) {
        change(out, slot, level, entryPlace(GridKind::HWall, r.row, r.col + j), wall);
        change(out, slot, level, entryPlace(GridKind::HWall, r.row + r.rows, r.col + j), wall);
    }
    for (int i = 0; i < r.rows; ++i) {
        change(out, slot, level, entryPlace(GridKind::VWall, r.row + i, r.col), wall);
        change(out, slot, level, entryPlace(GridKind::VWall, r.row + i, r.col + r.cols), wall);
    }
    return out;
}

} // namespace tess
