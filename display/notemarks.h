#pragma once

#include "core/cellnotes.h"
#include "display/blit.h"

#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

namespace tess {

// How a note shows in its cell, over the floor and the walls: the marker's characters in a
// small bold face, black with a one-pixel white rim so that they read on pale and on dark
// tiles alike, centred in the cell; a note without a marker (or whose marker draws no
// pixel, such as a space) shows a small red corner triangle with a white edge at the cell's
// top-right. Every pixel of it lies inside the cell, so the note of a cell is repainted
// whenever the cell is.

// One pixel of a note's picture, relative to the cell's top-left corner.
struct NoteMarkPixel {
    qint8 x = 0;
    qint8 y = 0;
    QRgb colour = 0;

    bool operator==(const NoteMarkPixel &) const = default;
};

inline constexpr QRgb NoteInk = 0xFF000000;
inline constexpr QRgb NoteRim = 0xFFFFFFFF;
inline constexpr QRgb NoteTriangle = 0xFFD01818;

// The characters of a marker that are shown: its first NoteMarkerLength characters (a
// character beyond the basic plane counts once, and is never cut in half).
QString shownMarker(const QString &marker);

// The picture of a note with this marker, drawn afresh (the painting below keeps them).
std::vector<NoteMarkPixel> renderNoteMark(const QString &marker);

// Sets the pixels of the note of cell (col, row) of the canvas, within clip. The pictures are
// drawn once per marker for the whole program and kept (any thread may paint).
void paintNote(const TargetPixels &canvas, const CellNote &note, int col, int row, const QRect &clip);
// Every note of a level on a cell inside rows x cols whose cell meets clip.
void paintNotes(const TargetPixels &canvas, const LevelNotes &notes, int rows, int cols, const QRect &clip);

} // namespace tess
