#pragma once

#include "core/mapstore.h"

#include <QImage>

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

// One level's walls and floor outline in tint, over what ghost holds.
void paintGhostLevel(QImage &ghost, const MapSlot &map, int level, QRgb tint);

} // namespace tess
