/*
 * Turns a drag or drop into local file paths and answers the event by whether there are any.
 * Dragging over and dropping use the same test, so a target does not invite a drop that it then
 * refuses.
 */
#include "ui/droppaths.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tess {

QStringList droppedFilePaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

void answerFileDrag(QDropEvent *event)
{
    if (droppedFilePaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

QStringList takeFileDrop(QDropEvent *event)
{
    const QStringList paths = droppedFilePaths(event->mimeData());
    if (paths.isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
    return paths;
}

} // namespace tess
