#include "app/popupkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tess {

PopupKeys::PopupKeys(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

PopupKeys::~PopupKeys() { qApp->removeEventFilter(this); }

bool PopupKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Taken as the focused control's own, wherever it is sent (a key handed on to the
        // popup is asked again there): no shortcut runs, the key comes as a press.
        event->accept();
        return true;
    }
    // Keys that reach the popup or a control of its own are its to handle, and so is what it
    // hands on itself (a menu passes the keys it does not use to its menu bar); a window's
    // surface hands its keys to the popup on its own.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (m_handing || !widget || widget == popup || popup->isAncestorOf(widget))
        return false;
    QWidget *receiver = popup->focusWidget() ? popup->focusWidget() : popup;
    m_handing = true;
    QCoreApplication::sendEvent(receiver, event);
    m_handing = false;
    return true;
}

} // namespace tess
