#pragma once

#include "core/cellnotes.h"
#include "core/mapstore.h"

#include <optional>

namespace tess {

// What the note dialog's boxes make of a cell's note: the marker cut to the characters a
// cell shows, the text as typed. A marker and text both left empty (the text blank) mean no
// note, so that OK on emptied boxes removes the note rather than leave a bare triangle.
std::optional<CellNote> noteFromInput(const QString &marker, const QString &text);

// The longest start of a typed marker that a cell shows (NoteMarkerLength characters).
QString fittedMarker(const QString &marker);

// The tooltip of the canvas at a pointer position (in twips from the canvas's top-left
// corner, as the canvas reports it): the text of the note of the cell under it on the shown
// level of the current map, as plain text; a very long text is cut with "…" so that the tip
// stays on the screen. Empty over a cell without a note (or one whose text is empty), over
// the label bands and outside the map, and while no map is shown. In the double view the
// canvas shows every cell twice as large.
QString noteTipAt(const MapTable &table, const AppState &app, double xTw, double yTw);

inline constexpr int NoteTipLines = 30;
inline constexpr int NoteTipCharacters = 2000;

} // namespace tess
