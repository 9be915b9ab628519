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
    const quint8 *active; // per tile row: which of its four vectors change the canvas
    int shift;            // tile row = canvas band row + shift
};

// Per kind and tile row, a bit for each 4-pixel vector that can change the canvas. Where the
// mask holds no colour bit and the image is white, OR then AND leaves every canvas pixel as
// it was (canvas pixels are opaque), so skipping that vector gives the same picture. A wall
// is a bar across its tile, so most vectors of a tile are such holes.
using RowActivity = std::array<std::array<quint8, 16>, 256>;

RowActivity activity(const SourcePixels &sheet, int imageY, int maskY, const std::array<bool, 256> &has)
{
    RowActivity active{};
    for (int k = 0; k < 256; ++k) {
        if (!has[k])
            continue;
        for (int t = 0; t < Tile; ++t) {
            const auto *image = reinterpret_cast<const quint32 *>(sheet.bits + (imageY + t) * sheet.stride) + k * Tile;
            const auto *mask = reinterpret_cast<const quint32 *>(sheet.bits + (maskY + t) * sheet.stride) + k * Tile;
            quint8 bits = 0;
            for (int i = 0; i < Tile; ++i)
                if ((mask[i] & 0x00FFFFFFu) != 0 || (image[i] | 0xFF000000u) != 0xFFFFFFFFu)
                    bits |= quint8(1u << (i / 4));
            active[k][t] = bits;
        }
    }
    return active;
}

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
        , m_vActive(activity(level.wallSheet, VImageY, VMaskY, m_vTiles))
        , m_hActive(activity(level.wallSheet, HImageY, HMaskY, m_hTiles))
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
            pieces.push_back({MarginPx + c * Tile - Half, offset(k, VMaskY), offset(k, VImageY),
                              m_vActive[k].data(), 0});
    }

    void addHorizontal(std::vector<WallPiece> &pieces, int r, int c, int shift)
    {
        const int k = (*m.hWalls)[r][c];
        if (k > 0 && m_hTiles[k])
            pieces.push_back({MarginPx + c * Tile, offset(k, HMaskY + shift),
                              offset(k, HImageY + shift), m_hActive[k].data(), shift});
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
            const unsigned active = piece.active[ty + piece.shift];
            if (!active)
                continue;
            const uchar *sheet = m.wallSheet.bits + tileRow;
            const quint32 *mask = reinterpret_cast<const quint32 *>(sheet + piece.mask);
            const quint32 *image = reinterpret_cast<const quint32 *>(sheet + piece.image);
            quint32 *d = line + piece.x;
            for (int v = 0; v < Tile / 4; ++v) {
                if (!(active & (1u << v)))
                    continue;
                const int i = 4 * v;
                storePixels(d + i,
                            (loadPixels(d + i) | loadPixels(mask + i)) & loadPixels(image + i));
            }
        }
    }

    const LevelPixels &m;
    const std::array<bool, 256> m_floorTiles;
    const std::array<bool, 256> m_vTiles;
    const std::array<bool, 256> m_hTiles;
    const RowActivity m_vActive;
    const RowActivity m_hActive;
    std::vector<FloorPiece> m_floorPieces;
    std::vector<WallPiece> m_upper;
    std::vector<WallPiece> m_lower;
};

} // namespace

bool sweepLevel(const LevelPixels &level, const std::function<void(int row)> &rowDone)
{
    if (!level.canvas.bits || level.canvas.width < 2 * MarginPx + level.cols * Tile
        || level.canvas.height < 2 * MarginPx + level.rows * Tile)
        return false;
    Sweep sweep(level);
    for (int cr = -1; cr <= level.rows; ++cr) {
        sweep.band(cr);
        // Band cr ends with the last rows of cell row cr; the next band starts below them.
        if (rowDone && cr >= 0 && cr < level.rows)
            rowDone(cr);
    }
    return true;
}

} // namespace tess
