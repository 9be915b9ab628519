#include "display/notemarks.h"

#include "core/constants.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>
#include <mutex>

namespace tess {

namespace {

// The ink keeps a pixel free on every side for its rim.
constexpr int InkRoom = CellPx - 2;
constexpr int LargestFace = 11;
constexpr int SmallestFace = 6;
constexpr int TriangleLeg = 6;

QFont markerFont(int pixelSize)
{
    QFont font;
    // A bold face with clear capitals and digits; Japanese characters come from the system's
    // Gothic face.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Verdana"), QStringLiteral("Arial"),
                      QStringLiteral("IPAGothic"), QStringLiteral("MS Gothic")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    // Whole pixels only: the mark is the same on every canvas and stays crisp when zoomed.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The ink of text in one face, as points relative to the ink's own top-left corner, and the
// size of its box.
struct Ink {
    std::vector<QPoint> points;
    QSize size;
};

Ink inkOf(const QString &text, int pixelSize)
{
    const QFont font = markerFont(pixelSize);
    const QFontMetrics metrics(font);
    const int pad = metrics.height();
    QImage scratch(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad, QImage::Format_RGB32);
    scratch.fill(0xFF000000);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(QColor(Qt::white));
        painter.drawText(QPoint(pad, pad + metrics.ascent()), text);
    }
    std::vector<QPoint> points;
    QRect box;
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0)
                continue;
            points.emplace_back(x, y);
            box |= QRect(x, y, 1, 1);
        }
    }
    for (QPoint &p : points)
        p -= box.topLeft();
    return {std::move(points), box.size()};
}

// The largest face whose ink fits the cell; the smallest, cut to the cell, when none does.
Ink fittedInk(const QString &text)
{
    Ink ink;
    for (int size = LargestFace; size >= SmallestFace; --size) {
        ink = inkOf(text, size);
        if (ink.size.width() <= InkRoom && ink.size.height() <= InkRoom)
            break;
    }
    return ink;
}

std::vector<NoteMarkPixel> triangle()
{
    std::vector<NoteMarkPixel> pixels;
    for (int y = 0; y <= TriangleLeg + 1; ++y) {
        for (int x = CellPx - 1 - TriangleLeg - 1; x < CellPx; ++x) {
            const int fromCorner = (CellPx - 1 - x) + y;
            if (fromCorner <= TriangleLeg)
                pixels.push_back({qint8(x), qint8(y), NoteTriangle});
            else if (fromCorner == TriangleLeg + 1)
                pixels.push_back({qint8(x), qint8(y), NoteRim});
        }
    }
    return pixels;
}

// The marks drawn so far, for the whole program: a level full of notes mostly repeats a few
// markers. Bounded, so that a map of many different markers cannot grow it without end.
struct MarkCache {
    std::mutex mutex;
    QHash<QString, std::vector<NoteMarkPixel>> marks;
    static constexpr qsizetype Most = 4096;

    const std::vector<NoteMarkPixel> &get(const QString &marker)
    {
        auto it = marks.constFind(marker);
        if (it != marks.cend())
            return it.value();
        if (marks.size() >= Most)
            marks.clear();
        return marks.insert(marker, renderNoteMark(marker)).value();
    }
};

MarkCache &markCache()
{
    static MarkCache cache;
    return cache;
}

void setPixels(const TargetPixels &canvas, const std::vector<NoteMarkPixel> &pixels, int x, int y, const QRect &clip)
{
    const QRect area = clip & QRect(0, 0, canvas.width, canvas.height);
    const QRect cell(x, y, CellPx, CellPx);
    if (!area.intersects(cell))
        return;
    const bool whole = area.contains(cell);
    for (const NoteMarkPixel &p : pixels) {
        const int px = x + p.x;
        const int py = y + p.y;
        if (whole || area.contains(px, py))
            reinterpret_cast<QRgb *>(canvas.bits + py * canvas.stride)[px] = p.colour;
    }
}

int cellX(int col) { return MarginPx + col * CellPx; }
int cellY(int row) { return MarginPx + row * CellPx; }

} // namespace

QString shownMarker(const QString &marker)
{
    qsizetype end = 0;
    for (int shown = 0; shown < NoteMarkerLength && end < marker.size(); ++shown) {
        const bool pair = marker.at(end).isHighSurrogate() && end + 1 < marker.size()
            && marker.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return marker.left(end);
}

std::vector<NoteMarkPixel> renderNoteMark(const QString &marker)
{
    const QString text = shownMarker(marker);
    if (text.trimmed().isEmpty())
        return triangle();
    const Ink ink = fittedInk(text);
    if (ink.points.empty())
        return triangle();
    // Centred, a lone odd pixel going to the left and top; what a too-large ink leaves
    // outside the rim's room is cut.
    const int left = 1 + std::max(0, (InkRoom - ink.size.width()) / 2);
    const int top = 1 + std::max(0, (InkRoom - ink.size.height()) / 2);
    std::array<std::array<bool, CellPx>, CellPx> inked{};
    for (const QPoint &p : ink.points) {
        const int x = left + p.x();
        const int y = top + p.y();
        if (x >= 1 && y >= 1 && x < CellPx - 1 && y < CellPx - 1)
            inked[size_t(y)][size_t(x)] = true;
    }
    std::vector<NoteMarkPixel> pixels;
    for (int y = 0; y < CellPx; ++y) {
        for (int x = 0; x < CellPx; ++x) {
            if (inked[size_t(y)][size_t(x)]) {
                pixels.push_back({qint8(x), qint8(y), NoteInk});
                continue;
            }
            bool besideInk = false;
            for (int dy = -1; dy <= 1 && !besideInk; ++dy)
                for (int dx = -1; dx <= 1 && !besideInk; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    besideInk = nx >= 0 && ny >= 0 && nx < CellPx && ny < CellPx && inked[size_t(ny)][size_t(nx)];
                }
            if (besideInk)
                pixels.push_back({qint8(x), qint8(y), NoteRim});
        }
    }
    return pixels;
}

void paintNote(const TargetPixels &canvas, const CellNote &note, int col, int row, const QRect &clip)
{
    if (!canvas.bits)
        return;
    MarkCache &cache = markCache();
    const std::lock_guard lock(cache.mutex);
    setPixels(canvas, cache.get(note.marker), cellX(col), cellY(row), clip);
}

void paintNotes(const TargetPixels &canvas, const LevelNotes &notes, int rows, int cols, const QRect &clip)
{
    if (!canvas.bits || notes.isEmpty())
        return;
    // The rows of cells the clip meets; the notes come row by row.
    const int firstRow = std::max(0, (clip.top() - MarginPx) / CellPx);
    const int lastRow = std::min(rows - 1, (clip.bottom() - MarginPx) / CellPx);
    if (firstRow > lastRow || clip.bottom() < MarginPx)
        return;
    MarkCache &cache = markCache();
    const std::lock_guard lock(cache.mutex);
    for (auto it = notes.lowerBound(noteKey(0, firstRow)); it != notes.cend(); ++it) {
        const int row = noteRow(it.key());
        const int col = noteCol(it.key());
        if (row > lastRow)
            break;
        if (col >= cols)
            continue;
        setPixels(canvas, cache.get(it.value().marker), cellX(col), cellY(row), clip);
    }
}

} // namespace tess
