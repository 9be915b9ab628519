/*
 * Draws the palette, the level and the mode indicator into the images of their widgets, then asks
 * each widget to repaint. Clicks on the indicator and key presses both end in changeModeButton,
 * which changes the mode in m_app and redraws the indicator. Palette presses change m_app too, and
 * the palette is drawn again from it.
 */
#include "shell/widgets/form1.h"

#include "core/rounding.h"
#include "display/widgets/mapcanvas.h"
#include "editing/modetable.h"
#include "editing/palette.h"
#include "editing/palettedrawing.h"
#include "editing/widgets/nametip.h"
#include "editing/widgets/picturebox.h"

#include <QTabWidget>

namespace tess {

// False also when no map is open, since the sheets are loaded for the current map's data.
bool Form1::InitSetting()
{
    if (!m_table.hasCurrent())
        return false;
    return loadTileSheets(m_programDir, m_table.current().data, m_sheets);
}

void Form1::SetPalet()
{
    drawPalette(m_mainPalet->image(), m_sheets, m_app);
    m_mainPalet->update();
}

void Form1::DrawLevel()
{
    if (!m_table.hasCurrent())
        return;
    const MapSlot &slot = m_table.current();
    // The prefix is needed: a plain DrawLevel would find this method, which takes no arguments.
    tess::DrawLevel(m_mainDisplay->image(), m_sheets, slot, slot.data.NowFloor, m_canvasStyle);
    m_mainDisplay->update();
    // hideMapTabs may have hidden the strip; drawing a level brings it back.
    m_mainTab->show();
}

void Form1::clearCanvas() { m_mainDisplay->clear(); }

void Form1::DrawModeIndicator()
{
    const bool shown = tess::DrawModeIndicator(m_modeButton->image(), m_modeSheet, m_app.mode,
                                               palette().color(QPalette::Base).rgb());
    m_modeButton->setVisible(shown);
    m_modeButton->update();
}

// Stores the mode without redrawing: the indicator shows it after the next DrawModeIndicator.
void Form1::SetMode(quint8 mode) { m_app.mode = mode; }

void Form1::changeModeButton(int changeButton)
{
    if (changeButton < 0 || changeButton > 1)
        return;
    m_app.mode = changedMode(m_app.mode, changeButton);
    DrawModeIndicator();
}

void Form1::onIndicatorPressed(int button, double yTw)
{
    // Tests whether a toggle is present, not its number: 0 is a valid one.
    if (const auto toggle = indicatorToggle(m_app.mode, button, yTw))
        changeModeButton(*toggle);
}

void Form1::onKeyDown(int key)
{
    if (const auto toggle = keyToggle(key))
        changeModeButton(*toggle);
}

void Form1::onPalettePressed(int button, double xTw, double yTw)
{
    if (pressPalette(m_app, button, xTw, yTw))
        SetPalet();
}

void Form1::onPaletteMoved(double xTw, double yTw)
{
    if (!m_table.hasCurrent())
        return;
    // The tip's place comes in twips and is set in pixels. A change that is neither Show nor Hide
    // leaves the tip as it is.
    const TooltipChange change = hoverPalette(m_app, m_table.current().data, xTw, yTw);
    if (change.kind == TooltipChange::Show)
        m_explain->showName(change.text, QPoint(twipsToPixels(change.leftTw), twipsToPixels(change.topTw)));
    else if (change.kind == TooltipChange::Hide)
        m_explain->hide();
}

} // namespace tess
