/*
 * Shows a directory with its ancestors and subdirectories and moves to the entry that is
 * activated. A move goes through setPath, which checks the directory, rebuilds the rows and then
 * emits pathChanged. Row n of the widget stands for m_entries[n], so the two have to be refilled
 * together.
 */
#include "ui/dirlist.h"

#include <QDir>
#include <QKeyEvent>
#include <QFileInfo>
#include <QStyle>
#include <QStyledItemDelegate>

namespace tess {

namespace {

constexpr int DepthRole = Qt::UserRole;

// Each entry holds the directory's own name, so that typing its first letters finds it; the
// indentation that shows its depth is added only where the entry is drawn.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Two spaces per level: an entry at depth 3 is drawn with 6 in front of its name.
        option->text.prepend(QString(index.data(DepthRole).toInt() * 2, QLatin1Char(' ')));
    }
};

} // namespace

DirList::DirList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentingDelegate(this));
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
    // dir may refer to a path inside m_entries, which fill() replaces, so it must not be read
    // after this call.
    fill();
    emit pathChanged(m_path);
}

void DirList::fill()
{
    m_entries = dirEntries(m_path);
    // Deletes the items, including one whose double click led here; the handler must not touch it
    // afterwards.
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const DirEntry &entry : m_entries) {
        auto *item = new QListWidgetItem(entry.open ? open : closed, entry.text);
        item->setData(DepthRole, entry.depth);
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
