#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <future>
#include <vector>

class QPainter;

namespace tess {

// The map canvas mainDisplay: a persistent picture that the renderer draws into and the
// widget shows; pointer events go on in twips from the canvas's top-left corner.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(QRgb background, QWidget *parent = nullptr);

    QImage &image() { return settled(); }
    const QImage &image() const { return settled(); }
    // The picture's size, without waiting for a new one being prepared aside.
    QSize imageSize() const { return m_resizing.valid() ? m_resizingTo : m_image.size(); }
    QRgb background() const { return m_background; }

    // A new size keeps the drawing at the top-left corner; new parts take the background.
    void resizeImage(const QSize &sizePx);
    // While resizes are held back (several maps opening at once, the canvas drawn only at the
    // end), a new size is prepared on a thread of its own beside the reading of the next
    // files: writing a large picture's fresh memory takes milliseconds. Whatever looks at the
    // picture first waits for it.
    void holdBackResizes(bool held) { m_resizeAside = held; }
    // A second picture, kept between uses so that switching views allocates nothing: drawn
    // into while hidden, then shown in place of the present one, which becomes the spare.
    QImage &spareImage();
    void showSpare();
    void clear();

    // Something drawn over the picture on screen only (a selection, a preview, a cursor),
    // never into the picture itself, so that exports and redraws do not see it. It paints in
    // the picture's pixels; dirty is the part being painted. Overlays paint in the order added.
    using Overlay = std::function<void(QPainter &painter, const QRect &dirty)>;
    void addOverlay(Overlay overlay);

    // The zoomed editing view. The picture stays at 100 %: the widget is percent / 100 times
    // its size and shows, at each paint, only the part on screen, drawn by drawZoomed band by
    // band through one small reused picture; overlays paint with the painter scaled, still in
    // the picture's pixels. Pointer positions are reported unzoomed. The drawing routine is
    // handed in because the shared widgets do not link the drawing library.
    using ZoomedDrawing = std::function<void(const QImage &picture, int percent, QPoint origin, QImage &to,
                                             QSize size, QRgb background)>;
    void setZoomedDrawing(ZoomedDrawing draw) { m_drawZoomed = std::move(draw); }
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // Repaints a part of the picture (in its pixels) wherever the zoom puts it on screen.
    void updatePicture(const QRect &pictureRect);
    // A part of the picture in the widget's pixels, and back (the smallest covering part).
    QRect widgetRect(const QRect &pictureRect) const;
    QRect pictureRect(const QRect &widgetRect) const;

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
    struct Resized {
        QImage picture;
        QImage previous; // becomes the spare
    };

    QRgb m_background;
    // Mutable so that a look at the picture, even a const one, takes a picture being prepared.
    mutable QImage m_image;
    mutable QImage m_spare;
    mutable std::future<Resized> m_resizing;
    QSize m_resizingTo;
    bool m_resizeAside = false;
    std::vector<Overlay> m_overlays;
    int m_zoom = 100;
    ZoomedDrawing m_drawZoomed;
    QImage m_zoomed; // a band of the part on screen at the zoom, grown as needed and then kept

    bool prepareAside(const QSize &sizePx);
    QImage &settled() const;
    static Resized resized(QImage previous, QImage spare, QSize sizePx, QRgb background);
    void paintZoomed(QPainter &p, const QRect &rect);
    double unzoomed(double pixels) const { return pixels * 100.0 / m_zoom; }
};

} // namespace tess
