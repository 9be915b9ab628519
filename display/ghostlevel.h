#pragma once

#include "core/mapstore.h"

#include <QImage>
#include <memory>

namespace tess {

// The adjacent levels shown faintly over the shown one: the walls of a level, and the
// outline of its floors that are not empty, painted in one translucent tint into a
// transparent picture laid over the canvas on screen (never into the canvas itself). The
// picture has the canvas's 100 % pixel geometry.

// The tints: a cool blue for the level below, a warm orange for the level above, both far
// from the dark walls and the greys and browns of the shipped sheets.
inline constexpr QRgb GhostBelowTint = 0x8C1E78FF;
inline constexpr QRgb GhostAboveTint = 0x8CFF7814;

// Which adjacent levels are wanted.
struct GhostChoice {
    bool below = false;
    bool above = false;

    bool any() const { return below || above; }
    bool operator==(const GhostChoice &) const = default;
};

// The picture for the shown level of map: the size of the map's canvas, transparent, with
// the level below and the level above painted where chosen and present. A null picture
// when nothing is to be shown.
void paintGhosts(QImage &ghost, const MapSlot &map, GhostChoice choice);

// The faint picture kept between redraws: rebuilt only when what it shows changed (another
// level shown, a choice switched, the map's size, or the grids of an adjacent level), so a
// redraw after an edit of the shown level costs a comparison of the two adjacent levels.
class GhostPicture {
public:
    GhostPicture();
    ~GhostPicture();
    // True when the picture was rebuilt.
    bool update(const MapSlot &map, GhostChoice choice);
    void clear();
    const QImage &picture() const { return m_picture; }

private:
    struct Shown;
    QImage m_picture;
    std::unique_ptr<Shown> m_shown; // what the picture was built from; null when nothing
};

// One level's walls and floor outline in tint, over what ghost holds.
void paintGhostLevel(QImage &ghost, const MapSlot &map, int level, QRgb tint);

} // namespace tess
