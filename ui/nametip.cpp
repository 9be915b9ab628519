/*
 * A box of fixed size whose label shows a name until the pointer moves over it. The label lies on
 * top and receives the moves over its own area, so a filter on it hides the box just as
 * mouseMoveEvent does elsewhere.
 */
#include "ui/nametip.h"

#include "core/rounding.h"

#include <QEvent>
#include <QLabel>

namespace tess {

namespace {
constexpr QRgb LightYellow = 0xFFFFFFC0;
}

NameTip::NameTip(QWidget *parent) : QFrame(parent), m_label(new QLabel(QStringLiteral("Label1"), this))
{
    setObjectName(QStringLiteral("Explain"));
    m_label->setObjectName(QStringLiteral("lblExplain"));
    // Kind names come from map files: shown as they are, never read as markup.
    m_label->setTextFormat(Qt::PlainText);
    setFixedSize(twipsToPixels(1095), twipsToPixels(255));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(LightYellow));
    setPalette(pal);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setAutoFillBackground(false);
    m_label->move(twipsToPixels(60), 0);
    m_label->adjustSize();
    // Both widgets need tracking, or a move without a pressed button would not hide the tip.
    setMouseTracking(true);
    m_label->setMouseTracking(true);
    m_label->installEventFilter(this);
    hide();
}

void NameTip::showName(const QString &name, const QPoint &topLeftPx)
{
    m_label->setText(name);
    // Only the label grows with the name; what reaches past the box is cut off at its edge.
    m_label->adjustSize();
    move(topLeftPx);
    // Puts the tip above its sibling widgets, which could otherwise cover it.
    raise();
    show();
}

bool NameTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && event->type() == QEvent::MouseMove)
        hide();
    return QFrame::eventFilter(watched, event);
}

void NameTip::mouseMoveEvent(QMouseEvent *event)
{
    hide();
    QFrame::mouseMoveEvent(event);
}

} // namespace tess
