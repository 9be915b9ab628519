#pragma once

#include "workspace/programshell.h"

#include <QRect>
#include <QSize>

class QMainWindow;

namespace tess {

// Where the main window stands on the screen, in twips as settings.dat keeps it. A window
// manager adds its frame only some time after the window is shown, without an event of its
// own: a saved outer size is applied again with the real frame, so that the window does not
// grow by its frame from one run to the next.
class WindowPlacement {
public:
    explicit WindowPlacement(QMainWindow &window) : m_window(window) {}

    // The outer geometry that results from the designed client area: the frame and the menu
    // bar lie outside it.
    WindowSettings designed() const;
    // Applies a saved or designed outer geometry; settle: look for the frame once shown.
    void apply(const WindowSettings &settings, bool settle);
    // The window was shown: the frame is looked for a few times during the first seconds.
    void shown();
    // The window's outer geometry in twips now.
    WindowSettings current() const;

private:
    void settleFrame();

    QMainWindow &m_window;
    QRect m_outerWanted; // the saved outer geometry in pixels
    QSize m_frameAssumed; // the frame assumed when it was applied
    bool m_settle = false;
};

} // namespace tess
