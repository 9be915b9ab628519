#pragma once

#include "core/mapstore.h"
#include "core/strokerecorder.h"

#include <QString>
#include <optional>

namespace tess {

// The four edges of a cell, as hoverEdge and dragEdge carry them. Odd codes are horizontal.
enum Edge : quint8 { EdgeLeft = 0, EdgeTop = 1, EdgeRight = 2, EdgeBottom = 3 };

// Mouse button codes as pointer events carry them; a move reports the sum of those held.
inline constexpr int PointerLeft = 1;
inline constexpr int PointerRight = 2;
inline constexpr int PointerMiddle = 4;

// The cell under a canvas position (twips from the canvas's top-left corner) and the edge
// of that cell nearest to it. Columns and rows are negative over the label bands.
struct HoverCell {
    int col = 0;
    int row = 0;
    quint8 edge = EdgeLeft;
};
HoverCell hitTest(double xTwips, double yTwips);

// "Tessarel 2 Ver.0.11(c,r)".
QString hoverCaption(int col, int row);

// What the window does after one pointer event, in this order: hide the name tooltip, set
// its caption, redraw the palette (SetPalet), redraw the neighbourhood of one cell
// (paintAround for (col, row) of the current map's shown level).
struct PointerEffects {
    bool hideTooltip = false;
    std::optional<QString> caption;
    bool redrawPalette = false;
    bool redrawCell = false;
    int drawCol = 0;
    int drawRow = 0;
};

// Painting on the map canvas: the left button paints the selected kind, the right button
// erases, the middle one swaps between the floor and the wall column of the palette, and a
// held button paints along the way. One state for all maps; it writes the current map's
// shown level and the palette selection, and never anything outside the map's extent.
class PointerPainter {
public:
    PointerPainter(MapTable &table, AppState &app) : m_table(table), m_app(app) {}

    PointerEffects moved(int buttons, int shift, double xTwips, double yTwips);
    // Recomputes the cell from its own position first, for a press with no move before it.
    PointerEffects pressed(int button, int shift, double xTwips, double yTwips);
    // Ends a drag, whatever the button, the mode or the position. Returns what the press
    // and the drag changed, as one undo step of the current map; null when nothing changed.
    std::unique_ptr<StrokeStep> released(int button, int shift, double xTwips, double yTwips);
    // What the stroke under way has changed so far, as a step; the drag goes on and records
    // afresh (an undo in the middle of a drag comes after what was painted before it).
    std::unique_ptr<StrokeStep> takeStroke();

    int hoverCol() const { return m_hover.col; }
    int hoverRow() const { return m_hover.row; }
    quint8 hoverEdge() const { return m_hover.edge; }
    quint8 dragEdge() const { return m_dragEdge; }
    bool dragging() const { return m_dragging; }
    // Whether the drag under way has changed the map yet (before its step is recorded).
    bool strokeChanged() const { return m_dragging && !m_stroke.empty(); }

private:
    void press(int button, PointerEffects &effects);
    void swapPaletteColumn();
    bool onMap() const;
    void write(int button);
    void writeEdge(MapSlot &slot, int level, quint8 value);

    MapTable &m_table;
    AppState &m_app;
    HoverCell m_hover;
    quint8 m_dragEdge = EdgeLeft;
    bool m_dragging = false;
    StrokeRecorder m_stroke;
};

} // namespace tess
