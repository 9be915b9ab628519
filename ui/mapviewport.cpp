/*
 * Passes dropped files on and turns wheel events into scroll or zoom signals. Wheel events arrive
 * through wheelEvent or through the filter set on child widgets, and both ways end in turned()
 * with the pointer in viewport coordinates.
 */
#include "ui/mapviewport.h"

#include "ui/droppaths.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace tess {

MapViewport::MapViewport(QWidget *parent) : QWidget(parent) { setAcceptDrops(true); }

void MapViewport::dragEnterEvent(QDragEnterEvent *event) { answerFileDrag(event); }
void MapViewport::dragMoveEvent(QDragMoveEvent *event) { answerFileDrag(event); }
void MapViewport::dropEvent(QDropEvent *event)
{
    const QStringList paths = takeFileDrop(event);
    if (!paths.isEmpty())
        emit filesDropped(paths);
}

void MapViewport::wheelEvent(QWheelEvent *event) { turned(event, event->position().toPoint()); }

void MapViewport::turned(QWheelEvent *event, QPoint pointer)
{
    event->accept();
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // A turn without Ctrl drops the unfinished notch, so that it cannot count towards a later
        // zoom.
        m_zoomTurn = 0;
        emit wheelTurned(event->angleDelta(), event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    m_zoomTurn += event->angleDelta().y();
    const int notches = m_zoomTurn / 120;
    if (notches == 0)
        return;
    // Three turns of 50 make 150: one notch is sent and 30 kept. Division rounds towards zero, so
    // downward turns work alike with negative numbers.
    m_zoomTurn -= notches * 120;
    emit zoomTurned(notches, pointer);
}

void MapViewport::childEvent(QChildEvent *event)
{
    // A child is only a QWidget yet when it is added: the bars are told apart in the filter.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool MapViewport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || qobject_cast<QScrollBar *>(watched))
        return QWidget::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint pointer = static_cast<QWidget *>(watched)->mapTo(this, wheel->position().toPoint());
    turned(wheel, pointer);
    // Stops the event here, so that the child does not handle the same turn as well.
    return true;
}

} // namespace tess
