#include "app/chordflips.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QShortcutEvent>
#include <QWidget>

namespace tess {

namespace {

constexpr Qt::KeyboardModifiers FlipModifiers = Qt::ShiftModifier | Qt::ControlModifier;

bool isFlipKey(int key) { return key == Qt::Key_Shift || key == Qt::Key_Control; }

// The other of Shift and Ctrl held with this key: a modifier's own event may or may not
// count itself as held.
bool otherFlipKeyHeld(const QKeyEvent &key)
{
    const Qt::KeyboardModifier own = key.key() == Qt::Key_Shift ? Qt::ShiftModifier : Qt::ControlModifier;
    return (key.modifiers() & FlipModifiers & ~Qt::KeyboardModifiers(own)) != Qt::NoModifier;
}

} // namespace

ChordFlips::ChordFlips(QWidget *window, std::function<std::function<void()>()> snapshot)
    : QObject(window), m_window(window), m_snapshot(std::move(snapshot))
{
    qApp->installEventFilter(this);
}

ChordFlips::~ChordFlips() { qApp->removeEventFilter(this); }

void ChordFlips::modifierDown(const QKeyEvent &key)
{
    // The first key-down of a chord remembers; its repeats and the second modifier flip on
    // top of it, unless a command has given the flips back since.
    const bool chordBegins = !key.isAutoRepeat() && !otherFlipKeyHeld(key);
    if (chordBegins || !m_putBack)
        m_putBack = m_snapshot();
}

void ChordFlips::chordRan()
{
    if (m_putBack)
        std::exchange(m_putBack, {})();
}

// A command of the window's other than those kept.
bool ChordFlips::ownCommand(QObject *owner) const
{
    if (m_kept.contains(owner) || (!qobject_cast<QAction *>(owner) && !qobject_cast<QShortcut *>(owner)))
        return false; // the menu bar's access keys (Alt) are no command's chord
    for (QObject *o = owner; o; o = o->parent()) {
        if (o == m_window)
            return true;
    }
    return false;
}

// A chord of a greyed command comes as a key that no control takes; it is still ours.
bool ChordFlips::greyedCommandKey(const QKeyEvent &key) const
{
    const QKeySequence typed(key.keyCombination());
    for (QAction *action : m_window->findChildren<QAction *>()) {
        if (!action->isEnabled() && ownCommand(action) && action->shortcuts().contains(typed))
            return true;
    }
    return false;
}

bool ChordFlips::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut: {
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        const QKeySequence keys = shortcut->key();
        if (!shortcut->isAmbiguous() && !keys.isEmpty() && (keys[0].keyboardModifiers() & FlipModifiers)
            && ownCommand(watched))
            chordRan(); // before the command, which then finds the toggles as they were
        break;
    }
    case QEvent::KeyPress: {
        // Handed up to the window itself: no control took it for its own.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_window && (key->modifiers() & FlipModifiers) && greyedCommandKey(*key))
            chordRan();
        break;
    }
    case QEvent::KeyRelease: {
        // Once Shift and Ctrl are both up, the chord is over, wherever the keys went.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isFlipKey(key->key()) && !key->isAutoRepeat() && !otherFlipKeyHeld(*key))
            m_putBack = {};
        break;
    }
    case QEvent::WindowDeactivate:
        if (watched == m_window)
            m_putBack = {}; // its keys go elsewhere until it is active again
        break;
    default:
        break;
    }
    return false;
}

} // namespace tess
