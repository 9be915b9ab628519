#pragma once

#include <QObject>
#include <QWidget>
#include <initializer_list>

namespace tess {

// Takes the focus out of the memo box when the user presses any mouse button on one of the
// map's own controls (canvas, palette, level buttons, map tabs), so that the undo keys then
// reach the map's history instead of the memo's empty one.
class MemoFocus : public QObject {
    Q_OBJECT
public:
    MemoFocus(QWidget *memo, std::initializer_list<QWidget *> controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_memo;
};

} // namespace tess
