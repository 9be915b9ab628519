#pragma once

#include "core/mapstore.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace tess {

// The notes of a map live beside its file, in NAME.map.notes: UTF-8, every line ended by
// CR LF, the first line "TessarelNotes = 1", then one line per note, level by level and
// within a level row by row:
//   LEVEL,COLUMN,ROW,MARKER,TEXT
// the numbers counted from 1 as the user counts levels and cells, the marker and the text
// written as notetext.h writes a field. The map file itself never holds them.
inline constexpr char NotesFileHeader[] = "TessarelNotes = 1";
inline constexpr qint64 NotesFileByteLimit = 16 * 1024 * 1024;

using MapNotes = std::array<LevelNotes, LevelCapacity>;

// What a map's path gets at its end to name its notes file, and NAME.map.notes for NAME.map.
inline QString notesSuffix() { return QStringLiteral(".notes"); }
QString notesPathFor(const QString &mapPath);

// Whether the slot has a note within its map (levels 0..MaxFloor, its rows and columns).
bool hasNotesToWrite(const MapSlot &slot);
// The notes file of the slot's notes within its map; what lies outside it is left out, as
// the map file leaves out the cells outside it.
QByteArray notesFileBytes(const MapSlot &slot);

// What reading a notes file gave. On a refusal nothing is taken (notes stays empty); notes
// outside the map are dropped one by one and the rest are kept. problem is the line the
// message adds below "注記を読み込めませんでした"; empty when everything was taken.
struct NotesFileRead {
    MapNotes notes;
    bool refused = false;
    QString problem;
};
// Any bytes: the notes they hold for a map of map's size and level count.
NotesFileRead readNotesFile(QByteArrayView bytes, const MapData &map);

// The same read in two halves, so that the first can run while the map file itself is still
// being read: the bytes parsed into levels up to the capacities, then fitted to the map once
// its size and level count are known. The two give what readNotesFile gives.
struct NotesReach {
    int cols = 0; // the largest column and row holding a note, counted from 1; 0 for none
    int rows = 0;
};
struct NotesFileParse {
    NotesFileRead read;                        // the notes within the capacities, or the refusal
    std::array<NotesReach, LevelCapacity> reach{}; // how far each level's notes reach
    int dropped = 0;                           // notes dropped so far
    std::optional<std::pair<int, quint16>> twiceOn; // the level and cell a second note on one cell refused
    QByteArray bytes;                          // the file's bytes, while twiceOn may need them
};
NotesFileParse parseNotesFile(QByteArray bytes);
NotesFileRead fitNotesToMap(NotesFileParse parsed, const MapData &map);
// The file at path, when anything lies there: a regular file of NotesFileByteLimit bytes at
// most, else it is refused. Nothing when there is no file.
std::optional<NotesFileRead> readNotesFileAt(const QString &path, const MapData &map);
// The first half of it: the file's checks and parse, which need no map.
std::optional<NotesFileParse> parseNotesFileAt(const QString &path);

} // namespace tess
