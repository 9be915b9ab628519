#include "ui/mapcanvas.h"

#include "ui/droppaths.h"
#include "ui/pointercodes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tess {

MapCanvas::MapCanvas(QRgb background, QWidget *parent)
    : QWidget(parent), m_background(background), m_image(0, 0, QImage::Format_RGB32)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapCanvas::resizeImage(const QSize &sizePx)
{
    if (sizePx == m_image.size())
        return;
    if (m_spare.size() != sizePx || !m_spare.isDetached())
        m_spare = QImage(sizePx, QImage::Format_RGB32);
    m_spare.fill(m_background);
    if (!m_image.isNull()) {
        QPainter p(&m_spare);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_image);
    }
    showSpare();
}

void MapCanvas::showSpare()
{
    std::swap(m_image, m_spare);
    update();
}

void MapCanvas::clear()
{
    m_image.fill(m_background);
    update();
}

void MapCanvas::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), QColor::fromRgb(m_background));
    p.drawImage(event->rect().topLeft(), m_image, event->rect());
    for (const Overlay &overlay : m_overlays) {
        p.save();
        p.setClipRect(event->rect());
        overlay(p, event->rect());
        p.restore();
    }
}

void MapCanvas::addOverlay(Overlay overlay) { m_overlays.push_back(std::move(overlay)); }

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(buttonsCode(event->buttons()), shiftCode(event->modifiers()),
                      pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

void MapCanvas::mousePressEvent(QMouseEvent *event)
{
    emit pointerPressed(buttonCode(event->button()), shiftCode(event->modifiers()),
                        pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    emit pointerReleased(buttonCode(event->button()), shiftCode(event->modifiers()),
                         pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

void MapCanvas::dragEnterEvent(QDragEnterEvent *event) { answerFileDrag(event); }
void MapCanvas::dragMoveEvent(QDragMoveEvent *event) { answerFileDrag(event); }
void MapCanvas::dropEvent(QDropEvent *event)
{
    const QStringList paths = takeFileDrop(event);
    if (!paths.isEmpty())
        emit filesDropped(paths);
}

} // namespace tess
