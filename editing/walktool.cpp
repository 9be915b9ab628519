/*
 * Turns clicks and keys into moves of one walking cursor: a left click places it, a key is looked
 * up as a walk action and carried out from the cursor's place, and the marks report that place and
 * the trail.
 */
#include "editing/walktool.h"

#include "editing/pointer.h"

namespace tess {

ToolOutcome WalkTool::pressed(ToolScene &, int button, int col, int row)
{
    if (button == PointerLeft)
        m_cursor.putAt(col, row);
    return {};
}

bool WalkTool::takesKey(int key) const
{
    return walkActionForKey(key).has_value();
}

ToolOutcome WalkTool::key(ToolScene &, int key)
{
    const std::optional<WalkAction> action = walkActionForKey(key);
    const std::optional<WalkPlace> at = m_cursor.place();
    ToolOutcome outcome;
    // A key can pass takesKey and still end here: without a place for the cursor the outcome goes
    // back as built.
    if (!action || !at)
        return outcome;
    outcome.used = true;
    // The note of the cell the cursor stands on is written through the note's own dialog.
    if (action->kind == WalkAction::Note) {
        outcome.note = NoteAsk{PointerLeft, at->col, at->row};
        return outcome;
    }
    m_cursor.noticeSelection();
    outcome.edit = m_cursor.act(*action);
    return outcome;
}

ToolMarks WalkTool::marks(const ToolScene &scene) const
{
    ToolMarks marks = Tool::marks(scene);
    marks.walker = m_cursor.place();
    marks.trail = m_cursor.trail();
    return marks;
}

} // namespace tess
