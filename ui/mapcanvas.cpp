/*
 * Keeps a picture and a spare, paints the part on screen at the current zoom with the overlays on
 * top, and reports the pointer in twips of the unzoomed picture. A resize may run on a thread that
 * holds both pictures meanwhile; settled() waits for it and takes them back, so it has to come
 * before any use of m_image or m_spare. The widget's own size is not changed here when the picture
 * or the zoom changes.
 */
#include "ui/mapcanvas.h"

#include "ui/droppaths.h"
#include "ui/pointercodes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>
#include <utility>

namespace tess {

MapCanvas::MapCanvas(QRgb background, QWidget *parent)
    : QWidget(parent), m_background(background), m_image(0, 0, QImage::Format_RGB32)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapCanvas::resizeImage(const QSize &sizePx)
{
    // imageSize() gives the size under preparation too, so asking for that size again returns
    // without waiting.
    if (sizePx == imageSize())
        return;
    settled();
    if (m_resizeAside && prepareAside(sizePx))
        return;
    Resized done = resized(std::move(m_image), std::move(m_spare), sizePx, m_background);
    m_image = std::move(done.picture);
    m_spare = std::move(done.previous);
    update();
}

// The previous picture at the top-left corner of one of the new size, drawn into the spare
// when it is free and of that size.
MapCanvas::Resized MapCanvas::resized(QImage previous, QImage spare, QSize sizePx, QRgb background)
{
    // A spare that still shares its pixels would be copied in full at the first write, only to be
    // painted over; a fresh image avoids that.
    if (spare.size() != sizePx || !spare.isDetached())
        spare = QImage(sizePx, QImage::Format_RGB32);
    spare.fill(background);
    if (!previous.isNull()) {
        QPainter p(&spare);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, previous);
    }
    return {std::move(spare), std::move(previous)};
}

// False when no thread could be started: the caller resizes at once.
bool MapCanvas::prepareAside(const QSize &sizePx)
{
    // The thread takes the pictures; they come back if it cannot start.
    struct Taken {
        QImage shown;
        QImage spare;
    };
    // Held by a shared pointer so that the catch below can still reach the pictures after the
    // lambda is gone.
    auto taken = std::make_shared<Taken>(Taken{std::exchange(m_image, QImage()), std::exchange(m_spare, QImage())});
    // Copied so that the thread reads no member of the widget.
    const QRgb background = m_background;
    try {
        m_resizing = std::async(std::launch::async, [taken, sizePx, background] {
            return resized(std::move(taken->shown), std::move(taken->spare), sizePx, background);
        });
    } catch (const std::system_error &) {
        m_image = std::move(taken->shown);
        m_spare = std::move(taken->spare);
        return false;
    }
    // Set only once the thread has started: imageSize() gives this size for as long as m_resizing
    // is valid.
    m_resizingTo = sizePx;
    update();
    return true;
}

QImage &MapCanvas::settled() const
{
    if (m_resizing.valid()) {
        // get() blocks until the thread is done and leaves the future invalid, so the next call
        // goes straight to m_image.
        Resized done = m_resizing.get();
        m_image = std::move(done.picture);
        m_spare = std::move(done.previous);
    }
    return m_image;
}

// The spare may be null or, after a resize, still have the former size: check it before drawing
// into it.
QImage &MapCanvas::spareImage()
{
    settled();
    return m_spare;
}

void MapCanvas::showSpare()
{
    settled();
    std::swap(m_image, m_spare);
    update();
}

void MapCanvas::clear()
{
    settled().fill(m_background);
    update();
}

void MapCanvas::paintEvent(QPaintEvent *event)
{
    settled();
    QPainter p(this);
    const QRect rect = event->rect();
    if (m_zoom == 100 || !m_drawZoomed) {
        p.fillRect(rect, QColor::fromRgb(m_background));
        p.drawImage(rect.topLeft(), m_image, rect);
    } else {
        paintZoomed(p, rect);
    }
    const QRect dirty = pictureRect(rect);
    for (const Overlay &overlay : m_overlays) {
        p.save();
        // The clip is set before scaling, while the painter still counts in widget pixels.
        p.setClipRect(rect);
        if (m_zoom != 100)
            p.scale(m_zoom / 100.0, m_zoom / 100.0);
        overlay(p, dirty);
        p.restore();
    }
}

// The part is drawn in bands of rows through one small picture: a whole viewport at once
// would hold as much memory again as the window's own screen buffer.
void MapCanvas::paintZoomed(QPainter &p, const QRect &rect)
{
    constexpr int BandRows = 64;
    for (int top = rect.top(); top <= rect.bottom(); top += BandRows) {
        // bottom() is the last row itself, hence the + 1: a part 150 rows high is drawn in bands
        // of 64, 64 and 22.
        const QRect band(rect.left(), top, rect.width(), std::min(BandRows, rect.bottom() + 1 - top));
        m_drawZoomed(m_image, m_zoom, band.topLeft(), m_zoomed, band.size(), m_background);
        // m_zoomed may be larger than this band, so only the band's size is taken from its corner.
        p.drawImage(band.topLeft(), m_zoomed, QRect(QPoint(0, 0), band.size()));
    }
}

void MapCanvas::addOverlay(Overlay overlay) { m_overlays.push_back(std::move(overlay)); }

void MapCanvas::setZoom(int percent)
{
    // Zero must not get in: unzoomed() divides by m_zoom.
    if (percent <= 0 || percent == m_zoom)
        return;
    m_zoom = percent;
    update();
}

QRect MapCanvas::widgetRect(const QRect &pictureRect) const
{
    if (m_zoom == 100)
        return pictureRect;
    // Whole widget pixels that show any of the part: at 50 % a block half inside counts.
    auto low = [this](int v) { return int(std::floor(v * m_zoom / 100.0)); };
    // right() and bottom() name the last pixel, so the edge after it is rounded up and one taken
    // off again: at 50 %, columns 3 to 5 give 1 to 2.
    auto high = [this](int v) { return int(std::ceil(v * m_zoom / 100.0)); };
    return QRect(QPoint(low(pictureRect.left()), low(pictureRect.top())),
                 QPoint(high(pictureRect.right() + 1) - 1, high(pictureRect.bottom() + 1) - 1));
}

// Rounds outwards like widgetRect: at 150 %, widget columns 4 to 7 give picture columns 2 to 5. A
// trip there and back can therefore grow a rectangle but not shrink it.
QRect MapCanvas::pictureRect(const QRect &widgetRect) const
{
    if (m_zoom == 100)
        return widgetRect;
    auto low = [this](int v) { return int(std::floor(unzoomed(v))); };
    auto high = [this](int v) { return int(std::ceil(unzoomed(v))); };
    return QRect(QPoint(low(widgetRect.left()), low(widgetRect.top())),
                 QPoint(high(widgetRect.right() + 1) - 1, high(widgetRect.bottom() + 1) - 1));
}

void MapCanvas::updatePicture(const QRect &pictureRect) { update(widgetRect(pictureRect)); }

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // Unzoomed before the change to twips: at 200 %, widget pixel 30 is reported as picture pixel
    // 15.
    emit pointerMoved(buttonsCode(event->buttons()), shiftCode(event->modifiers()),
                      pixelsToTwips(unzoomed(event->position().x())), pixelsToTwips(unzoomed(event->position().y())));
}

void MapCanvas::mousePressEvent(QMouseEvent *event)
{
    emit pointerPressed(buttonCode(event->button()), shiftCode(event->modifiers()),
                        pixelsToTwips(unzoomed(event->position().x())), pixelsToTwips(unzoomed(event->position().y())));
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    emit pointerReleased(buttonCode(event->button()), shiftCode(event->modifiers()),
                         pixelsToTwips(unzoomed(event->position().x())),
                         pixelsToTwips(unzoomed(event->position().y())));
}

void MapCanvas::dragEnterEvent(QDragEnterEvent *event) { answerFileDrag(event); }
void MapCanvas::dragMoveEvent(QDragMoveEvent *event) { answerFileDrag(event); }
void MapCanvas::dropEvent(QDropEvent *event)
{
    const QStringList paths = takeFileDrop(event);
    if (!paths.isEmpty())
        emit filesDropped(paths);
}

} // namespace tess
