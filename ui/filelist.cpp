/*
 * Lists the matching file names of one directory and reports clicks by name alone, without the
 * directory, which path() gives. Both setPath and refresh rebuild the rows from matchingFiles, so
 * a selection does not outlast them.
 */
#include "ui/filelist.h"

#include "files/dirlisting.h"

#include <QKeyEvent>

namespace tess {

FileList::FileList(const QString &pattern, QWidget *parent) : QListWidget(parent), m_pattern(pattern)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit fileClicked(item->text()); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit fileDoubleClicked(item->text()); });
}

void FileList::setPath(const QString &dir)
{
    m_path = dir;
    refresh();
}

void FileList::refresh()
{
    clear();
    addItems(matchingFiles(m_path, m_pattern));
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        // Enter reaches listeners as fileDoubleClicked with no fileClicked before it.
        emit itemDoubleClicked(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace tess
