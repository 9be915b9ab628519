/*
 * Paints a kept image at the widget's top-left corner and passes presses and moves on as signals.
 * Drawing through image() does not repaint anything: the caller has to call update() afterwards.
 */
#include "ui/imagesurface.h"

#include "ui/pointercodes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tess {

ImageSurface::ImageSurface(const QImage &image, QWidget *parent) : QWidget(parent), m_image(image)
{
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageSurface::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // Qt does not clear an opaque widget first, so the area beyond the image must be filled here.
    p.fillRect(event->rect(), palette().color(QPalette::Window));
    p.drawImage(0, 0, m_image);
}

void ImageSurface::mousePressEvent(QMouseEvent *event)
{
    emit pointerPressed(buttonCode(event->button()), shiftCode(event->modifiers()),
                        pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

void ImageSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(buttonsCode(event->buttons()), shiftCode(event->modifiers()),
                      pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

} // namespace tess
