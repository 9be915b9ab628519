#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace tess {

// Key preview for one window: sees every key press meant for the window, whichever of its
// controls has the focus, once per press (the toolkit's repeats included), before the
// control does. It never takes the key away from the control. Keys of an open menu or other
// popup are the popup's alone.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(QWidget *window);
    ~KeyPreview() override;

signals:
    void keyDown(const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsToWindow(QObject *watched) const;

    QWidget *m_window;
    // The press last seen and where: the same press reaches the window's surface, then the
    // focused control, then that control's parents, and counts only once.
    const QKeyEvent *m_lastPress = nullptr;
    QObject *m_lastReceiver = nullptr;
};

} // namespace tess
