/*
 * Shows one word-wrapped line of text over the foot of its parent: tell fills and places it, and a
 * timer, a click or an empty text hides it again.
 */
#include "app/recoverynotice.h"

#include <QEvent>

namespace tess {

namespace {
constexpr QRgb LightYellow = 0xFFFFFFC0;
}

RecoveryNotice::RecoveryNotice(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("recoveryNotice"));
    setTextFormat(Qt::PlainText); // tab captions come from file names
    setWordWrap(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(LightYellow));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    m_passing.setSingleShot(true);
    connect(&m_passing, &QTimer::timeout, this, &QWidget::hide);
    parent->installEventFilter(this);
    hide();
}

void RecoveryNotice::tell(const QString &text, bool trouble)
{
    // An earlier passing notice may still be counting down; left running, it would hide a trouble
    // told after it.
    m_passing.stop();
    if (text.isEmpty()) {
        hide();
        return;
    }
    setText(text);
    place();
    raise();
    show();
    if (!trouble)
        m_passing.start(PassingMs);
}

void RecoveryNotice::place()
{
    // In an area 400 pixels high, a text needing 40 starts at 360.
    const QWidget *area = parentWidget();
    const int height = heightForWidth(area->width());
    setGeometry(0, area->height() - height, area->width(), height);
}

bool RecoveryNotice::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden line is not moved, since tell places it before showing it.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return false;
}

void RecoveryNotice::mousePressEvent(QMouseEvent *) { hide(); }

} // namespace tess
