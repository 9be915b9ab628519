// Draws the program icon as PNG pictures of the given sizes, the same shapes as
// data/desktop/tessarel2.svg: drawicon OUTDIR SIZE... writes OUTDIR/SIZExSIZE/tessarel2.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The icon on its 256-unit square.
void drawIcon(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x3e, 0x4f));
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 28, 28);
    p.setBrush(QColor(0xe3, 0xd6, 0xb0));
    p.drawRect(QRectF(40, 40, 176, 176));
    p.setPen(QPen(QColor(0xb9, 0xa9, 0x7e), 2));
    // The field starts at 40 and is 176 wide, so lines at 84, 128 and 172 cut it into four by four
    // cells of 44 units.
    for (int at : {84, 128, 172}) {
        p.drawLine(QLineF(at, 40, at, 216));
        p.drawLine(QLineF(40, at, 216, at));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6f, 0x9f, 0xc8));
    // This fills exactly one cell, 128 to 172 both ways, and has to follow the grid lines to cover
    // their inner halves.
    p.drawRect(QRectF(128, 128, 44, 44));
    const QColor wall(0x7a, 0x2e, 0x1f);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(wall, 10, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawRect(QRectF(40, 40, 176, 176));
    // Round caps finish the free ends of the inner walls; the closed outline above has no ends.
    p.setPen(QPen(wall, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QLineF(84, 40, 84, 128));
    p.drawPolyline(QPolygonF({QPointF(128, 84), QPointF(172, 84), QPointF(172, 172)}));
    p.drawLine(QLineF(40, 172, 128, 172));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawEllipse(QPointF(194, 62), 12, 12);
}

bool writeIcon(const QString &outDir, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on drawIcon works in icon units: at size 64 the factor is 0.25, so a 10-unit wall
    // comes out 2.5 pixels wide.
    p.scale(size / 256.0, size / 256.0);
    drawIcon(p);
    p.end();
    // Both %2 marks take the size, so 48 gives OUTDIR/48x48.
    const QString dir = QStringLiteral("%1/%2x%2").arg(outDir).arg(size);
    return QDir().mkpath(dir) && image.save(dir + QStringLiteral("/tessarel2.png"), "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: drawicon OUTDIR SIZE...\n");
        return 2;
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        // Text that is no number becomes size 0, whose empty image cannot be saved, so it fails
        // here too. Sizes written earlier stay on disk.
        if (!writeIcon(args[1], args[i].toInt())) {
            std::fprintf(stderr, "drawicon: cannot write the %s px icon\n", qPrintable(args[i]));
            return 1;
        }
    }
    return 0;
}
