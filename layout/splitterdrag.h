#pragma once

#include <QtGlobal>

namespace tess {

// The bottom pane cannot be dragged lower than this.
inline constexpr int MinPaneHeight = 1050;

// Dragging the splitter with the left button. The origin is where the button went down,
// in twips inside the splitter; each move gives the pane's new height.
class SplitterDrag {
public:
    void pressed(double yTw);

    struct Step {
        qint16 paneHeight; // P after the move
        bool relayout;     // true when the panes follow, false at the floor
    };
    // A move while only the left button pressed on the splitter is held. At the floor the
    // pane height becomes 1050 and the panes stay where they are until the next pass.
    Step moved(qint16 paneHeight, double yTw) const;

private:
    qint16 m_origin = 0;
};

} // namespace tess
