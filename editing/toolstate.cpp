/*
 * Routes pointer events and keys to the tool at m_current, and handles a waiting paste itself
 * before any tool sees it. All tools share m_scene, so a change of tool, map or level clears its
 * marks and ends the drag together. Edits are only returned, for the caller to apply.
 */
#include "editing/toolstate.h"

#include "editing/pointer.h"
#include "editing/regionstep.h"
#include "editing/selecttool.h"
#include "editing/toollist.h"

namespace tess {

ToolState::ToolState(const MapTable &table, const AppState &app, const MapIds &ids)
    : m_scene(table, app), m_tools(makeTools(table, app, ids))
{
    for (const auto &tool : m_tools) {
        // The view keeps no copy of the text: the characters behind ToolInfo::name must outlive
        // the temporary ToolInfo, as a static string does.
        m_names.push_back(tool->info().name);
        if (auto *walk = dynamic_cast<WalkTool *>(tool.get()))
            m_walk = walk;
    }
}

void ToolState::setTool(std::string_view name)
{
    for (size_t i = 0; i < m_tools.size(); ++i)
        if (name == m_names[i] && m_tools[i]->available(m_scene))
            choose(i);
}

void ToolState::choose(size_t index)
{
    // Choosing the current tool again leaves its marks and drag alone. Otherwise the drag is ended
    // on the old tool, so this comes before m_current changes.
    if (index != m_current) {
        m_scene.clearMarks();
        m_tools[m_current]->endDrag();
    }
    m_current = index;
}

ToolMarks ToolState::marks() const
{
    if (!toolsAvailable())
        return {};
    return tool().marks(m_scene);
}

void ToolState::startPaste(Region region, int col, int row)
{
    setTool(SelectTool::Name);
    // setTool() refuses silently when the tool is not available, so the result is checked here
    // before anything is replaced.
    if (!isTool(SelectTool::Name) || region.empty())
        return;
    // If the select tool was already chosen, setTool() cleared nothing, so an old selection or
    // drag has to be ended here.
    m_scene.selection.reset();
    m_tools[m_current]->endDrag();
    m_scene.preview = RegionPreview{std::move(region), col, row, std::nullopt, ++m_scene.previewSerial};
}

void ToolState::movePreview(int col, int row)
{
    if (m_scene.preview) {
        m_scene.preview->col = col;
        m_scene.preview->row = row;
    }
}

CellsEdit ToolState::placePreview()
{
    if (!m_scene.preview || !toolsAvailable())
        return {};
    // Taken out before the reset, which destroys the stored preview.
    const RegionPreview preview = std::move(*m_scene.preview);
    m_scene.preview.reset();
    // The selection is clipped but the paste keeps its own corner: four columns placed at column 8
    // of a ten-column map select columns 8 and 9, while preview.col stays 8.
    setSelection(preview.rect());
    const MapSlot &slot = m_scene.slot();
    const int level = m_scene.level();
    CellsEdit edit{pasteEntries(slot, level, preview.region, preview.col, preview.row),
                   pasteNoteChanges(slot, level, preview.region, preview.col, preview.row)};
    edit.selection = SelectionChange{std::nullopt, m_scene.selection}; // a paste waiting had no selection
    return edit;
}

void ToolState::stepApplied(const HistoryStep &step, bool undone)
{
    const auto *region = dynamic_cast<const RegionStep *>(&step);
    if (!region || dragging() || m_scene.preview)
        return;
    follow(); // a step of another level has shown it, which ends what was selected there
    const std::optional<CellRect> &rect = region->selection(undone);
    if (tool().keepsSelection() && rect && toolsAvailable())
        setSelection(*rect);
    else
        m_scene.selection.reset();
}

ToolOutcome ToolState::pressed(int button, int col, int row)
{
    if (!toolsAvailable() || dragging())
        return {};
    // A paste waiting is placed by a left click and dropped by a right one, whatever the tool.
    if (m_scene.preview && !m_scene.preview->from) {
        if (button == PointerLeft) {
            movePreview(col, row);
            return placePreview();
        }
        if (button == PointerRight)
            cancelPreview();
        return {};
    }
    return m_tools[m_current]->pressed(m_scene, button, col, row);
}

void ToolState::moved(int col, int row)
{
    if (!toolsAvailable())
        return;
    // A preview with from set is a move under way and goes on to the tool; only a waiting paste
    // follows the pointer here.
    if (m_scene.preview && !m_scene.preview->from) {
        movePreview(col, row);
        return;
    }
    m_tools[m_current]->moved(m_scene, col, row);
}

CellsEdit ToolState::released(int button, int col, int row)
{
    Q_UNUSED(button);
    Tool &now = *m_tools[m_current];
    // If the map stopped being ready in mid-drag, the drag is dropped without an edit.
    if (!now.dragging() || !toolsAvailable()) {
        now.endDrag();
        return {};
    }
    // The tool sees the final cell as a move first, so its marks are up to date when released()
    // reads them.
    moved(col, row);
    return now.released(m_scene, col, row);
}

ToolOutcome ToolState::toolKey(int key)
{
    if (!toolsAvailable() || dragging() || !tool().takesKey(key))
        return {};
    return m_tools[m_current]->key(m_scene, key);
}

void ToolState::setOption(const Tool &tool, bool on)
{
    for (const auto &t : m_tools)
        if (t.get() == &tool)
            t->setOption(on);
}

void ToolState::follow()
{
    if (!toolsAvailable()) {
        choose(0);
        // Forgetting the slot makes the next ready map count as a switch, even if it is the same
        // one, and so clears leftover marks.
        m_followedSlot = -1;
        return;
    }
    const int slotNow = m_scene.table.currentSlot();
    const int levelNow = m_scene.level();
    if (slotNow != m_followedSlot || levelNow != m_followedLevel) {
        m_scene.clearMarks();
        m_tools[m_current]->endDrag();
        m_followedSlot = slotNow;
        m_followedLevel = levelNow;
    }
    // The map may have shrunk without a switch; setting the selection again clips it, or drops it
    // when nothing is left on the map.
    if (m_scene.selection)
        setSelection(*m_scene.selection);
}

} // namespace tess
