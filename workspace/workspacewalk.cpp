// The workspace's commands of the walk tool: keys that walk the cursor and draw at it.

#include "workspace/workspace.h"

namespace tess {

bool Workspace::walkKey(int key)
{
    if (!m_tools.toolsAvailable() || m_tools.tool() != Tool::Walk || m_tools.dragging())
        return false;
    const std::optional<WalkAction> action = walkActionForKey(key);
    const std::optional<WalkPlace> at = m_tools.walk().place();
    if (!action || !at)
        return false;
    commitStroke();
    // The note of the cell the cursor stands on is written through the note's own dialog.
    if (action->kind == WalkAction::Note) {
        emit noteEditAsked(at->col, at->row);
        return true;
    }
    m_tools.walk().noticeSelection();
    applyEntries(m_tools.walk().act(*action));
    tell();
    return true;
}

void Workspace::walkStart(int col, int row)
{
    if (!m_tools.toolsAvailable() || m_tools.tool() != Tool::Walk)
        return;
    m_tools.walk().start(col, row);
    tell();
}

void Workspace::setTrail(bool on)
{
    m_tools.walk().setTrail(on);
    tell();
}

void Workspace::walkCaption(PointerEffects &effects) const
{
    if (m_tools.tool() != Tool::Walk || !effects.caption)
        return;
    if (const std::optional<WalkPlace> at = m_tools.walk().place())
        effects.caption = hoverCaption(at->col, at->row);
}

} // namespace tess
