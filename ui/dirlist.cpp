#include "ui/dirlist.h"

#include <QDir>
#include <QKeyEvent>
#include <QFileInfo>
#include <QStyle>

namespace tess {

DirList::DirList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const int index = row(item);
        if (index >= 0 && index < m_entries.size())
            setPath(m_entries[index].path);
    });
}

void DirList::setPath(const QString &dir)
{
    const QFileInfo info(dir);
    if (!info.isDir() || !info.isReadable())
        return;
    m_path = QDir::cleanPath(info.absoluteFilePath());
    fill();
    emit pathChanged(m_path);
}

void DirList::fill()
{
    m_entries = dirEntries(m_path);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const DirEntry &entry : m_entries) {
        auto *item = new QListWidgetItem(entry.open ? open : closed,
                                         QString(entry.depth * 2, QLatin1Char(' ')) + entry.text);
        item->setToolTip(entry.path);
        addItem(item);
    }
    setCurrentRow(currentDirIndex(m_entries));
}

void DirList::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        emit itemDoubleClicked(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace tess
