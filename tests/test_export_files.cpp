// The tile sheets read from beside the program, and the canvas written as a picture file.
#include "export/picturefile.h"
#include "display/picturereader.h"
#include "display/tilesheets.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tess;

namespace {

// fill writes the number as a raw pixel, so colour reads as 0xAARRGGBB just with a 32-bit format
// such as the default. In an 8-bit format the same number would be a palette index.
QImage solid(int w, int h, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

// A program directory holding wall/w.bmp and floor/f.bmp.
void writeSheets(const QString &dir)
{
    QDir(dir).mkpath(QStringLiteral("wall"));
    QDir(dir).mkpath(QStringLiteral("floor"));
    // QVERIFY leaves just this helper when it fails, and the calling slot runs on with the failure
    // recorded. The two sheets differ in size and colour, so a test can tell which one ended up in
    // a holder.
    QVERIFY(solid(272, 64, 0xFF112233).save(dir + QStringLiteral("/wall/w.bmp"), "BMP"));
    // An indexed picture, as paint programs often save small sheets.
    QVERIFY(solid(256, 16, 0xFF445566).convertToFormat(QImage::Format_Indexed8)
                .save(dir + QStringLiteral("/floor/f.bmp"), "BMP"));
}

// Fills in just the two sheet names. They are bare file names, looked up in the wall and floor
// folders under the directory that is passed along with them.
MapData names(const QString &wall, const QString &floor)
{
    MapData data;
    data.WallFileName = wall;
    data.FloorFileName = floor;
    return data;
}

// Neighbouring pixels differ, so a flipped, shifted or skewed row shows in a comparison. Pixel (3,
// 5) is (21, 25, 6). qRgb keeps the low eight bits, so red wraps at x = 37, where 259 becomes 3.
QImage patterned(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 5, (x ^ y) & 0xFF));
    return image;
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests that touch files work in a QTemporaryDir of their own, so no
// files carry over from one row to the next.
class DisplayFilesTest : public QObject {
    Q_OBJECT

private slots:
    void sheetsLoad()
    {
        QTemporaryDir dir;
        writeSheets(dir.path());
        TileSheets sheets;
        QVERIFY(loadTileSheets(dir.path(), names(QStringLiteral("w.bmp"), QStringLiteral("f.bmp")), sheets));
        QCOMPARE(sheets.wall.size(), QSize(272, 64));
        QCOMPARE(sheets.floor.size(), QSize(256, 16));
        QCOMPARE(sheets.wall.format(), QImage::Format_RGB32);
        // The floor file is stored with a palette, so this holds just when the loader converts
        // what it decoded. The pixel check below shows that the palette's colour came through.
        QCOMPARE(sheets.floor.format(), QImage::Format_RGB32);
        QCOMPARE(sheets.floor.pixel(100, 5), 0xFF445566u);
    }

    // A sheet loaded again from the same bytes is kept, not decoded again; one whose file was
    // replaced, or whose holder was drawn on since, is read again.
    void sheetsReloadedFollowTheirFiles()
    {
        QTemporaryDir dir;
        writeSheets(dir.path());
        const MapData map = names(QStringLiteral("w.bmp"), QStringLiteral("f.bmp"));
        TileSheets sheets;
        SheetSources sources;
        QVERIFY(loadTileSheets(dir.path(), map, sheets, sources));
        // The cache key stands for one set of pixels: decoding the file anew or writing to the
        // image gives another key. An equal key after the second load therefore means the first
        // image was kept.
        const qint64 kept = sheets.floor.cacheKey();
        QVERIFY(loadTileSheets(dir.path(), map, sheets, sources));
        QCOMPARE(sheets.floor.cacheKey(), kept);
        // The new sheet has the old one's name and dimensions, so the change has to be found in
        // the file itself.
        QVERIFY(solid(256, 16, 0xFF998877).save(dir.path() + QStringLiteral("/floor/f.bmp"), "BMP"));
        QVERIFY(loadTileSheets(dir.path(), map, sheets, sources));
        QCOMPARE(sheets.floor.pixel(100, 5), 0xFF998877u);
        // This changes the holder while the file stays as it was. A check of the file alone would
        // miss it and leave the black pixel in place.
        sheets.wall.setPixel(3, 3, 0xFF000000u);
        QVERIFY(loadTileSheets(dir.path(), map, sheets, sources));
        QCOMPARE(sheets.wall.pixel(3, 3), 0xFF112233u);
    }

    // A sheet that cannot be loaded fails the whole; the holders keep what they had, except
    // a wall sheet read before the floor sheet failed.
    void failedLoads_data()
    {
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("floor");
        // True in the rows where the wall name is good and the floor name fails. The wall sheet is
        // read first, so by then its holder has already changed.
        QTest::addColumn<bool>("wallReplaced");
        QTest::newRow("missing wall sheet") << "none.bmp" << "f.bmp" << false;
        QTest::newRow("missing floor sheet") << "w.bmp" << "none.bmp" << true;
        QTest::newRow("not a picture") << "junk.bmp" << "f.bmp" << false;
        QTest::newRow("no name") << "" << "f.bmp" << false;
        // The path leads to a picture that exists, so the load has to fail because of the name and
        // not because a file is missing. The floor row below does the same the other way round.
        QTest::newRow("name leading out of the folder") << "../floor/f.bmp" << "f.bmp" << false;
        QTest::newRow("floor name leading out") << "w.bmp" << "../wall/w.bmp" << true;
        // A pipe would block the window's thread in open() for as long as no one writes.
        QTest::newRow("wall sheet a pipe") << "fifo.bmp" << "f.bmp" << false;
        QTest::newRow("floor sheet a pipe") << "w.bmp" << "fifo.bmp" << true;
    }
    void failedLoads()
    {
        QFETCH(QString, wall);
        QFETCH(QString, floor);
        QFETCH(bool, wallReplaced);
        QTemporaryDir dir;
        writeSheets(dir.path());
        QFile junk(dir.path() + QStringLiteral("/wall/junk.bmp"));
        // The text begins with BM, the mark of a bitmap, so the first two bytes alone do not give
        // it away.
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("BM this is no bitmap");
        junk.close();
        for (const char *sub : {"/wall/fifo.bmp", "/floor/fifo.bmp"})
            QCOMPARE(::mkfifo(QFile::encodeName(dir.path() + QLatin1String(sub)).constData(), 0600), 0);
        // Sizes unlike those of the sheets on disk, so a holder that was kept cannot be mistaken
        // for one that was loaded.
        const TileSheets old{solid(16, 16, 0xFF0000FF), solid(32, 64, 0xFF00FF00)};
        TileSheets sheets = old;
        QVERIFY(!loadTileSheets(dir.path(), names(wall, floor), sheets));
        QCOMPARE(sheets.floor, old.floor);
        if (wallReplaced)
            QCOMPARE(sheets.wall.size(), QSize(272, 64));
        else
            QCOMPARE(sheets.wall, old.wall);
    }

    // Pictures from outside are taken only from regular files of a sane size, by their bytes.
    void readPictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("bitmap") << "bitmap" << true;
        QTest::newRow("bitmap behind a link") << "link" << true;
        QTest::newRow("bitmap named .png") << "misnamed" << true;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("device behind a link") << "device" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("larger than any picture") << "huge" << false;
    }
    void readPictures()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString bitmap = dir.filePath(QStringLiteral("b.bmp"));
        QVERIFY(solid(12, 8, 0xFF102030).save(bitmap, "BMP"));
        // The misnamed row puts bitmap bytes under p.png, so a reader that chose its decoder by
        // the suffix would fail there.
        const QString path = dir.filePath(QStringLiteral("p.") + (kind == "misnamed" ? "png" : "bmp"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == "bitmap" || kind == "misnamed")
            QVERIFY(QFile::copy(bitmap, path));
        else if (kind == "link")
            QVERIFY(QFile::link(bitmap, path));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == "device")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "huge") {
            QFile file(path);
            // resize sets the length without the test having to write the data. The file ends up
            // one byte past PictureByteLimit.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(PictureByteLimit + 1));
        }
        // Opening a pipe for reading waits for a writer, and none comes here. A reader that opened
        // it the plain way would hang the test instead of failing it.
        const QImage picture = readPicture(path);
        QCOMPARE(!picture.isNull(), read);
        // Images of different formats compare unequal, so the picture is brought to the format of
        // solid before the two are compared.
        if (read)
            QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), solid(12, 8, 0xFF102030));
    }

    void pictureFileNames_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("name");
        // Month, day, hour, minute and second each take two digits: 3 March, 9:05:07 gives 0303
        // and 090507.
        QTest::newRow("leading zeros") << QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7))
                                       << "20240303090507.bmp";
        QTest::newRow("afternoon, 24-hour clock") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58))
                                                  << "19991231235958.bmp";
    }
    void pictureFileNames()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, name);
        QCOMPARE(pictureFileName(time), name);
    }

    // The whole canvas, at its normal and at its doubled size, replacing a file of that name.
    void savedPictureReloads_data()
    {
        QTest::addColumn<QSize>("size");
        // Five cells come to 112 pixels and the seven rows of the last case to 144, so a cell adds
        // 16 and the two margins together 32.
        QTest::newRow("5 x 5 map") << QSize(112, 112);
        QTest::newRow("5 x 5 map doubled") << QSize(224, 224);
        QTest::newRow("7 x 9, odd row length") << QSize(176, 144);
    }
    void savedPictureReloads()
    {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("20240303090507.bmp"));
        // A smaller white picture goes in first under the same name, so the second save has
        // something to replace.
        QVERIFY(savePicture(solid(10, 10, 0xFFFFFFFF), path));
        const QImage canvas = patterned(size.width(), size.height());
        QVERIFY(savePicture(canvas, path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(back.size(), size);
        QCOMPARE(back, canvas);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left over
    }

    void saveIntoMissingDirectoryFails()
    {
        QTemporaryDir dir;
        // The folder gone is not created beforehand, and savePicture is expected to fail rather
        // than make it.
        const QString path = dir.filePath(QStringLiteral("gone/20240303090507.bmp"));
        QVERIFY(!savePicture(patterned(20, 20), path));
        QVERIFY(!QFile::exists(path));
        // Here the folder exists, so the refusal comes from the null image and not from the place.
        QVERIFY(!savePicture(QImage(), dir.filePath(QStringLiteral("empty.bmp"))));
    }
};

// The main made here sets up an application object before the slots run. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(DisplayFilesTest)
#include "test_export_files.moc"
