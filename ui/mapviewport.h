#pragma once

#include <QStringList>
#include <QWidget>

namespace tess {

// The viewport DisplayBox: holds the canvas and its scroll bars and takes dropped files too.
class MapViewport : public QWidget {
    Q_OBJECT
public:
    explicit MapViewport(QWidget *parent = nullptr);

signals:
    void filesDropped(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace tess
