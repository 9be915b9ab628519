/*
 * Filters events of the given controls and clears the memo's focus before the pressed control
 * handles the press.
 */
#include "app/memofocus.h"

#include <QEvent>

namespace tess {

MemoFocus::MemoFocus(QWidget *memo, std::initializer_list<QWidget *> controls) : QObject(memo), m_memo(memo)
{
    for (QWidget *control : controls)
        control->installEventFilter(this);
}

bool MemoFocus::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && m_memo->hasFocus())
        m_memo->clearFocus();
    // False lets the press go on to its control.
    return false;
}

} // namespace tess
