#include "app/splitterbar.h"

#include "ui/pointercodes.h"

#include <QMouseEvent>
#include <QPainter>

namespace tess {

SplitterBar::SplitterBar(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SizeVerCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SplitterBar::fitImage()
{
    if (m_image.size() == size())
        return;
    QImage next(size(), QImage::Format_RGB32);
    next.fill(palette().color(QPalette::Window));
    if (!m_image.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, m_image);
    }
    m_image = next;
    m_topLine.reset(); // the line does not reach across the new width yet
}

void SplitterBar::drawTopLine(QRgb colour)
{
    fitImage();
    // Each layout pass draws the line again; on the same picture it would change nothing.
    if (m_image.isNull() || m_topLine == colour)
        return;
    m_topLine = colour;
    QPainter p(&m_image);
    p.setPen(QPen(QColor::fromRgb(colour), 0));
    p.drawLine(0, 0, m_image.width(), 0);
    update();
}

void SplitterBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawImage(0, 0, m_image);
}

void SplitterBar::mousePressEvent(QMouseEvent *event)
{
    emit pointerPressed(buttonCode(event->button()), pixelsToTwips(event->position().y()));
}

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(buttonsCode(event->buttons()), pixelsToTwips(event->position().y()));
}

} // namespace tess
