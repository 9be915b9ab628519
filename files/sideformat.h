#pragma once

#include "core/mapstore.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace tess {

// What the first half of reading a side file gave, taken into the slot once its map is read.
class SideParse {
public:
    virtual ~SideParse() = default;
    // Into the slot whose map has just been read: what the file holds that fits the map. Gives
    // what the user is told of what was refused or left out; empty when everything was taken.
    virtual QString takeInto(MapSlot &slot) = 0;
};

// One kind of datum the editor keeps beside a map file, in NAME.map + suffix(): how a slot's
// share of it becomes a file and a file becomes the slot's share. The map file's bytes never
// depend on it. Every kind is listed once, in sidefiles.cpp.
class SideFormat {
public:
    virtual ~SideFormat() = default;
    // What follows the map file's name: ".notes" for NAME.map.notes.
    virtual QString suffix() const = 0;
    // The file a save writes for the slot; none when the slot holds nothing of this kind (a
    // file left from before then goes).
    virtual std::optional<QByteArray> bytesOf(const MapSlot &slot) const = 0;
    // The slot holds nothing of this kind, as a map read without the file has.
    virtual void clear(MapSlot &slot) const = 0;
    // The first half of a read, which needs no map and may run while the map file is read:
    // the file at path checked and parsed, a refusal kept for takeInto. Null when nothing lies
    // there.
    virtual std::unique_ptr<SideParse> parseAt(const QString &path) const = 0;
};

} // namespace tess
