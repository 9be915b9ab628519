#include "display/redrawrecord.h"

#include <QHash>

namespace tess {

namespace {

// The three grids of one level, whole: a hash of 30 KB costs microseconds, a redraw
// milliseconds.
size_t levelHash(const MapSlot &map, int level)
{
    const int at = level >= 0 && level < LevelCapacity ? level : 0; // as the redraw takes it
    size_t seed = qHashBits(map.levels[at].floorGrid.data(), sizeof map.levels[at].floorGrid);
    seed = qHashBits(map.levels[at].vWallGrid.data(), sizeof map.levels[at].vWallGrid, seed);
    return qHashBits(map.levels[at].hWallGrid.data(), sizeof map.levels[at].hWallGrid, seed);
}

// What of a level's notes shows: the cells that have one and their markers (a note's text
// never changes a pixel).
size_t notesHash(const MapSlot &map, int level)
{
    const int at = level >= 0 && level < LevelCapacity ? level : 0;
    size_t seed = 0;
    const LevelNotes &notes = map.levels[at].notes;
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        seed = qHashMulti(seed, it.key(), it.value().marker);
    return seed;
}

} // namespace

FullRedrawRecord::Inputs FullRedrawRecord::inputs(const QImage &canvas, const TileSheets &sheets,
                                                  const MapSlot &map, int level,
                                                  const CanvasStyle &style)
{
    return {canvas.cacheKey(), sheets.floor.cacheKey(), sheets.wall.cacheKey(), &map, level,
            map.data, levelHash(map, level), notesHash(map, level), style.background, style.text, style.font};
}

bool FullRedrawRecord::wouldRepeat(const QImage &canvas, const TileSheets &sheets, const MapSlot &map,
                                   int level, const CanvasStyle &style) const
{
    return m_valid && !canvas.isNull() && inputs(canvas, sheets, map, level, style) == m_last;
}

void FullRedrawRecord::drawn(const QImage &canvas, const TileSheets &sheets, const MapSlot &map, int level,
                             const CanvasStyle &style)
{
    m_last = inputs(canvas, sheets, map, level, style);
    m_valid = true;
}

} // namespace tess
