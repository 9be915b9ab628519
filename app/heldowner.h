#pragma once

#include <QPointer>
#include <QWidget>

namespace tess {

// The main window held disabled while a dialog of ours is shown over it, and given back as
// a modal dialog gives it back: active again, the keys where they were (Ctrl+V and the tool
// keys act on the map again). Disabling a window takes the keys from what had them, and Qt
// does not hand them back when it is enabled again, nor does the X server without a window
// manager make the window active again.
class HeldOwner {
public:
    explicit HeldOwner(QWidget *window) : m_window(window) {}

    void hold()
    {
        if (!m_window)
            return;
        if (m_window->isEnabled()) // not when shown again while shown: it is kept already
            m_focus = m_window->focusWidget();
        m_window->setEnabled(false);
    }

    void release()
    {
        if (!m_window || m_window->isEnabled())
            return;
        m_window->setEnabled(true);
        m_window->activateWindow();
        if (m_focus)
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QWidget *m_window;
    QPointer<QWidget> m_focus;
};

} // namespace tess
