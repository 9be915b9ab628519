#pragma once

#include <QObject>
#include <functional>

namespace tess {

// The walk tool's keys on the map canvas: while the tool is on, a key of its table pressed
// without a modifier goes to the tool before any shortcut of the window can take it (the
// other tools' letters and arrows), and only while the canvas has the focus. Keys with Shift
// or Ctrl are left alone, so that the mode toggles and the menu shortcuts work as ever.
class WalkKeys : public QObject {
    Q_OBJECT
public:
    // takes: whether the tool now takes the key; run: the key's command, true when it was used.
    WalkKeys(QObject *canvas, std::function<bool(int key)> takes, std::function<bool(int key)> run);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(int)> m_takes;
    std::function<bool(int)> m_run;
};

} // namespace tess
