/*
 * Checks the 54-line settings block that is read into a MapData and written from one. The reading
 * tests start from one good block, change a line or cut it short, encode it and run
 * readSettingsBlock over a TextCursor. They pin down that a line's position decides its field,
 * whatever its key says, and that a failed read changes nothing in the target. The last two tests
 * go through a defaults file on disk and through settingsBlockLines, whose output must read back
 * to an equal map.
 */
#include "files/cp932.h"
#include "files/settingsblock.h"
#include "files/textfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

namespace {

// A well-formed block: Tate 12, Yoko 34, sheets, settings 1..10, names.
QStringList goodBlock()
{
    // Tests pick lines by index: 0 to 3 are these, 4 to 13 the settings, 14 to 33 the floor names
    // and 34 to 53 the wall names.
    QStringList lines{QStringLiteral("Tate = 12"), QStringLiteral("Yoko = 34"),
                      QStringLiteral("FloorFileName = f.bmp"), QStringLiteral("WallFileName = w.bmp")};
    // Keys count from 1 and the arrays from 0, so Setting10 stands at index 13 and fills
    // Setting[9].
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("Setting%1 = %2").arg(i).arg(i);
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("FloorName%1 = 床%2").arg(i).arg(i);
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("WallName%1 = 壁%2").arg(i).arg(i);
    return lines;
}

QByteArray bytesOf(const QStringList &lines) { return encodeLines(lines).value(); }

} // namespace

class TestSettingsBlock : public QObject {
    Q_OBJECT
private slots:
    void readsByPosition_data();
    void readsByPosition();
    void errorsLeaveTargetUnchanged_data();
    void errorsLeaveTargetUnchanged();
    void readDefaultsFromFile();
    void writerLines();
};

// Here line is an index into goodBlock, and field names an array element counted from 0, so the
// key FloorName1 is looked up as FloorName0.
void TestSettingsBlock::readsByPosition_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field"); // which field to look at
    QTest::addColumn<QString>("expected");
    // Only the first equals sign splits the line; later ones belong to the value.
    QTest::newRow("equals inside a name") << 14 << "FloorName1 = a = b" << "FloorName0" << "a = b";
    // Without an equals sign the whole line is the value, with the spaces at both ends removed.
    QTest::newRow("no equals") << 34 << "   just a name  " << "WallName0" << "just a name";
    QTest::newRow("wrong key still by position") << 0 << "Yoko = 40" << "Tate" << "40";
    QTest::newRow("missing key") << 1 << "= 41" << "Yoko" << "41";
    // Digits at the start count and the rest is dropped; with no digits at all the value is 0, not
    // an error.
    QTest::newRow("number then letters") << 0 << "Tate = 20abc" << "Tate" << "20";
    QTest::newRow("letters only") << 0 << "Tate = abc" << "Tate" << "0";
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    QTest::newRow("half to even down") << 0 << "Tate = 2.5" << "Tate" << "2";
    QTest::newRow("half to even up") << 0 << "Tate = 3.5" << "Tate" << "4";
    // The block reader takes any value up to 255. Whether a map can have that size is decided by
    // the caller, as defaultsFileReader does.
    QTest::newRow("no size limits here") << 1 << "Yoko = 255" << "Yoko" << "255";
    QTest::newRow("inner spaces stay") << 53 << "WallName20 =  two  words  " << "WallName19" << "two  words";
    // Trimming removes spaces only, so the tab stays part of the file name.
    QTest::newRow("tab not trimmed") << 2 << "FloorFileName =\tf.bmp" << "FloorFileName" << "\tf.bmp";
    QTest::newRow("setting 10") << 13 << "Setting10 = 7" << "Setting9" << "7";
    QTest::newRow("Japanese sheet name") << 3 << "WallFileName = 石壁.bmp" << "WallFileName" << "石壁.bmp";
}

void TestSettingsBlock::readsByPosition()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QStringList lines = goodBlock();
    lines[line] = text;
    // The block must end by line count: these lines look like settings too, and the first would
    // overwrite Tate if it were read.
    lines << QStringLiteral("Tate = this 55th line is ignored") << QStringLiteral("x = 999");
    const QByteArray bytes = bytesOf(lines);
    TextCursor cursor(bytes);
    MapData map;
    // The block has no line for these two, so a reader that replaced the whole MapData would lose
    // them.
    map.NowFloor = 3;
    map.MaxFloor = 4;
    QCOMPARE(readSettingsBlock(cursor, map), ReadError::None);
    QCOMPARE(map.NowFloor, 3);
    QCOMPARE(map.MaxFloor, 4);
    // Numbers become text so that one column serves every field. A field name missing here gives
    // an empty string, which no row expects.
    const QMap<QString, QString> fields{
        {"Tate", QString::number(map.Tate)},
        {"Yoko", QString::number(map.Yoko)},
        {"FloorFileName", map.FloorFileName},
        {"WallFileName", map.WallFileName},
        {"Setting9", QString::number(map.Setting[9])},
        {"FloorName0", map.FloorName[0]},
        {"WallName0", map.WallName[0]},
        {"WallName19", map.WallName[19]},
    };
    QCOMPARE(fields.value(field), expected);
    // The next read starts right after the block.
    QCOMPARE(cursor.readLine().value(), QByteArrayView("Tate = this 55th line is ignored"));
}

void TestSettingsBlock::errorsLeaveTargetUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadError>("error");
    QStringList lines = goodBlock();
    // One line short is an error, even though only the last wall name is missing.
    QTest::newRow("53 lines") << bytesOf(lines.mid(0, 53)) << ReadError::EndOfFile;
    QTest::newRow("empty file") << QByteArray() << ReadError::EndOfFile;
    lines[0] = QStringLiteral("Tate = 300");
    QTest::newRow("300") << bytesOf(lines) << ReadError::BadNumber;
    lines = goodBlock();
    lines[5] = QStringLiteral("Setting2 = -1");
    QTest::newRow("negative setting") << bytesOf(lines) << ReadError::BadNumber;
    // The range is checked after rounding: 255.5 becomes 256, which no longer fits.
    lines[5] = QStringLiteral("Setting2 = 255.5");
    QTest::newRow("rounds past 255") << bytesOf(lines) << ReadError::BadNumber;
    QByteArray broken = bytesOf(goodBlock());
    // 81 opens a two-byte character and 20 cannot close one. The first spoiled line is index 14,
    // after the sizes and settings have been read.
    broken.replace(encodeCp932(u"床1").value(), QByteArray("\x81\x20"));
    QTest::newRow("not CP932") << broken << ReadError::BadText;
}

// The target starts with values the block would change. Several rows fail only after good lines,
// so the reader has to collect its values and hand them over once all lines have passed.
void TestSettingsBlock::errorsLeaveTargetUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadError, error);
    MapData map;
    map.Tate = 9;
    map.FloorName[0] = QStringLiteral("before");
    const MapData before = map;
    TextCursor cursor(bytes);
    QCOMPARE(readSettingsBlock(cursor, map), error);
    QCOMPARE(map, before);
}

void TestSettingsBlock::readDefaultsFromFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defalut.dat"));
    MapData map;
    // The file does not exist yet, which must give an error and not an empty map.
    QCOMPARE(ReadDefaults(path, map), ReadError::CannotOpen);
    QCOMPARE(writeTextFile(path, goodBlock()), WriteError::None);
    QCOMPARE(ReadDefaults(path, map), ReadError::None);
    QCOMPARE(map.Tate, 12);
    QCOMPARE(map.Yoko, 34);
    QCOMPARE(map.FloorFileName, QStringLiteral("f.bmp"));
    QCOMPARE(map.Setting[0], 1);
    QCOMPARE(map.FloorName[19], QStringLiteral("床20"));
    QCOMPARE(map.WallName[0], QStringLiteral("壁1"));
}

void TestSettingsBlock::writerLines()
{
    MapData map;
    map.Tate = 20;
    map.Yoko = 5;
    map.FloorFileName = QStringLiteral("a.bmp");
    map.WallFileName = QStringLiteral("b.bmp");
    // The first and last elements are set so that an index off by one would show in the lines
    // below.
    map.Setting[0] = 1;
    map.Setting[9] = 200;
    map.FloorName[0] = QStringLiteral("床");
    map.WallName[19] = QStringLiteral("last");
    const QStringList lines = settingsBlockLines(map);
    QCOMPARE(lines.size(), 54);
    QCOMPARE(lines[0], QStringLiteral("Tate = 20"));
    QCOMPARE(lines[1], QStringLiteral("Yoko = 5"));
    QCOMPARE(lines[2], QStringLiteral("FloorFileName = a.bmp"));
    QCOMPARE(lines[3], QStringLiteral("WallFileName = b.bmp"));
    QCOMPARE(lines[4], QStringLiteral("Setting1 = 1"));
    QCOMPARE(lines[13], QStringLiteral("Setting10 = 200"));
    QCOMPARE(lines[14], QStringLiteral("FloorName1 = 床"));
    // An empty name still gets its line; leaving it out would shift every later field when the
    // block is read by position.
    QCOMPARE(lines[33], QStringLiteral("FloorName20 = "));
    QCOMPARE(lines[34], QStringLiteral("WallName1 = "));
    QCOMPARE(lines[53], QStringLiteral("WallName20 = last"));
    // What is written reads back the same.
    const QByteArray bytes = bytesOf(lines);
    TextCursor cursor(bytes);
    MapData back;
    QCOMPARE(readSettingsBlock(cursor, back), ReadError::None);
    // This compares whole maps, so fields outside the block must match as well; both maps still
    // hold their initial values there.
    QCOMPARE(back, map);
}

QTEST_APPLESS_MAIN(TestSettingsBlock)
#include "test_files_settingsblock.moc"
