/*
 * Paints a picture of the neighbouring levels on top of the canvas. refresh() rebuilds it and asks
 * for a repaint if it changed, the overlay function paints whatever picture stands, and chosen()
 * stores a new choice before refreshing with it.
 */
#include "app/ghostoverlay.h"

#include "core/mapstore.h"
#include "ui/mapcanvas.h"

#include <QAction>
#include <QPainter>

namespace tess {

GhostOverlay::GhostOverlay(MapCanvas &canvas, const MapTable &table, Preferences &preferences, QAction *below,
                           QAction *above)
    : m_canvas(canvas), m_table(table), m_preferences(preferences), m_below(below), m_above(above)
{
    m_choice.below = m_preferences.flag(belowKey());
    m_choice.above = m_preferences.flag(aboveKey());
    // Set before the signals are connected, so that restoring the saved choice does not run
    // chosen().
    m_below->setChecked(m_choice.below);
    m_above->setChecked(m_choice.above);
    QObject::connect(m_below, &QAction::toggled, &m_canvas, [this] { chosen(); });
    QObject::connect(m_above, &QAction::toggled, &m_canvas, [this] { chosen(); });
    m_canvas.addOverlay([this](QPainter &painter, const QRect &dirty) {
        const QImage &picture = m_ghost.picture();
        if (picture.isNull() || picture.width() == 0)
            return;
        // In the double view the canvas holds the picture doubled.
        const int scale = std::max(1, m_canvas.image().width() / picture.width());
        // The scale is a whole quotient: a canvas 1280 wide over a picture 640 wide gives 2, and a
        // canvas narrower than the picture gives 0, raised to 1.
        painter.save();
        painter.scale(scale, scale);
        const QRect source(dirty.topLeft() / scale, dirty.bottomRight() / scale + QPoint(1, 1));
        painter.drawImage(source.topLeft(), picture, source & picture.rect());
        painter.restore();
    });
}

void GhostOverlay::refresh()
{
    // With no map open, isNull() has to be asked before clear() empties the picture; afterwards
    // the change would go unnoticed and the old ghosts stay on screen.
    const bool changed = m_table.hasCurrent() ? m_ghost.update(m_table.current(), m_choice) : !picture().isNull();
    if (!m_table.hasCurrent())
        m_ghost.clear();
    if (changed)
        m_canvas.update();
}

void GhostOverlay::chosen()
{
    const GhostChoice now{m_below->isChecked(), m_above->isChecked()};
    if (now == m_choice)
        return;
    m_choice = now;
    m_preferences.setFlag(belowKey(), now.below);
    m_preferences.setFlag(aboveKey(), now.above);
    refresh();
}

} // namespace tess
