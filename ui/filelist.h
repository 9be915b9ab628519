#pragma once

#include <QListWidget>

namespace tess {

// The file list: the files of one directory whose names match the pattern.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(const QString &pattern, QWidget *parent = nullptr);
    QString path() const { return m_path; }
    void setPath(const QString &dir);
    void refresh();

protected:
    // Enter acts as a double click; a single click never does, whatever the desktop style.
    void keyPressEvent(QKeyEvent *event) override;

signals:
    void fileClicked(const QString &name);
    void fileDoubleClicked(const QString &name);

private:
    QString m_pattern;
    QString m_path;
};

} // namespace tess
