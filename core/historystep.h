#pragma once

#include "core/documentcommands.h"

#include <QtGlobal>

namespace tess {

// One undo step of a map's history. It holds only what it changed and changes the current
// map (the map whose history holds it) through the same store routines the commands use,
// then repaints what it touched.
class HistoryStep {
public:
    virtual ~HistoryStep() = default;

    // The level whose grids the step changed, or -1 for a step that decides on its own what
    // is shown (the settings, a level addition). Undo and redo show that level first.
    virtual int level() const { return -1; }
    virtual void undo(DocumentContext &ctx) = 0;
    virtual void redo(DocumentContext &ctx) = 0;
    // What the step holds on the heap: its own object and every block it owns, each with
    // the heap's header.
    virtual qsizetype bytes() const = 0;

    static constexpr qsizetype BlockBytes = 16;

    // The order of steps over all maps (the byte budget drops the oldest first), kept in the
    // step so that the history's slot for it is one pointer.
    quint32 sequence() const { return m_sequence; }
    void setSequence(quint32 sequence) { m_sequence = sequence; }

private:
    quint32 m_sequence = 0;
};

} // namespace tess
