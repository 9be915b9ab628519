/*
 * Converts between the window's outer rectangle in twips and Qt's frame position plus client size.
 * apply places the window by the frame size measured then; shown, called after it, schedules
 * checks, and settleFrame corrects the placement once the measured frame differs.
 */
#include "app/windowplacement.h"

#include "core/twips.h"
#include "core/constants.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace tess {

WindowSettings WindowPlacement::designed() const
{
    const QRect inner = m_window.geometry();
    const QRect outer = m_window.frameGeometry();
    // QRect's right and bottom are inclusive in both rectangles, so the off-by-one cancels out.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const int menuTw = toTwips(m_window.menuBar()->sizeHint().height());
    WindowSettings s;
    s.left = DesignedClientLeftTw - toTwips(frame.left());
    // The outer top moves up by menu bar and frame, which keeps the client area at its designed
    // place.
    s.top = DesignedClientTopTw - menuTw - toTwips(frame.top());
    s.width = DesignedClientWidthTw + toTwips(frame.left() + frame.right());
    s.height = DesignedClientHeightTw + menuTw + toTwips(frame.top() + frame.bottom());
    return s;
}

void WindowPlacement::apply(const WindowSettings &s, bool settle)
{
    m_frameAssumed = m_window.frameGeometry().size() - m_window.geometry().size();
    m_outerWanted = QRect(twipsToPixels(s.left), twipsToPixels(s.top), twipsToPixels(s.width),
                          twipsToPixels(s.height));
    m_window.move(m_outerWanted.topLeft()); // a window's position is its frame's
    m_window.resize(m_outerWanted.size() - m_frameAssumed);
    m_settle = settle;
}

void WindowPlacement::shown()
{
    if (!m_settle)
        return;
    for (int ms : {50, 150, 300, 600, 1200, 2500})
        QTimer::singleShot(ms, &m_window, [this] {
            if (m_settle)
                settleFrame();
        });
}

void WindowPlacement::settleFrame()
{
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    if (frame == m_frameAssumed)
        return;
    // Cleared so that the remaining timers do nothing and later resizing stays.
    m_settle = false;
    m_window.move(m_outerWanted.topLeft());
    // Wanted 800 x 600 with no frame assumed, a 10 x 30 frame now gives a 790 x 570 client.
    m_window.resize(m_outerWanted.size() - frame);
}

WindowSettings WindowPlacement::current() const
{
    const QRect outer = m_window.frameGeometry();
    WindowSettings s;
    s.left = toTwips(outer.left());
    s.top = toTwips(outer.top());
    s.width = toTwips(outer.width());
    s.height = toTwips(outer.height());
    return s;
}

} // namespace tess
