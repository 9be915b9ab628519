#pragma once

#include <QImage>
#include <QWidget>

namespace tess {

// A small picture surface with a persistent image (the palette panel, the mode indicator):
// what is drawn into the image stays and is shown whenever the widget repaints. Presses and
// moves go on in twips inside the surface.
class ImageSurface : public QWidget {
    Q_OBJECT
public:
    ImageSurface(const QImage &image, QWidget *parent = nullptr);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

signals:
    void pointerPressed(int button, int shift, double xTw, double yTw);
    void pointerMoved(int buttons, int shift, double xTw, double yTw);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};

} // namespace tess
