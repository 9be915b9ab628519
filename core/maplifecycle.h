#pragma once

#include "core/readfrom.h"

#include <QString>

namespace tess {

// Told what becomes of the maps of the table, so that what belongs to a map beside the store
// (its history, its recovery copy) follows it, and asked before a save replaces a file.
// Slots count from 0.
class MapLifecycle {
public:
    virtual ~MapLifecycle() = default;
    // A new, loaded or restored map has taken this slot and is current.
    virtual void mapOpened(int slot) = 0;
    // The same for a map loaded from a file: the file as it was read, and the map is what its
    // bytes read as (its shown level and memo box aside).
    virtual void mapOpenedFrom(int slot, const ReadFrom &file)
    {
        Q_UNUSED(file);
        mapOpened(slot);
    }
    // The map of this slot was written to its path.
    virtual void mapSaved(int slot) = 0;
    // The map of this slot was closed; the later maps have moved down one slot.
    virtual void mapClosed(int slot) = 0;
    // What a question about losing this map adds as its second line: empty when nothing of
    // the map is unsaved.
    virtual QString unsavedLine(int slot) = 0;
    // A save is about to replace the file at path, or the notes file beside it: false refuses
    // the save, the files stay.
    virtual bool keepPreviousFile(const QString &path) = 0;
    // The save that kept the previous file failed and left the file and its notes in place:
    // the backup it made is not needed, and is not counted among the ones kept.
    virtual void previousFileStays(const QString &path) { Q_UNUSED(path); }
    // Whether the file at path, which a save of this slot's map is about to replace, was
    // changed by another program since the map was read from it or last saved to it.
    virtual bool changedOnDisk(int slot, const QString &path)
    {
        Q_UNUSED(slot);
        Q_UNUSED(path);
        return false;
    }
    // Where a save keeps the record of side files it replaces until the map file is written
    // (saverecord.h); empty for none.
    virtual QString saveRecordFolder() const { return QString(); }
};

} // namespace tess
