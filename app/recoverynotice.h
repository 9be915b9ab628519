#pragma once

#include <QLabel>
#include <QTimer>

namespace tess {

// A line along the foot of the window's client area that tells of recovery copies without
// stopping the user: a copy that cannot be written stays told until it is written again, the
// trouble is over or the user clicks the line away; that it is written again is told for a
// few seconds. Hidden while there is nothing to tell.
class RecoveryNotice : public QLabel {
    Q_OBJECT
public:
    static constexpr int PassingMs = 6000;

    explicit RecoveryNotice(QWidget *parent);

    // text empty: the trouble told is over. trouble: it stays until then.
    void tell(const QString &text, bool trouble);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void place();

    QTimer m_passing;
};

} // namespace tess
