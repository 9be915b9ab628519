#pragma once

#include "core/cellnotes.h"
#include "core/mapstore.h"

#include <QString>
#include <array>
#include <vector>

namespace tess {

// A text as the find panel compares it: compatibility-normalised (NFKC: half-width kana and
// full-width letters become their usual forms, ｶﾞ becomes ガ) and case-folded (Ａ, A and a
// are one).
QString foldedForSearch(const QString &text);

// One row of the find panel: a note of a cell, or a line of a level's memo.
struct FoundItem {
    enum class Kind : quint8 { Note, MemoLine };
    Kind kind = Kind::Note;
    int level = 0; // 0-based
    int col = -1;  // the note's cell
    int row = -1;
    int line = -1; // the memo line, from 0
    QString marker;
    QString text; // the note's text, or the memo line

    bool operator==(const FoundItem &) const = default;
};

// Finds a text in the notes and memos of a map, over levels 0..MaxFloor: level by level, a
// level's notes row by row and left to right, then its memo lines in order. A note matches
// when its marker or its text holds the text, a memo line when it does; an empty text finds
// nothing, and a note beyond the map's edge (kept while the map was made smaller) is not
// listed. The folded texts are kept between searches, each level's taken again only when
// its notes or memo changed since (the store's copy-on-write tells: the finder holds a copy
// of what it folded, which any edit leaves behind).
class NoteFinder {
public:
    // shownMemo, when given, stands for the memo of the shown level (the memo box's text, not
    // stored back yet).
    std::vector<FoundItem> find(const MapSlot &map, const QString &text, const QString *shownMemo = nullptr);

private:
    struct FoldedNote {
        quint16 key;
        QString marker;
        QString text;
    };
    struct Level {
        LevelNotes notes; // what was folded
        std::vector<FoldedNote> folded;
        QString memo;
        QString foldedMemo;
        std::vector<QString> memoLines;
        std::vector<QString> foldedLines;
    };
    const Level &level(const MapSlot &map, int level, const QString &memo);

    std::array<Level, LevelCapacity> m_levels;
};

// The caption of a found row: the level's number (from 1), then for a note its cell as the
// labels number it, its marker in brackets and its text's first line; for a memo line its
// number (from 1) and the line.
QString foundCaption(const FoundItem &item);

// The memo's lines as the memo box shows them: split at CR LF (or a lone LF or CR).
std::vector<QString> memoLines(const QString &memo);

} // namespace tess
