#include "app/walkkeys.h"

#include "workspace/tooltypes.h"

#include <QKeyEvent>

namespace tess {

WalkKeys::WalkKeys(QObject *canvas, std::function<bool(int key)> takes, std::function<bool(int key)> run)
    : QObject(canvas), m_takes(std::move(takes)), m_run(std::move(run))
{
    canvas->installEventFilter(this);
}

bool WalkKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The keypad's digits and arrows carry a modifier of their own, and count as plain keys.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || !m_takes(key->key()))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        event->accept(); // the key comes as a key press to the canvas, not to a shortcut
        return true;
    }
    m_run(key->key());
    event->accept();
    return true;
}

} // namespace tess
