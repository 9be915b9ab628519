/*
 * Draws selection, rubber band and region preview over the canvas with the caller's QPainter.
 * Positions start as cell numbers and pass through cellsPixels, so outlines, tiles and walls share
 * one mapping. A preview is painted either directly, or once into a picture that is then blended
 * at a cell; both ways run the same painting code.
 */
#include "display/regionoverlay.h"

#include "core/constants.h"

#include <QImage>
#include <QPainter>

namespace tess {

namespace {

void dashedOutline(QPainter &painter, const QRect &pixels, const QColor &colour)
{
    // Without this, drawRect would fill the area with whatever brush the painter holds.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(pixels.adjusted(1, 1, -1, -1));
    // The thinner dashes follow the same path, so black stays visible on both sides and in the
    // gaps.
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    painter.drawRect(pixels.adjusted(1, 1, -1, -1));
}

const QColor Selection(255, 230, 0);
const QColor Band(0, 230, 255);

} // namespace

QRect cellsPixels(int col, int row, int cols, int rows)
{
    return QRect(MarginPx + col * CellPx, MarginPx + row * CellPx, cols * CellPx, rows * CellPx);
}

void paintSelectionOutline(QPainter &painter, const QRect &pixels) { dashedOutline(painter, pixels, Selection); }
void paintBandOutline(QPainter &painter, const QRect &pixels) { dashedOutline(painter, pixels, Band); }

void paintRegionPreview(QPainter &painter, const QImage &floorSheet, const PreviewCells &cells)
{
    const QRect whole = cellsPixels(cells.col, cells.row, cells.cols, cells.rows);
    painter.save();
    // Filled before the opacity is lowered, so the tint has only its own alpha of 90.
    painter.fillRect(whole, QColor(255, 230, 0, 90));
    painter.setOpacity(0.6);
    for (int r = 0; r < cells.rows; ++r)
        for (int c = 0; c < cells.cols; ++c) {
            const QPoint at = cellsPixels(cells.col + c, cells.row + r, 1, 1).topLeft();
            const int kind = cells.floors[size_t(r * cells.cols + c)];
            painter.drawImage(at, floorSheet, QRect(kind * CellPx, 0, CellPx, CellPx));
        }
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    for (int r = 0; r < cells.rows; ++r)
        for (int c = 0; c <= cells.cols; ++c)
            if (cells.vWalls[size_t(r * (cells.cols + 1) + c)]) {
                const QPoint at = cellsPixels(cells.col + c, cells.row + r, 1, 1).topLeft();
                painter.drawLine(at, at + QPoint(0, CellPx));
            }
    for (int r = 0; r <= cells.rows; ++r)
        for (int c = 0; c < cells.cols; ++c)
            if (cells.hWalls[size_t(r * cells.cols + c)]) {
                const QPoint at = cellsPixels(cells.col + c, cells.row + r, 1, 1).topLeft();
                painter.drawLine(at, at + QPoint(CellPx, 0));
            }
    // Brings back the caller's opacity, so the outline is not faded like the tiles and walls.
    painter.restore();
    paintSelectionOutline(painter, whole);
}

QImage regionPreviewPicture(const QImage &floorSheet, const PreviewCells &cells)
{
    QImage picture(cells.cols * CellPx, cells.rows * CellPx, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Cancels the margin cellsPixels adds, putting cell (0, 0) at the picture's corner.
    painter.translate(-MarginPx, -MarginPx);
    PreviewCells atOrigin = cells;
    atOrigin.col = 0;
    atOrigin.row = 0;
    paintRegionPreview(painter, floorSheet, atOrigin);
    return picture;
}

void paintPreviewPicture(QPainter &painter, const QImage &picture, int col, int row)
{
    painter.drawImage(cellsPixels(col, row, 1, 1).topLeft(), picture);
}

} // namespace tess
