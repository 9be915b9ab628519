// The workspace's commands of the walk tool: keys that walk the cursor and draw at it.

#include "workspace/workspace.h"

namespace tess {

bool Workspace::walkKey(int key)
{
    if (!m_tools.toolsAvailable() || m_tools.dragging() || !m_tools.tool().takesKey(key))
        return false;
    commitStroke(); // the tool reads the map as it stands
    const ToolOutcome outcome = m_tools.toolKey(key);
    if (!outcome.used)
        return false;
    if (outcome.note) {
        emit noteEditAsked(outcome.note->col, outcome.note->row);
        return true;
    }
    applyEntries(outcome.edit);
    tell();
    return true;
}

void Workspace::walkStart(int col, int row)
{
    if (!m_tools.toolsAvailable() || !m_tools.isTool(WalkTool::Name))
        return;
    m_tools.walk().start(col, row);
    tell();
}

void Workspace::walkCaption(PointerEffects &effects) const
{
    if (!m_tools.isTool(WalkTool::Name) || !effects.caption)
        return;
    if (const std::optional<WalkPlace> at = m_tools.walk().place())
        effects.caption = hoverCaption(at->col, at->row);
}

} // namespace tess
