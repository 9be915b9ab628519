#pragma once

#include <QString>

namespace tess {

// What went wrong in a read. Readers return it and show nothing; the file commands that
// called them (the editor's load, the converter's conversion) turn it into the user's
// message and show it through their Prompts.
enum class ReadError {
    None,
    CannotOpen,  // missing, unreadable or a directory
    EndOfFile,   // ended before the last needed line or item
    BadNumber,   // a number outside 0..255 (or outside the field's range)
    BadText,     // bytes that are not CP932
    ShortLine,   // a grid row with fewer characters than the map needs
    MissingMemo, // a memo block with no line before "</MEMO>"
    TooLarge,    // a size or level count beyond the grids' capacity
    BadVersion,  // a version-1 file whose version item is not 1
};

// What went wrong in a write. Nothing is written unless the result is None.
enum class WriteError {
    None,
    Unencodable, // a character CP932 cannot hold
    MemoMarker,  // a memo line that would end the memo block early
    CannotWrite, // the file could not be created, written or committed
};

// Where a write met a character CP932 cannot hold, so that the message can name both.
struct TextFault {
    QString character; // the character itself
    QString place;     // where it is, in the user's words ("3階のメモ"); empty when unknown
};

} // namespace tess
