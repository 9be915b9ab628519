// Reading first-version map files: the code tables, the item order, the bounds of the
// converter's map and every way such a file fails.
#include "converter/codetables.h"
#include "converter/v1reader.h"
#include "files/cp932.h"

#include "testsupport.h"

#include <QtTest>

using namespace tess;

namespace {

// A first-version file, one item per line: title, version, size, seven unused items, level
// count, current level, one unused item, then per level its rows (every character c) and memo.
struct Version1 {
    // Kept as text, like the level count and current level, so a test can write forms such as 1.0
    // or Levels = 2 that a number could not hold.
    QString version = QStringLiteral("1");
    int size = 3;
    QString levels = QStringLiteral("2");
    QString current = QStringLiteral("1");
    QChar fill = u'1';

    QStringList header() const
    {
        // Gives 13 items: version at index 1, size at 2, unused ones from 3 to 9, level count at
        // 10, current level at 11 and a last unused one at 12. The failure cases replace items by
        // these indexes.
        QStringList items{QStringLiteral("\"古い地図\""), version, QString::number(size)};
        for (int i = 0; i < 7; ++i)
            items << QStringLiteral("0");
        items << levels << current << QStringLiteral("\"\"");
        return items;
    }

    QStringList level(int i) const
    {
        QStringList items;
        // One row more than the size, since n cells in a column have n + 1 edges; the vertical
        // rows below are one character longer for the same reason. A level is thus 3 * size + 2
        // items, 11 for size 3.
        for (int j = 0; j <= size; ++j)
            items << QString(size, fill);
        for (int j = 0; j < size; ++j)
            items << QString(size + 1, fill);
        for (int j = 0; j < size; ++j)
            items << QString(size, fill);
        items << QStringLiteral("\"memo %1\"").arg(i);
        return items;
    }

    // The number of levels written is separate from the count the header claims, so a caller
    // giving levels a new value has to pass a matching number here.
    QStringList items(int levelCount) const
    {
        QStringList all = header();
        for (int i = 0; i < levelCount; ++i)
            all += level(i);
        return all;
    }
};

QByteArray bytesOf(const QStringList &items)
{
    // The value is taken without a fallback, so items must hold only characters CP932 has; bytes
    // that are not valid CP932 have to be appended after this call.
    return encodeCp932(items.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).value();
}

QString codesOf(const quint8 *row, int n)
{
    QStringList out;
    for (int k = 0; k < n; ++k)
        out << QString::number(row[k]);
    return out.join(QLatin1Char(','));
}

constexpr int HeaderItems = 13;

} // namespace

// Feeds readVersion1 with files built as item lists: Version1 makes a valid list, a test alters
// single items, bytesOf turns it into CP932 bytes, and the resulting map is compared cell by cell
// or through codesOf. Expected cells are the converted codes, so they differ from the characters
// in the file wherever the code tables do.
class TestVersion1Reader : public QObject {
    Q_OBJECT
private slots:
    void codeTables_data();
    void codeTables();
    void exampleRows_data();
    void exampleRows();
    void readsLevelsInOrder();
    void headerValues_data();
    void headerValues();
    void bounds_data();
    void bounds();
    void sizeZero();
    void unquotedCommaShiftsItems();
    void writesOnlyWhatTheFileGives();
    void failures_data();
    void failures();
    void refusedFileTellsItsFormat();
};

void TestVersion1Reader::codeTables_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("floor");
    QTest::addColumn<int>("vWall");
    QTest::addColumn<int>("hWall");
    // Indexed by old code, with the floor, vertical wall and horizontal wall codes in that order.
    // Old code 3 stays 3 on a floor but becomes 5 on a vertical and 4 on a horizontal wall; old
    // codes 8 and 10 both end as floor 8.
    const int table[11][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 5, 4}, {4, 4, 5}, {5, 5, 4},
                              {6, 4, 5}, {7, 7, 6}, {8, 6, 7}, {9, 3, 3}, {8, 8, 8}};
    for (int code = 0; code < 11; ++code)
        QTest::addRow("old %d", code) << code << table[code][0] << table[code][1] << table[code][2];
    // Past the last known code, 10, each table has to fall back to 0, up to the largest value a
    // byte can hold.
    for (int code : {11, 20, 35, 36, 128, 255})
        QTest::addRow("old %d has no kind", code) << code << 0 << 0 << 0;
}

void TestVersion1Reader::codeTables()
{
    QFETCH(int, code);
    QFETCH(int, floor);
    QFETCH(int, vWall);
    QFETCH(int, hWall);
    QCOMPARE(int(ConvertFloor(quint8(code))), floor);
    QCOMPARE(int(ConvertvWall(quint8(code))), vWall);
    QCOMPARE(int(ConverthWall(quint8(code))), hWall);
}

void TestVersion1Reader::exampleRows_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("horizontal walls") << 11 << "h" << "0123456789A" << "0,1,2,4,5,4,5,6,7,3,8";
    QTest::newRow("floors") << 11 << "f" << "0123456789A" << "0,1,2,3,4,5,6,7,8,9,8";
    QTest::newRow("vertical walls") << 10 << "v" << "0123456789A" << "0,1,2,5,4,5,4,7,6,3,8";
    QTest::newRow("B to Z give nothing") << 5 << "h" << "BKQYZ" << "0,0,0,0,0";
    QTest::newRow("B to Z on floors") << 5 << "f" << "BCDYZ" << "0,0,0,0,0";
    QTest::newRow("non-codes give old code 0") << 5 << "v" << "a9-9?z" << "0,3,0,3,0,0";
    // Six bytes but four characters: 漢 and あ each fill one cell with 0, so 9 and 7 land in cells 1
    // and 3.
    QTest::newRow("double-byte is one character") << 4 << "f" << "漢9あ7" << "0,9,0,7";
    QTest::newRow("characters beyond ignored") << 2 << "f" << "12345" << "1,2";
    QTest::newRow("leading blanks skipped") << 3 << "h" << "   123" << "1,2,4";
}

// The row under test replaces the first row of its grid in level 0.
void TestVersion1Reader::exampleRows()
{
    QFETCH(int, size);
    QFETCH(QString, grid);
    QFETCH(QString, row);
    QFETCH(QString, expected);
    Version1 file;
    file.size = size;
    file.levels = QStringLiteral("1");
    file.fill = u'9';
    QStringList items = file.items(1);
    // The grids follow each other, size + 1 horizontal rows and then size vertical ones. For size
    // 11 the horizontal grid starts at item 13, the vertical at 25 and the floors at 36.
    const int at = HeaderItems + (grid == "h" ? 0 : grid == "v" ? size + 1 : 2 * size + 1);
    items[at] = row;
    auto map = std::make_unique<ConvertedMap>();
    // No table gives 99, so a cell the reader skipped would show up in the comparison.
    map->levels[0].hWallGrid[0].fill(99);
    map->levels[0].vWallGrid[0].fill(99);
    map->levels[0].floorGrid[0].fill(99);
    QCOMPARE(readVersion1(bytesOf(items), *map), ReadError::None);
    const quint8 *cells = grid == "h" ? map->levels[0].hWallGrid[0].data()
        : grid == "v"                 ? map->levels[0].vWallGrid[0].data()
                                      : map->levels[0].floorGrid[0].data();
    QCOMPARE(codesOf(cells, grid == "v" ? size + 1 : size), expected);
}

// Within a level: horizontal walls, vertical walls, floors, memo; levels in turn.
void TestVersion1Reader::readsLevelsInOrder()
{
    // Size 1 makes a level five items: two horizontal rows, one vertical row of two characters,
    // one floor row and the memo. The cells of a level use different characters, so a swapped item
    // changes a result.
    QStringList items{QStringLiteral("title"), QStringLiteral("1"), QStringLiteral("1")};
    items << QStringList(7, QStringLiteral("x")) << QStringLiteral("2") << QStringLiteral("2")
          << QStringLiteral("x");
    items << QStringLiteral("3") << QStringLiteral("4") << QStringLiteral("78") << QStringLiteral("9")
          << QStringLiteral("\"一階, 入口\"");
    items << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("A0") << QStringLiteral("5")
          << QStringLiteral("二階");
    auto map = std::make_unique<ConvertedMap>();
    QCOMPARE(readVersion1(bytesOf(items), *map), ReadError::None);
    QCOMPARE(map->data.Tate, quint8(1));
    QCOMPARE(map->data.Yoko, quint8(1));
    QCOMPARE(map->data.MaxFloor, quint8(1));
    QCOMPARE(map->data.NowFloor, quint8(1));
    QCOMPARE(codesOf(map->levels[0].hWallGrid[0].data(), 1) + "|" + codesOf(map->levels[0].hWallGrid[1].data(), 1),
             QStringLiteral("4|5"));
    QCOMPARE(codesOf(map->levels[0].vWallGrid[0].data(), 2), QStringLiteral("7,6"));
    QCOMPARE(int(map->levels[0].floorGrid[0][0]), 9);
    QCOMPARE(map->levels[0].memo, QStringLiteral("一階, 入口"));
    QCOMPARE(codesOf(map->levels[1].hWallGrid[0].data(), 1) + "|" + codesOf(map->levels[1].hWallGrid[1].data(), 1),
             QStringLiteral("1|2"));
    QCOMPARE(codesOf(map->levels[1].vWallGrid[0].data(), 2), QStringLiteral("8,0"));
    QCOMPARE(int(map->levels[1].floorGrid[0][0]), 5);
    QCOMPARE(map->levels[1].memo, QStringLiteral("二階"));
}

void TestVersion1Reader::headerValues_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("topLevel");
    QTest::addColumn<int>("shownLevel");
    QTest::newRow("one level") << "1" << "1" << "1" << 0 << 0;
    QTest::newRow("version 1.0") << "1.0" << "1" << "1" << 0 << 0;
    QTest::newRow("version after =") << "Version = 1" << "1" << "1" << 0 << 0;
    // The current level is not clamped to the level count: 5 is stored as 4 although level 0 is
    // the only one.
    QTest::newRow("current above the count") << "1" << "1" << "5" << 0 << 4;
    // 3.5 - 1 is 2.5 and rounds to 2; 1.5 - 1 is 0.5 and rounds to 0. Rounding before subtracting
    // would give 3 and 1 instead.
    QTest::newRow("halves to even after the subtraction") << "1" << "3.5" << "1.5" << 2 << 0;
    QTest::newRow("values after =") << "1" << "Levels = 2" << "Now = 2" << 1 << 1;
}

void TestVersion1Reader::headerValues()
{
    QFETCH(QString, version);
    QFETCH(QString, levels);
    QFETCH(QString, current);
    QFETCH(int, topLevel);
    QFETCH(int, shownLevel);
    Version1 file;
    file.version = version;
    file.levels = levels;
    file.current = current;
    auto map = std::make_unique<ConvertedMap>();
    QCOMPARE(readVersion1(bytesOf(file.items(topLevel + 1)), *map), ReadError::None);
    QCOMPARE(int(map->data.MaxFloor), topLevel);
    QCOMPARE(int(map->data.NowFloor), shownLevel);
    QCOMPARE(map->levels[topLevel].memo, QStringLiteral("memo %1").arg(topLevel));
}

void TestVersion1Reader::bounds_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("levels");
    QTest::addColumn<ReadError>("error");
    QTest::newRow("size 51 reads") << 51 << 1 << ReadError::None;
    QTest::newRow("size 52 fails") << 52 << 1 << ReadError::TooLarge;
    QTest::newRow("size 255 fails") << 255 << 1 << ReadError::TooLarge;
    QTest::newRow("101 levels read") << 2 << 101 << ReadError::None;
    QTest::newRow("102 levels fail") << 2 << 102 << ReadError::TooLarge;
}

void TestVersion1Reader::bounds()
{
    QFETCH(int, size);
    QFETCH(int, levels);
    QFETCH(ReadError, error);
    Version1 file;
    file.size = size;
    file.levels = QString::number(levels);
    file.fill = u'7';
    auto map = std::make_unique<ConvertedMap>();
    QCOMPARE(readVersion1(bytesOf(file.items(levels)), *map), error);
    // Even when too many levels make the read fail, the ones that fit are stored: for 102 levels
    // this is min(102, 101) - 1 = 100, the map's last level.
    const int lastRead = std::min(levels, ConvertedLevelLimit) - 1;
    if (size <= ConvertedSizeLimit) {
        // Every level up to the bounds is read, the last one included.
        QCOMPARE(map->levels[lastRead].memo, QStringLiteral("memo %1").arg(lastRead));
        QCOMPARE(int(map->levels[lastRead].floorGrid[size - 1][size - 1]), 7);
        QCOMPARE(int(map->levels[lastRead].vWallGrid[size - 1][size]), 7);
        // The fill 7 becomes 6 in the horizontal table only; the indexes reach the last row and
        // column of each grid.
        QCOMPARE(int(map->levels[lastRead].hWallGrid[size][size - 1]), 6);
    } else {
        // Nothing is stored from the rows of a map too large to hold.
        QCOMPARE(int(map->levels[0].hWallGrid[0][0]), 0);
    }
}

// A size of 0 reads one row item per level (none of its characters used) and the memo.
void TestVersion1Reader::sizeZero()
{
    Version1 file;
    file.size = 0;
    QStringList items = file.header();
    // Both levels of the default count: the size + 1 horizontal rows come to one item, the other
    // grids to none.
    items << QStringLiteral("anything") << QStringLiteral("memo 0") << QString() << QStringLiteral("memo 1");
    auto map = std::make_unique<ConvertedMap>();
    QCOMPARE(readVersion1(bytesOf(items), *map), ReadError::None);
    QCOMPARE(map->data.Tate, quint8(0));
    QCOMPARE(map->levels[0].memo, QStringLiteral("memo 0"));
    QCOMPARE(map->levels[1].memo, QStringLiteral("memo 1"));
    items.removeLast();
    QCOMPARE(readVersion1(bytesOf(items), *map), ReadError::EndOfFile);
}

// A memo with a bare comma is two items: the second becomes the next level's first row and
// every item after it moves by one.
void TestVersion1Reader::unquotedCommaShiftsItems()
{
    Version1 file;
    file.size = 0;
    QStringList items = file.header();
    // After the split, level 0 takes an empty row and first; level 1 takes second as its row and Q
    // as its memo. The last item, memo 1, is left unread and causes no error.
    items << QString() << QStringLiteral("first, second") << QStringLiteral("Q") << QStringLiteral("memo 1");
    auto map = std::make_unique<ConvertedMap>();
    QCOMPARE(readVersion1(bytesOf(items), *map), ReadError::None);
    QCOMPARE(map->levels[0].memo, QStringLiteral("first"));
    QCOMPARE(map->levels[1].memo, QStringLiteral("Q"));
}

// Only the size, counters, cells within the size of levels 0..MaxFloor and their memos are
// written; what else the map holds stays. Cells that hold values from an earlier conversion
// are written over, non-code characters included.
void TestVersion1Reader::writesOnlyWhatTheFileGives()
{
    auto map = std::make_unique<ConvertedMap>();
    map->data.FloorName[0] = QStringLiteral("残る");
    map->data.FloorFileName = QStringLiteral("sheet.bmp");
    map->data.Setting[3] = 42;
    // 55 comes out of no table, so a cell that still holds it was not written.
    for (auto &level : map->levels)
        for (auto &row : level.floorGrid)
            row.fill(55);
    map->levels[2].memo = QStringLiteral("level 2 stays");
    Version1 file;
    file.fill = u'x';
    QCOMPARE(readVersion1(bytesOf(file.items(2)), *map), ReadError::None);
    QCOMPARE(map->data.FloorName[0], QStringLiteral("残る"));
    QCOMPARE(map->data.FloorFileName, QStringLiteral("sheet.bmp"));
    QCOMPARE(int(map->data.Setting[3]), 42);
    // Size 3 covers columns 0 to 2, which x turns into 0; column 3 lies outside and keeps 55.
    QCOMPARE(codesOf(map->levels[1].floorGrid[2].data(), 4), QStringLiteral("0,0,0,55"));
    QCOMPARE(int(map->levels[1].floorGrid[3][0]), 55);
    QCOMPARE(int(map->levels[2].floorGrid[0][0]), 55);
    QCOMPARE(map->levels[1].memo, QStringLiteral("memo 1"));
    QCOMPARE(map->levels[2].memo, QStringLiteral("level 2 stays"));
}

void TestVersion1Reader::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadError>("error");
    Version1 file;
    const QStringList good = file.items(2);
    auto with = [&](int at, const QString &item) {
        QStringList items = good;
        items[at] = item;
        return bytesOf(items);
    };
    QTest::newRow("empty file") << QByteArray() << ReadError::EndOfFile;
    QTest::newRow("version 2") << with(1, "2") << ReadError::BadVersion;
    QTest::newRow("empty version") << with(1, "") << ReadError::BadVersion;
    QTest::newRow("version 1.5") << with(1, "1.5") << ReadError::BadVersion;
    QTest::newRow("size 256") << with(2, "256") << ReadError::BadNumber;
    QTest::newRow("size negative") << with(2, "-1") << ReadError::BadNumber;
    QTest::newRow("level count 0") << with(10, "0") << ReadError::BadNumber;
    // The top level is stored as count less one in a byte: 0 would give -1 and 257 would give 256,
    // both out of range.
    QTest::newRow("level count 257") << with(10, "257") << ReadError::BadNumber;
    QTest::newRow("current level 0") << with(11, "0") << ReadError::BadNumber;
    QTest::newRow("current level text") << with(11, "top") << ReadError::BadNumber;
    // Twelve items leave out only the last header item, which is unused but still has to be there.
    QTest::newRow("ends in the header") << bytesOf(good.mid(0, 12)) << ReadError::EndOfFile;
    QTest::newRow("ends before the last memo") << bytesOf(good.mid(0, good.size() - 1)) << ReadError::EndOfFile;
    QTest::newRow("short horizontal row") << with(HeaderItems, "11") << ReadError::ShortLine;
    // Items 4 and 7 of a level of size 3 are the first vertical and first floor row; a vertical
    // row needs four characters, so three are too few.
    QTest::newRow("short vertical row") << with(HeaderItems + 4, "111") << ReadError::ShortLine;
    QTest::newRow("short floor row") << with(HeaderItems + 7, "") << ReadError::ShortLine;
    // Four bytes would pass for size 3, but the row is counted in characters and has two.
    QTest::newRow("double-byte makes it short") << with(HeaderItems + 7, "あい") << ReadError::ShortLine;
    // Appended as raw bytes since bytesOf can only produce valid text: 7F cannot follow the lead
    // byte 81 in CP932.
    QTest::newRow("memo not CP932")
        << bytesOf(good.mid(0, good.size() - 1)) + "\x81\x7f\r\n" << ReadError::BadText;
}

void TestVersion1Reader::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadError, error);
    auto map = std::make_unique<ConvertedMap>();
    QCOMPARE(readVersion1(bytes, *map), error);
    QVERIFY(map->levels[2].memo.isEmpty()); // never beyond the levels the file names
}

// The reader says what the bytes it refused look like, for the message to say why.
void TestVersion1Reader::refusedFileTellsItsFormat()
{
    auto map = std::make_unique<ConvertedMap>();
    FormatMark found = FormatMark::Neither;
    QVERIFY(readVersion1At(fixture("map5x5.map"), *map, &found) != ReadError::None);
    QCOMPARE(found, FormatMark::Current);
    // found still says Current from the call before, so this also shows that a file that cannot be
    // opened resets it.
    QCOMPARE(readVersion1At(fixture("absent.map"), *map, &found), ReadError::CannotOpen);
    QCOMPARE(found, FormatMark::Neither);
}

QTEST_APPLESS_MAIN(TestVersion1Reader)
#include "test_converter_v1reader.moc"
