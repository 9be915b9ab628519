#pragma once

#include "display/ghostlevel.h"
#include "workspace/programshell.h"

#include <QImage>

class QAction;

namespace tess {

class MapCanvas;
struct MapTable;

// The adjacent levels shown faintly over the map canvas, as an overlay of the canvas (on
// screen only: the canvas's picture and the exports never see it). The two 表示 items switch
// them; the choice is kept in the preferences. refresh() after every full redraw rebuilds the
// faint picture from the store, so it follows level switches, level commands and undo.
class GhostOverlay {
public:
    static QString belowKey() { return QStringLiteral("showLevelBelow"); }
    static QString aboveKey() { return QStringLiteral("showLevelAbove"); }

    GhostOverlay(MapCanvas &canvas, const MapTable &table, Preferences &preferences, QAction *below, QAction *above);

    void refresh();
    const QImage &picture() const { return m_ghost.picture(); }
    GhostChoice choice() const { return m_choice; }

private:
    void chosen();

    MapCanvas &m_canvas;
    const MapTable &m_table;
    Preferences &m_preferences;
    QAction *m_below;
    QAction *m_above;
    GhostChoice m_choice;
    GhostPicture m_ghost;
};

} // namespace tess
