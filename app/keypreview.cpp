#include "app/keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace tess {

KeyPreview::KeyPreview(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::belongsToWindow(QObject *watched) const
{
    if (auto *surface = qobject_cast<QWindow *>(watched))
        return surface == m_window->windowHandle();
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->window() == m_window;
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        m_lastPress = nullptr;
        m_lastReceiver = nullptr;
        return false;
    }
    // While a menu or another popup is open, its keys are its own, as a menu's are on the
    // desktop: the window does not see them.
    if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget() || !belongsToWindow(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool onSurface = qobject_cast<QWindow *>(watched) != nullptr;
    if (!onSurface && key == m_lastPress) {
        // Handed on from the window's surface, or passed up from a child that did not take it.
        auto *widget = static_cast<QWidget *>(watched);
        auto *last = qobject_cast<QWidget *>(m_lastReceiver);
        if (!last || (widget != last && widget->isAncestorOf(last)))
            return false;
    }
    m_lastPress = key;
    m_lastReceiver = watched;
    emit keyDown(*key);
    return false;
}

} // namespace tess
