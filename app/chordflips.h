#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tess {

// Shift and Ctrl flip the mode toggles at every key-down. A chord of one of our own commands
// (undo, copy, find, zoom…) gives back what the key-downs of its modifiers flipped, as its
// command runs or finds itself greyed, so that the pen draws the same whatever was typed
// before it. The
// chords of the commands kept (the map file commands) keep their flips, and so do the chords
// a control takes for its own text (the memo box's copy, paste, select all), which run no
// command of the window.
class ChordFlips : public QObject {
    Q_OBJECT
public:
    // snapshot: how the toggles and their indicator stand now, as a way to put them back.
    ChordFlips(QWidget *window, std::function<std::function<void()>()> snapshot);
    ~ChordFlips() override;

    // The shortcuts of this command keep the flips of their modifiers.
    void keep(const QObject *command) { m_kept.insert(command); }
    // A Shift or Ctrl key-down of the window, before it flips a toggle.
    void modifierDown(const QKeyEvent &key);
    // A chord of ours that is no shortcut was typed (Ctrl + wheel).
    void chordRan();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ownCommand(QObject *owner) const;
    bool greyedCommandKey(const QKeyEvent &key) const;

    QWidget *m_window;
    std::function<std::function<void()>()> m_snapshot;
    std::function<void()> m_putBack; // the toggles as they stood before the chord's first key-down
    QSet<const QObject *> m_kept;
};

} // namespace tess
