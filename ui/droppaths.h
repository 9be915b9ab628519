#pragma once

#include <QStringList>

class QDropEvent;
class QMimeData;

namespace tess {

// The local files of a drop, in the drop's order. Anything that is not a local file is left
// out; a drop with none gives an empty list and is refused.
QStringList droppedFilePaths(const QMimeData *data);

// A drag over a drop target: accepted when it carries local files, refused otherwise.
void answerFileDrag(QDropEvent *event);
// The drop itself: its local files (the drop accepted), or nothing (the drop refused).
QStringList takeFileDrop(QDropEvent *event);

} // namespace tess
