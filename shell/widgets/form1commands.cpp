/*
 * Routes the window's events to the commands that carry them out. Commands on the document get a
 * context made for that one event, so no handler keeps one for the next. Pointer presses and moves
 * go to the painter instead, which answers with a PointerEffects for applyPointerEffects to carry
 * out on the widgets.
 */
#include "shell/widgets/form1.h"

#include "core/widgets/form3.h"
#include "display/widgets/mapcanvas.h"
#include "editing/widgets/nametip.h"
#include "files/defaultsfile.h"
#include "files/filecommands.h"
#include "files/widgets/form2.h"

// The user commands of the menu, the map tabs, the level buttons and the map canvas. Each
// handler hands its event to the document and file commands.

namespace tess {

void Form1::onNewMap()
{
    DocumentContext ctx = context();
    newMap(ctx, defaultsFileReader(m_programDir));
}

void Form1::onOpen() { openCommand(*m_form2); }

void Form1::onSave()
{
    DocumentContext ctx = context();
    saveCommand(ctx, *m_form2);
}

void Form1::onSaveAs()
{
    DocumentContext ctx = context();
    saveAsCommand(ctx, *m_form2);
}

void Form1::onClearLevel()
{
    DocumentContext ctx = context();
    clearLevel(ctx);
}

void Form1::onSettings()
{
    // Form3 is made at the first request and kept, so later requests open the same one.
    if (!m_form3)
        m_form3 = new Form3(m_table, m_app, *this, m_sheets, this, m_programDir);
    m_form3->open();
}

void Form1::onMapTabReleased(int button)
{
    DocumentContext ctx = context();
    mapTabReleased(ctx, button);
}

void Form1::onLevelButton(int index)
{
    DocumentContext ctx = context();
    changeLevel(ctx, index);
}

void Form1::onCanvasMoved(int buttons, int shift, double xTw, double yTw)
{
    applyPointerEffects(m_painter.moved(buttons, shift, xTw, yTw));
}

void Form1::onCanvasPressed(int button, int shift, double xTw, double yTw)
{
    applyPointerEffects(m_painter.pressed(button, shift, xTw, yTw));
}

// Unlike a press or a move, a release has no effects applied after it, so nothing is redrawn from
// here.
void Form1::onCanvasReleased(int button, int shift, double xTw, double yTw)
{
    m_painter.released(button, shift, xTw, yTw);
}

void Form1::onFilesDropped(const QStringList &paths)
{
    DocumentContext ctx = context();
    filesDropped(ctx, paths);
}

// The effects are independent of each other: one event may hide the tooltip, change the caption
// and redraw both palette and canvas.
void Form1::applyPointerEffects(const PointerEffects &effects)
{
    if (effects.hideTooltip)
        m_explain->hide();
    if (effects.caption)
        setWindowTitle(*effects.caption);
    if (effects.redrawPalette)
        SetPalet();
    // current() is asked for only when a map is open; without one the canvas part is skipped.
    if (effects.drawAround && m_table.hasCurrent()) {
        const MapSlot &slot = m_table.current();
        // Draws into the canvas's image and gives back the rectangle it touched, so the update
        // repaints that part and not the whole canvas.
        const QRect touched = tess::DrawAround(m_mainDisplay->image(), m_sheets, slot, slot.data.NowFloor,
                                               effects.drawCol, effects.drawRow, m_canvasStyle);
        m_mainDisplay->update(touched);
    }
}

} // namespace tess
