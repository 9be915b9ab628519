// The workspace's commands of the tools beside the pen.

#include "workspace/workspace.h"

#include "core/cellsstep.h"
#include "core/historycommands.h"
#include "core/texts.h"
#include "editing/regionstep.h"
#include "editing/regiontext.h"
#include "editing/selecttool.h"

namespace tess {

void Workspace::chooseTool(std::string_view name)
{
    // The stroke in progress is committed while its own tool is still current; only then does the
    // tool change.
    commitStroke();
    m_tools.setTool(name);
    tell();
}

void Workspace::setToolOption(const Tool &tool, bool on)
{
    m_tools.setOption(tool, on);
    tell();
}

void Workspace::selectAll()
{
    m_tools.setTool(SelectTool::Name);
    // setTool may leave another tool current, so the result is checked. The whole-map selection is
    // set only when the select tool really is in hand and no drag is running.
    if (m_tools.isTool(SelectTool::Name) && !m_tools.dragging()) {
        m_tools.cancelPreview();
        m_tools.setSelection(CellRect{0, 0, FixedExtent, FixedExtent});
    }
    tell();
}

QByteArray Workspace::copySelection()
{
    if (!m_tools.toolsAvailable() || !m_tools.selection() || m_tools.dragging())
        return {};
    const MapSlot &slot = m_table.current();
    return regionText(copyRegion(slot, slot.data.NowFloor, *m_tools.selection()));
}

QByteArray Workspace::cutSelection()
{
    // An empty text means the copy was refused, and then nothing is deleted, so cells never vanish
    // without a copy being returned.
    const QByteArray text = copySelection();
    if (!text.isEmpty())
        deleteSelection();
    return text;
}

void Workspace::deleteSelection()
{
    if (!m_tools.toolsAvailable() || !m_tools.selection() || m_tools.dragging())
        return;
    // Committing first lets the clearing entries below be worked out from the map with the stroke
    // in it.
    commitStroke();
    const MapSlot &slot = m_table.current();
    const int level = slot.data.NowFloor;
    CellsEdit edit{clearEntries(slot, level, *m_tools.selection()), clearNoteChanges(slot, level, *m_tools.selection())};
    // Both halves hold the same selection because a delete leaves it where it is. Filling this in
    // makes applyEntries wrap the step in a RegionStep.
    edit.selection = SelectionChange{m_tools.selection(), m_tools.selection()};
    applyEntries(edit);
    tell();
}

bool Workspace::paste(const QByteArray &text, int col, int row)
{
    if (!m_tools.toolsAvailable() || m_tools.dragging())
        return false;
    // The text is parsed before anything changes, so unreadable text costs only a message and
    // leaves the open stroke and any preview alone.
    std::optional<Region> region = readRegionText(text);
    if (!region) {
        m_routines->prompts().message(texts::clipboardNotRegion());
        return false;
    }
    commitStroke();
    // This only starts a preview at the cell. The map changes later, for instance when toolKey
    // places it on Enter.
    m_tools.startPaste(std::move(*region), col, row);
    tell();
    return true;
}

bool Workspace::toolKey(int key)
{
    if (!m_tools.toolsAvailable() || m_tools.dragging())
        return false;
    const auto &preview = m_tools.preview();
    if (key == Qt::Key_Escape) {
        // Read before the two calls below, which drop what it tests. Escape with neither a preview
        // nor a selection returns false, so the key counts as unused.
        const bool used = preview || m_tools.selection();
        m_tools.cancelPreview();
        m_tools.clearSelection();
        tell();
        return used;
    }
    if (!preview)
        return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        applyEntries(m_tools.placePreview());
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // One axis moves per key: with the preview at column 5, row 3, Left gives dc = -1 and dr =
        // 0, hence column 4, row 3.
        const int dc = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int dr = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        m_tools.movePreview(preview->col + dc, preview->row + dr);
        break;
    }
    default:
        return false;
    }
    tell();
    return true;
}

bool Workspace::toolsTakePointer(int button) const
{
    if (!m_tools.toolsAvailable() || button == PointerMiddle)
        return false;
    // A waiting preview claims the pointer even when the current tool does not take it.
    return m_tools.tool().takesPointer() || m_tools.preview();
}

PointerEffects Workspace::toolPressed(int button, int shift, double xTw, double yTw)
{
    commitStroke();
    // The painter keeps the hover cell and the caption; with no button it paints nothing.
    PointerEffects effects = m_painter.moved(0, shift, xTw, yTw);
    const HoverCell cell = hitTest(xTw, yTw);
    const ToolOutcome outcome = m_tools.pressed(button, cell.col, cell.row);
    if (outcome.note)
        notePressed(outcome.note->button, outcome.note->col, outcome.note->row);
    applyEntries(outcome.edit);
    tell();
    // Runs after the press has been handled, so the caption follows the walk tool's place as the
    // press left it.
    walkCaption(effects);
    return effects;
}

PointerEffects Workspace::toolMoved(int buttons, int shift, double xTw, double yTw)
{
    Q_UNUSED(buttons);
    PointerEffects effects = m_painter.moved(0, shift, xTw, yTw);
    const HoverCell cell = hitTest(xTw, yTw);
    m_tools.moved(cell.col, cell.row);
    // A move applies no edit, so only the tools' state is compared and told.
    tellTools();
    walkCaption(effects);
    return effects;
}

void Workspace::toolReleased(int button, int shift, double xTw, double yTw)
{
    Q_UNUSED(shift);
    const HoverCell cell = hitTest(xTw, yTw);
    applyEntries(m_tools.released(button, cell.col, cell.row));
    tell();
}

void Workspace::applyEntries(const CellsEdit &edit)
{
    if (edit.empty() || !m_table.hasCurrent())
        return;
    const int level = m_table.current().data.NowFloor;
    DocumentContext ctx = context();
    // An edit that moves no note stays a plain stroke, as the pen's.
    std::unique_ptr<HistoryStep> step;
    if (edit.notes.empty())
        step = StrokeStep::create(level, edit.entries);
    else
        step = std::make_unique<CellsStep>(level, edit.entries, edit.notes);
    // The edit is first carried out by the step's own redo, before the wrapping below, so
    // RegionStep's redo is not run here.
    step->redo(ctx);
    if (edit.selection)
        step = std::make_unique<RegionStep>(std::move(step), *edit.selection);
    m_histories.push(m_table.currentSlot(), std::move(step));
}

void Workspace::tellTools()
{
    m_tools.follow();
    m_tools.walk().noticeSelection();
    ToolsTold now{&m_tools.tool(), m_tools.toolsAvailable(), m_tools.selection(), std::nullopt, m_tools.band(),
                  m_tools.walk().place(), m_tools.walk().trail()};
    if (m_tools.preview())
        now.preview = m_tools.preview()->rect();
    // Pointer moves that change nothing in the snapshot emit nothing. The new state is stored
    // before the signal, so a listener that calls back in is compared with current values.
    if (!(now == m_toolsTold)) {
        m_toolsTold = now;
        emit toolsChanged();
    }
}

} // namespace tess
