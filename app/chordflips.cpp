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

// A command of the window's, enabled, whose shortcut runs it now.
bool ChordFlips::ownCommand(QObject *owner) const
{
    if (m_kept.contains(owner))
        return false;
    bool within = false;
    for (QObject *o = owner; o && !within; o = o->parent())
        within = o == m_window;
    if (auto *action = qobject_cast<QAction *>(owner))
        return within && action->isEnabled();
    if (auto *shortcut = qobject_cast<QShortcut *>(owner))
        return within && shortcut->isEnabled();
    return false; // the menu bar's access keys open the menus the Alt way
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
