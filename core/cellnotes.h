#pragma once

#include "core/constants.h"

#include <QMap>
#include <QString>

namespace tess {

// What a player marks on one cell: a marker of up to two characters shown in the cell, and a
// text of any length shown when the pointer rests on it. A note with no marker is shown as a
// small corner triangle.
struct CellNote {
    QString marker;
    QString text;

    bool operator==(const CellNote &) const = default;
};

// The most characters a marker shows (a character beyond the basic plane counts once).
inline constexpr int NoteMarkerLength = 2;

// One level's notes by cell. The key is row * ColCapacity + col, so the notes of a level come
// row by row, left to right, which is the order they are listed and written in.
using LevelNotes = QMap<quint16, CellNote>;

inline quint16 noteKey(int col, int row) { return quint16(row * ColCapacity + col); }
inline int noteCol(quint16 key) { return key % ColCapacity; }
inline int noteRow(quint16 key) { return key / ColCapacity; }

// The note of a cell of a level's notes; null when it has none.
inline const CellNote *noteAt(const LevelNotes &notes, int col, int row)
{
    const auto it = notes.constFind(noteKey(col, row));
    return it == notes.cend() ? nullptr : &it.value();
}

// Whether a marker is short enough to show (NoteMarkerLength characters at most).
bool isShowableMarker(const QString &marker);

} // namespace tess
