#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

namespace tess {

// The map canvas mainDisplay: a persistent picture that the renderer draws into and the
// widget shows; pointer events go on in twips from the canvas's top-left corner.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(QRgb background, QWidget *parent = nullptr);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    QRgb background() const { return m_background; }

    // A new size keeps the drawing at the top-left corner; new parts take the background.
    void resizeImage(const QSize &sizePx);
    // A second picture, kept between uses so that switching views allocates nothing: drawn
    // into while hidden, then shown in place of the present one, which becomes the spare.
    QImage &spareImage() { return m_spare; }
    void showSpare();
    void clear();

    // Something drawn over the picture on screen only (a selection, a preview, a cursor),
    // never into the picture itself, so that exports and redraws do not see it. It paints in
    // the picture's pixels; dirty is the part being painted. Overlays paint in the order added.
    using Overlay = std::function<void(QPainter &painter, const QRect &dirty)>;
    void addOverlay(Overlay overlay);

signals:
    void pointerMoved(int buttons, int shift, double xTw, double yTw);
    void pointerPressed(int button, int shift, double xTw, double yTw);
    void pointerReleased(int button, int shift, double xTw, double yTw);
    void filesDropped(const QStringList &paths);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QRgb m_background;
    QImage m_image;
    QImage m_spare;
    std::vector<Overlay> m_overlays;
};

} // namespace tess
