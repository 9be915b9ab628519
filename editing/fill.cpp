#include "editing/fill.h"

#include "core/gridentry.h"
#include "core/strokestep.h"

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

} // namespace

std::vector<quint16> connectedArea(const MapSlot &slot, int level, int col, int row)
{
    const int rows = slot.data.Tate;
    const int cols = slot.data.Yoko;
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        return {};
    const auto &floors = slot.floorGrid[level];
    const auto &vWalls = slot.vWallGrid[level];
    const auto &hWalls = slot.hWallGrid[level];
    const quint8 kind = floors[row][col];
    std::vector<quint8> seen(size_t(128 * 128), 0);
    std::vector<quint16> area;
    area.reserve(size_t(rows * cols));
    const auto reach = [&](int r, int c, bool open) {
        if (open && !seen[cellKey(r, c)] && floors[r][c] == kind) {
            seen[cellKey(r, c)] = 1;
            area.push_back(cellKey(r, c));
        }
    };
    reach(row, col, true);
    for (size_t next = 0; next < area.size(); ++next) {
        const int r = area[next] >> 7;
        const int c = area[next] & 0x7F;
        if (c > 0)
            reach(r, c - 1, vWalls[r][c] == 0);
        if (c + 1 < cols)
            reach(r, c + 1, vWalls[r][c + 1] == 0);
        if (r > 0)
            reach(r - 1, c, hWalls[r][c] == 0);
        if (r + 1 < rows)
            reach(r + 1, c, hWalls[r + 1][c] == 0);
    }
    return area;
}

std::vector<quint32> floorFillEntries(const MapSlot &slot, int level, int col, int row, quint8 floor)
{
    const std::vector<quint16> area = connectedArea(slot, level, col, row);
    std::vector<quint32> out;
    out.reserve(area.size());
    for (quint16 cell : area)
        change(out, slot, level, entryPlace(GridKind::Floor, cell >> 7, cell & 0x7F), floor);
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
