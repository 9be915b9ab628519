#pragma once

#include "files/dirlisting.h"

#include <QListWidget>

namespace tess {

// The directory list: the current directory's ancestors, itself, and its subdirectories.
// A double click (or Enter) on an entry moves there and reports the new path.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);
    QString path() const { return m_path; }
    // Moves to dir and reports it; a directory that cannot be listed keeps the old one.
    void setPath(const QString &dir);

protected:
    // Enter acts as a double click; a single click never does, whatever the desktop style.
    void keyPressEvent(QKeyEvent *event) override;

signals:
    void pathChanged(const QString &path);

private:
    void fill();
    QString m_path;
    QList<DirEntry> m_entries;
};

} // namespace tess
