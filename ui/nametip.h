#pragma once

#include <QFrame>

class QLabel;

namespace tess {

// The name tooltip Explain: a light yellow box of fixed size in the main window's client
// area holding the label lblExplain. It hides itself when the pointer moves over it.
class NameTip : public QFrame {
    Q_OBJECT
public:
    explicit NameTip(QWidget *parent = nullptr);

    // Shows the name with the box's top-left corner at the given pixel.
    void showName(const QString &name, const QPoint &topLeftPx);
    QLabel *label() const { return m_label; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *m_label;
};

} // namespace tess
