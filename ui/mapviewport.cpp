#include "ui/mapviewport.h"

#include "ui/droppaths.h"

#include <QDragEnterEvent>
#include <QDropEvent>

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

} // namespace tess
