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

void MapViewport::wheelEvent(QWheelEvent *event)
{
    emit wheelTurned(event->angleDelta(), event->modifiers().testFlag(Qt::ShiftModifier));
    event->accept();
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
    wheelEvent(static_cast<QWheelEvent *>(event));
    return true;
}

} // namespace tess
