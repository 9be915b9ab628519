// The files shipped beside the programs: the tile sheets, the mode indicator sheet and the
// defaults file of new maps, read from the built bin/ directory as the editor finds them.
#include "files/cp932.h"
#include "files/settingsblock.h"
#include "files/textfile.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

constexpr int Tile = 16;
constexpr QRgb White = 0xffffff;
constexpr QRgb Black = 0x000000;

QString binPath(const QString &relative)
{
    return QDir(QStringLiteral(TESSAREL_BIN_DIR)).filePath(relative);
}

QStringList sheetsIn(const QString &folder)
{
    return QDir(binPath(folder)).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

QRgb rgb(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

QImage block(const QImage &sheet, int left, int top, int width = Tile, int height = Tile)
{
    return sheet.copy(left, top, width, height).convertToFormat(QImage::Format_RGB32);
}

// The tile seen with x and y swapped, and turned a quarter clockwise.
QImage transposed(const QImage &tile)
{
    QImage out(tile.height(), tile.width(), QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            out.setPixel(y, x, tile.pixel(x, y));
    return out;
}

QImage turnedClockwise(const QImage &tile)
{
    QImage out(tile.height(), tile.width(), QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            out.setPixel(tile.height() - 1 - y, x, tile.pixel(x, y));
    return out;
}

bool isUniform(const QImage &tile)
{
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (rgb(tile, x, y) != rgb(tile, 0, 0))
                return false;
    return true;
}

bool allOf(const QImage &tile, QRgb colour)
{
    return isUniform(tile) && rgb(tile, 0, 0) == colour;
}

// Rows of the wall sheet, 16 px each.
enum WallRow { VerticalImage = 0, HorizontalImage = 16, VerticalMask = 32, HorizontalMask = 48 };

} // namespace

class DataFilesTest : public QObject {
    Q_OBJECT

private slots:
    void sheetsAreShipped();
    void picturesAreUncompressed24BitBitmaps_data();
    void picturesAreUncompressed24BitBitmaps();
    void floorSheet_data();
    void floorSheet();
    void plainFloorShowsCellEdges_data();
    void plainFloorShowsCellEdges();
    void wallSheet_data();
    void wallSheet();
    void wallTilesAreMaskedAndCentred_data();
    void wallTilesAreMaskedAndCentred();
    void modeIndicatorSheet();
    void defaultsFileBytes();
    void defaultsFileSeedsAUsableMap();
};

void DataFilesTest::sheetsAreShipped()
{
    QVERIFY2(sheetsIn(QStringLiteral("floor")).size() >= 2, "at least two floor sheets");
    QVERIFY2(sheetsIn(QStringLiteral("wall")).size() >= 2, "at least two wall sheets");
    QVERIFY(QFileInfo::exists(binPath(QStringLiteral("img/ModeButton.bmp"))));
}

// The renderer ORs and ANDs pixels: a palette or compressed bitmap would still load, but a
// plain 24-bit one is what every Windows-bitmap reader takes and keeps colours exact.
void DataFilesTest::picturesAreUncompressed24BitBitmaps_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &folder : {QStringLiteral("floor"), QStringLiteral("wall")})
        for (const QString &name : sheetsIn(folder))
            QTest::newRow(qPrintable(folder + '/' + name)) << binPath(folder + '/' + name);
    QTest::newRow("img/ModeButton.bmp") << binPath(QStringLiteral("img/ModeButton.bmp"));
}

void DataFilesTest::picturesAreUncompressed24BitBitmaps()
{
    QFETCH(QString, path);
    const std::optional<QByteArray> bytes = tess::readFileBytes(path);
    QVERIFY(bytes && bytes->size() > 54);
    QCOMPARE(bytes->left(2), QByteArray("BM"));
    const auto le16 = [&](int at) {
        return int(quint8(bytes->at(at))) | int(quint8(bytes->at(at + 1))) << 8;
    };
    QCOMPARE(le16(28), 24); // bits per pixel
    QCOMPARE(le16(30), 0);  // no compression
    QVERIFY(!QImage(path).isNull());
}

void DataFilesTest::floorSheet_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : sheetsIn(QStringLiteral("floor")))
        QTest::newRow(qPrintable(name)) << name;
}

void DataFilesTest::floorSheet()
{
    QFETCH(QString, name);
    const QImage sheet(binPath(QStringLiteral("floor/") + name));
    QVERIFY(!sheet.isNull());
    QCOMPARE(sheet.size(), QSize(16 * Tile, Tile));
    QList<QImage> tiles;
    for (int kind = 0; kind < 16; ++kind) {
        const QImage tile = block(sheet, kind * Tile, 0);
        QVERIFY2(!isUniform(tile), qPrintable(QStringLiteral("floor kind %1 is blank").arg(kind)));
        for (int other = 0; other < kind; ++other)
            QVERIFY2(tile != tiles.at(other),
                     qPrintable(QStringLiteral("floor kinds %1 and %2 look the same")
                                    .arg(other).arg(kind)));
        tiles.append(tile);
    }
}

void DataFilesTest::plainFloorShowsCellEdges_data()
{
    floorSheet_data();
}

// A floor of kind 0 tile beside tile is where the user reads the cell grid: the top row and
// the left column of the tile must be darker than every other row and column of it, joints
// between flagstones included.
void DataFilesTest::plainFloorShowsCellEdges()
{
    QFETCH(QString, name);
    const QImage tile = block(QImage(binPath(QStringLiteral("floor/") + name)), 0, 0);
    QVERIFY(!tile.isNull());
    auto rowGrey = [&](int y) {
        int sum = 0;
        for (int x = 1; x < Tile; ++x)
            sum += qGray(tile.pixel(x, y));
        return sum / (Tile - 1);
    };
    auto columnGrey = [&](int x) {
        int sum = 0;
        for (int y = 1; y < Tile; ++y)
            sum += qGray(tile.pixel(x, y));
        return sum / (Tile - 1);
    };
    constexpr int Margin = 20; // grey levels, so that the edge reads as a line of its own
    for (int i = 1; i < Tile; ++i) {
        QVERIFY2(rowGrey(0) + Margin <= rowGrey(i), qPrintable(QStringLiteral("row %1").arg(i)));
        QVERIFY2(columnGrey(0) + Margin <= columnGrey(i), qPrintable(QStringLiteral("column %1").arg(i)));
    }
}

void DataFilesTest::wallSheet_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : sheetsIn(QStringLiteral("wall")))
        QTest::newRow(qPrintable(name)) << name;
}

// The sheet as a whole: its size, the unused column 0, and kinds the user can tell apart.
void DataFilesTest::wallSheet()
{
    QFETCH(QString, name);
    const QImage sheet(binPath(QStringLiteral("wall/") + name));
    QVERIFY(!sheet.isNull());
    QCOMPARE(sheet.size(), QSize(17 * Tile, 4 * Tile));
    QVERIFY(allOf(block(sheet, 0, VerticalImage), White));
    QVERIFY(allOf(block(sheet, 0, HorizontalImage), White));
    QVERIFY(allOf(block(sheet, 0, VerticalMask), Black));
    QVERIFY(allOf(block(sheet, 0, HorizontalMask), Black));
    QList<QImage> pictures;
    for (int kind = 1; kind <= 16; ++kind) {
        // Row 0 is what the palette shows: each kind needs its own picture there.
        const QImage picture = block(sheet, kind * Tile, VerticalImage);
        for (int other = 1; other < kind; ++other)
            QVERIFY2(picture != pictures.at(other - 1),
                     qPrintable(QStringLiteral("wall kinds %1 and %2 look the same")
                                    .arg(other).arg(kind)));
        pictures.append(picture);
    }
}

void DataFilesTest::wallTilesAreMaskedAndCentred_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    for (const QString &name : sheetsIn(QStringLiteral("wall")))
        for (int kind = 1; kind <= 16; ++kind)
            QTest::addRow("%s kind %d", qPrintable(name), kind) << name << kind;
}

// A wall goes on the map as mask OR, then image AND: the two must agree pixel for pixel or
// the floor beneath shows through the wall, or a white fringe is left around it.
void DataFilesTest::wallTilesAreMaskedAndCentred()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    const QImage sheet(binPath(QStringLiteral("wall/") + name));
    QVERIFY(!sheet.isNull());
    const int left = kind * Tile;
    struct Orientation {
        int imageTop;
        int maskTop;
        bool vertical;
    };
    for (const Orientation &o : {Orientation{VerticalImage, VerticalMask, true},
                                 Orientation{HorizontalImage, HorizontalMask, false}}) {
        const QImage image = block(sheet, left, o.imageTop);
        const QImage mask = block(sheet, left, o.maskTop);
        int onWall = 0;
        bool touchesEdge = false;
        for (int y = 0; y < Tile; ++y)
            for (int x = 0; x < Tile; ++x) {
                const QRgb m = rgb(mask, x, y);
                QVERIFY2(m == White || m == Black,
                         qPrintable(QStringLiteral("mask pixel %1,%2 is grey").arg(x).arg(y)));
                QCOMPARE(m == White, rgb(image, x, y) != White);
                if (m == White) {
                    ++onWall;
                    // The edge runs between pixels 7 and 8 of the tile.
                    const int across = o.vertical ? x : y;
                    touchesEdge = touchesEdge || across == 7 || across == 8;
                }
            }
        QVERIFY2(onWall > 0, "the wall draws nothing");
        QVERIFY2(onWall < Tile * Tile, "the wall covers its whole tile");
        QVERIFY2(touchesEdge, "the wall is not on its edge");
    }
    // Lying flat, a wall shows the same thing, its left side becoming its top.
    const QImage upright = block(sheet, left, VerticalImage);
    const QImage flat = block(sheet, left, HorizontalImage);
    QVERIFY(flat == transposed(upright) || flat == turnedClockwise(upright));
}

void DataFilesTest::modeIndicatorSheet()
{
    const QImage sheet(binPath(QStringLiteral("img/ModeButton.bmp")));
    QVERIFY(!sheet.isNull());
    QCOMPARE(sheet.size(), QSize(54, 18));
    const auto picture = [&](int toggle, int lit) { return block(sheet, 27 * toggle, 9 * lit, 27, 9); };
    for (int toggle = 0; toggle < 2; ++toggle) {
        QVERIFY2(picture(toggle, 0) != picture(toggle, 1),
                 qPrintable(QStringLiteral("toggle %1 looks the same lit and unlit").arg(toggle)));
        QVERIFY(!isUniform(picture(toggle, 0)));
        QVERIFY(!isUniform(picture(toggle, 1)));
    }
    // The two toggles stand for different modes and must be told apart.
    QVERIFY(picture(0, 0) != picture(1, 0));
    QVERIFY(picture(0, 1) != picture(1, 1));
}

void DataFilesTest::defaultsFileBytes()
{
    const std::optional<QByteArray> bytes = tess::readFileBytes(binPath(QStringLiteral("defalut.dat")));
    QVERIFY(bytes);
    QVERIFY(bytes->endsWith("\r\n"));
    const QList<QByteArray> lines = bytes->chopped(2).split('\n');
    QCOMPARE(lines.size(), tess::SettingsBlockLines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const QByteArray body = i + 1 < lines.size() ? line.chopped(1) : line;
        QVERIFY2(i + 1 == lines.size() || line.endsWith('\r'),
                 qPrintable(QStringLiteral("line %1 does not end in CR LF").arg(i + 1)));
        QVERIFY2(!body.contains('\r'), qPrintable(QStringLiteral("stray CR in line %1").arg(i + 1)));
        QVERIFY2(tess::decodeCp932(body).has_value(),
                 qPrintable(QStringLiteral("line %1 is not CP932").arg(i + 1)));
    }
}

void DataFilesTest::defaultsFileSeedsAUsableMap()
{
    const QString path = binPath(QStringLiteral("defalut.dat"));
    tess::MapData map;
    QCOMPARE(tess::ReadDefaults(path, map), tess::ReadError::None);
    QVERIFY(map.Tate >= 5 && map.Tate <= 100);
    QVERIFY(map.Yoko >= 5 && map.Yoko <= 100);
    QVERIFY2(sheetsIn(QStringLiteral("floor")).contains(map.FloorFileName),
             qPrintable(map.FloorFileName));
    QVERIFY2(sheetsIn(QStringLiteral("wall")).contains(map.WallFileName),
             qPrintable(map.WallFileName));
    QCOMPARE(map.Setting[0], quint8(0));
    QSet<QString> floorNames, wallNames;
    for (int kind = 0; kind < 16; ++kind) {
        QVERIFY2(!map.FloorName[kind].isEmpty(), qPrintable(QStringLiteral("floor %1").arg(kind)));
        QVERIFY2(!map.WallName[kind].isEmpty(), qPrintable(QStringLiteral("wall %1").arg(kind + 1)));
        floorNames.insert(map.FloorName[kind]);
        wallNames.insert(map.WallName[kind]);
    }
    QCOMPARE(floorNames.size(), 16);
    QCOMPARE(wallNames.size(), 16);

    // Every key is spelt and placed as the map files carry it: the file is exactly the block
    // that a map with these values writes.
    const std::optional<QByteArray> bytes = tess::readFileBytes(path);
    QVERIFY(bytes);
    const std::optional<QByteArray> rewritten = tess::encodeLines(tess::settingsBlockLines(map));
    QVERIFY(rewritten);
    QCOMPARE(*bytes, *rewritten);
}

QTEST_GUILESS_MAIN(DataFilesTest)
#include "test_files_datafiles.moc"
