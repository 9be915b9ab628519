#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>

class QWheelEvent;

namespace tess {

// The viewport DisplayBox: holds the canvas and its scroll bars and takes dropped files too.
class MapViewport : public QWidget {
    Q_OBJECT
public:
    explicit MapViewport(QWidget *parent = nullptr);

signals:
    void filesDropped(const QStringList &paths);
    // The wheel turned over the viewport or the canvas in it, as Qt reports it.
    void wheelTurned(QPoint angleDelta, bool shift);
    // Ctrl + wheel: one notch (120 eighths of a degree, summed from finer turns) up or down,
    // with the pointer's place in the viewport.
    void zoomTurned(int notches, QPoint pointer);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // The canvas lies over the viewport: its wheel turns are the viewport's too, however
    // they are delivered. The scroll bars keep their own wheel handling.
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void turned(QWheelEvent *event, QPoint pointer);
    int m_zoomTurn = 0; // the part of a notch turned with Ctrl so far
};

} // namespace tess
