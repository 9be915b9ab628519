#include "display/levelsweep.h"

#include "display/pixelvector.h"

#include <array>
#include <vector>

namespace tess {

namespace {

constexpr int Tile = CellPx;
constexpr int Half = CellPx / 2;

// Sheet rows of a wall kind's tiles.
constexpr int VImageY = 0;
constexpr int HImageY = 16;
constexpr int VMaskY = 32;
constexpr int HMaskY = 48;

// One 16-pixel piece of a canvas row: where it goes and where its source row 0 lies. A floor
// without a tile has no source and is cleared.
struct FloorPiece {
    int x;
    qsizetype source; // -1: the background
};

// One wall tile's piece of a canvas row: at canvas row ty of the cell row band it reads the
// sheet at these offsets plus ty rows (the offsets already hold the tile's row shift).
struct WallPiece {
    int x;
    qsizetype mask;
    qsizetype image;
};

// A kind has a tile when its blocks lie wholly inside the sheet.
std::array<bool, 256> kindsWithTiles(const SourcePixels &sheet, int firstY, int secondY,
                                     int firstKind)
{
    std::array<bool, 256> has{};
    for (int k = firstKind; k < 256; ++k)
        has[k] = blockInside(sheet, k * Tile, firstY, Tile, Tile)
            && blockInside(sheet, k * Tile, secondY, Tile, Tile);
    return has;
}

class Sweep {
public:
    explicit Sweep(const LevelPixels &level)
        : m(level)
        , m_floorTiles(kindsWithTiles(level.floorSheet, 0, 0, 0))
        , m_vTiles(kindsWithTiles(level.wallSheet, VImageY, VMaskY, 1))
        , m_hTiles(kindsWithTiles(level.wallSheet, HImageY, HMaskY, 1))
    {
    }

    // Cell row band cr covers canvas rows MarginPx + 16 cr + 0..15. Band -1 holds the top
    // border walls' outer halves (its rows 8..15), band rows those of the bottom border
    // (its rows 0..7).
    void band(int cr)
    {
        m_floorPieces.clear();
        m_upper.clear();
        m_lower.clear();
        const bool cells = cr >= 0 && cr < m.rows;
        if (cells)
            for (int c = 0; c < m.cols; ++c)
                addFloor(cr, c);
        // Rows 0..7: the lower halves of edge row cr's horizontal walls, then the vertical
        // walls of the cell row, which are drawn after every horizontal wall of that edge row.
        if (cr >= 0)
            for (int c = 0; c < m.cols; ++c)
                addHorizontal(m_upper, cr, c, Half);
        if (cells)
            for (int c = 0; c <= m.cols; ++c)
                addVertical(m_upper, cr, c);
        // Rows 8..15: the vertical wall of each column, then the upper half of the horizontal
        // wall of edge row cr + 1 beside it, left to right, as the redraw alternates them.
        for (int c = 0; c <= m.cols; ++c) {
            if (cells)
                addVertical(m_lower, cr, c);
            if (c < m.cols && cr + 1 <= m.rows)
                addHorizontal(m_lower, cr + 1, c, -Half);
        }
        const int from = cr < 0 ? Half : 0;
        const int to = cr >= m.rows ? Half : Tile;
        for (int ty = from; ty < to; ++ty)
            row(MarginPx + cr * Tile + ty, ty, ty < Half ? m_upper : m_lower);
    }

private:
    void addFloor(int r, int c)
    {
        const int k = (*m.floors)[r][c];
        m_floorPieces.push_back(
            {MarginPx + c * Tile, m_floorTiles[k] ? qsizetype(k) * Tile * 4 : -1});
    }

    void addVertical(std::vector<WallPiece> &pieces, int r, int c)
    {
        const int k = (*m.vWalls)[r][c];
        if (k > 0 && m_vTiles[k])
            pieces.push_back(
                {MarginPx + c * Tile - Half, offset(k, VMaskY), offset(k, VImageY)});
    }

    void addHorizontal(std::vector<WallPiece> &pieces, int r, int c, int shift)
    {
        const int k = (*m.hWalls)[r][c];
        if (k > 0 && m_hTiles[k])
            pieces.push_back(
                {MarginPx + c * Tile, offset(k, HMaskY + shift), offset(k, HImageY + shift)});
    }

    qsizetype offset(int kind, int y) const
    {
        return y * m.wallSheet.stride + qsizetype(kind) * Tile * 4;
    }

    void row(int y, int ty, const std::vector<WallPiece> &walls)
    {
        quint32 *line = reinterpret_cast<quint32 *>(m.canvas.bits + y * m.canvas.stride);
        const PixelVector background = splatPixel(m.background);
        const uchar *floorRow = m.floorSheet.bits + ty * m.floorSheet.stride;
        for (const FloorPiece &piece : m_floorPieces) {
            quint32 *d = line + piece.x;
            if (piece.source < 0) {
                for (int i = 0; i < Tile; i += 4)
                    storePixels(d + i, background);
                continue;
            }
            const quint32 *s = reinterpret_cast<const quint32 *>(floorRow + piece.source);
            for (int i = 0; i < Tile; i += 4)
                storePixels(d + i, loadPixels(s + i));
        }
        const qsizetype tileRow = ty * m.wallSheet.stride;
        for (const WallPiece &piece : walls) {
            const uchar *sheet = m.wallSheet.bits + tileRow;
            const quint32 *mask = reinterpret_cast<const quint32 *>(sheet + piece.mask);
            const quint32 *image = reinterpret_cast<const quint32 *>(sheet + piece.image);
            quint32 *d = line + piece.x;
            for (int i = 0; i < Tile; i += 4)
                storePixels(d + i,
                            (loadPixels(d + i) | loadPixels(mask + i)) & loadPixels(image + i));
        }
    }

    const LevelPixels &m;
    const std::array<bool, 256> m_floorTiles;
    const std::array<bool, 256> m_vTiles;
    const std::array<bool, 256> m_hTiles;
    std::vector<FloorPiece> m_floorPieces;
    std::vector<WallPiece> m_upper;
    std::vector<WallPiece> m_lower;
};

} // namespace

bool sweepLevel(const LevelPixels &level)
{
    if (!level.canvas.bits || level.canvas.width < 2 * MarginPx + level.cols * Tile
        || level.canvas.height < 2 * MarginPx + level.rows * Tile)
        return false;
    Sweep sweep(level);
    for (int cr = -1; cr <= level.rows; ++cr)
        sweep.band(cr);
    return true;
}

} // namespace tess
