#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

namespace tess {

// The splitter hBar between the map area and the bottom pane: a picture surface with a
// persistent image (the white line along its top edge is drawn into it) and the vertical
// resize pointer. Presses and moves go on with the pointer's height inside it, in twips.
class SplitterBar : public QWidget {
    Q_OBJECT
public:
    explicit SplitterBar(QWidget *parent = nullptr);

    // Resizes the persistent image to the bar's size, keeping what is drawn at the top left.
    void fitImage();
    // A one-pixel line along the top edge, from (0, 0) to (width, 0).
    void drawTopLine(QRgb colour);
    const QImage &image() const { return m_image; }

signals:
    void pointerPressed(int button, double yTw);
    void pointerMoved(int buttons, double yTw);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    std::optional<QRgb> m_topLine; // the colour of the line drawn on the picture as it is
};

} // namespace tess
