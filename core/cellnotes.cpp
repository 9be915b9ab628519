/*
 * Counts a marker's characters, not its QChars, and stops at the first one too many. An empty
 * marker passes.
 */
#include "core/cellnotes.h"

namespace tess {

bool isShowableMarker(const QString &marker)
{
    int characters = 0;
    for (qsizetype i = 0; i < marker.size(); ++i) {
        // A surrogate pair counts once; a lone half counts as a character.
        if (marker[i].isHighSurrogate() && i + 1 < marker.size() && marker[i + 1].isLowSurrogate())
            ++i;
        if (++characters > NoteMarkerLength)
            return false;
    }
    return true;
}

} // namespace tess
