#pragma once

#include <QObject>

namespace tess {

// While a menu or any other popup is open, every key is the popup's, whichever control had
// the focus before it opened: no shortcut of a window takes it (the tools' single letters
// over the map, the map's Escape and arrows, the menu chords), and a key sent to another
// control is handed to the popup, as the window system hands it the keys of its window. So
// an item is always chosen by its access key, and a key added over the map later keeps to
// this without a rule of its own.
class PopupKeys : public QObject {
    Q_OBJECT
public:
    explicit PopupKeys(QObject *parent);
    ~PopupKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_handing = false; // a key is being handed to the popup
};

} // namespace tess
