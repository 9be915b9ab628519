#pragma once

#include "workspace/tooltypes.h"

#include <QImage>
#include <QPoint>
#include <optional>

class QPainter;
class QWidget;

namespace tess {

class MapView;
class Workspace;

// The walk tool as the window shows it: its keys on the canvas, the cursor over the canvas,
// the caption reading out the cursor's cell and the view following it.
class WalkPresenter {
public:
    // window's caption reads out the cursor's cell; the keys and the cursor go on view's canvas.
    WalkPresenter(QWidget &window, Workspace &workspace, MapView &view);

    // Puts the keys and the cursor on the canvas, over what the canvas already carries.
    void connectCanvas();

    // Brings the cursor into sight where it came to stand, or places it when it has no place.
    void apply();

private:
    bool onKey(int key);
    void keepCursorInSight();
    QPoint topLeftVisibleCell() const;
    void paintOverlay(QPainter &painter);

    QWidget &m_window;
    Workspace &m_workspace;
    MapView &m_view;
    QImage m_picture; // the cursor's arrow as last drawn, and for which facing and trail
    int m_pictureKey = -1;
    std::optional<WalkPlace> m_inSight; // where the view last brought the cursor into sight
};

} // namespace tess
