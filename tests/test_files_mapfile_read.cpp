// Reading map files: how grid rows, counters and memos are taken from the lines, and every
// way a file can fail to load without touching a map that is open.
#include "files/cp932.h"
#include "files/mapfile.h"
#include "files/settingsblock.h"
#include "files/textfile.h"

#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

namespace {

// Line numbers (from 0) of a map file's fixed part.
constexpr int TateLine = 1;
constexpr int YokoLine = 2;
// The version line and 54 settings lines, 1 to 54, come before it.
constexpr int MaxFloorLine = 55;
constexpr int NowFloorLine = 56;
// Each level follows as vertical wall rows, horizontal wall rows, floor rows and then the memo
// with its markers. Tests find a row by adding to this number.
constexpr int FirstGridLine = 57;

// A well-formed file: every entry of level l holds code l % 10, memo "m<l>".
QStringList mapLines(int rows, int cols, int levels)
{
    // The level part is put together as text and not by the writer, which refuses sizes above 101,
    // so files that are too large can be made as well. Only the settings lines come from the
    // program's own code.
    MapData map;
    map.Tate = quint8(rows);
    map.Yoko = quint8(cols);
    map.FloorName[0] = QStringLiteral("床");
    QStringList lines{QStringLiteral("Version = 0.11")};
    lines += settingsBlockLines(map);
    lines << QStringLiteral("MaxFloor = %1").arg(levels - 1) << QStringLiteral("NowFloor = 0");
    for (int level = 0; level < levels; ++level) {
        const QChar code = QChar(u'0' + level % 10);
        // A vertical wall row has one character more than there are columns, and the horizontal
        // walls have one row more than there are cell rows. For 3 x 3 that is 3 rows of 4, 4 rows
        // of 3 and 3 floor rows of 3.
        for (int r = 0; r < rows; ++r)
            lines << QString(cols + 1, code);
        for (int r = 0; r <= rows; ++r)
            lines << QString(cols, code);
        for (int r = 0; r < rows; ++r)
            lines << QString(cols, code);
        lines << QStringLiteral("<MEMO>") << QStringLiteral("m%1").arg(level) << QStringLiteral("</MEMO>");
    }
    return lines;
}

// Calling value() requires that the lines can be encoded, so tests for invalid CP932 splice raw
// bytes between two encoded parts. That works because each part ends with a line end.
QByteArray bytesOf(const QStringList &lines) { return encodeLines(lines).value(); }

// Decimal numbers joined by commas, so that code 11 and two codes 1 stay distinct and a failed
// comparison can be read.
QString codesOf(const quint8 *row, int n)
{
    QStringList out;
    for (int k = 0; k < n; ++k)
        out << QString::number(row[k]);
    return out.join(QLatin1Char(','));
}

} // namespace

// Most tests start from the well-formed lines of mapLines, change one or two of them and read the
// result from memory. Only the last two tests, on missing and refused files, go through a path on
// disk.
class TestMapFileReader : public QObject {
    Q_OBJECT
private slots:
    void rowCharacters_data();
    void rowCharacters();
    void commaEndsRowItem();
    void headerValues_data();
    void headerValues();
    void sizesAtCapacity_data();
    void sizesAtCapacity();
    void memoEndsAtFirstMarker();
    void failures_data();
    void failures();
    void missingFile();
    void refusedFileTellsItsFormat_data();
    void refusedFileTellsItsFormat();
};

void TestMapFileReader::rowCharacters_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("expected"); // 7 is what the slot held before
    QTest::newRow("digits") << 5 << "01234" << "0,1,2,3,4";
    // Letters continue after the digits: A is 10, so J is 19, Q is 26 and Z is 35.
    QTest::newRow("letters") << 4 << "AJQZ" << "10,19,26,35";
    // A character that is no code still takes up its position; the entry there keeps its old value
    // and the reading goes on.
    QTest::newRow("lowercase and signs keep the entry") << 5 << "a1-2c" << "7,1,7,2,7";
    QTest::newRow("leading blanks skipped") << 3 << "  \t123" << "1,2,3";
    QTest::newRow("trailing blanks dropped") << 3 << "123   " << "1,2,3";
    QTest::newRow("characters beyond ignored") << 3 << "123456789" << "1,2,3";
    // Four positions from six bytes. The second digit is fullwidth and so not a code, which leaves
    // its entry at 7.
    QTest::newRow("double-byte character is one position") << 4 << "あ1２3" << "7,1,7,3";
    // Inside quotes a comma does not end the item. The quotes are dropped and each comma takes a
    // position, giving 0, kept, 1, kept, 2.
    QTest::newRow("quoted item") << 5 << "\"0,1,2\"" << "0,7,1,7,2";
    QString all;
    QStringList codes;
    for (int v = 0; v < 36; ++v) {
        all += QChar(v < 10 ? u'0' + v : u'A' + v - 10);
        codes << QString::number(v);
    }
    QTest::newRow("all 36 codes") << 36 << all << codes.join(',');
    // Long rows: a stray character in the middle of a long run of codes.
    const QString run20 = all.left(20);
    const QString codes20 = codes.mid(0, 20).join(',');
    QTest::newRow("lowercase inside a long row") << 21 << run20 + "x" << codes20 + ",7";
    // The kanji fills position 20 alone though it has two bytes, so Z lands in the last of the 22
    // columns.
    QTest::newRow("double-byte inside a long row")
        << 22 << run20 + "漢Z" << codes20 + ",7,35";
    // Blanks are trimmed only at the ends. This one sits at position 18 of 18 + 1 + 21 = 40 and
    // keeps its entry.
    QTest::newRow("blank inside a long row") << 40 << all.left(18) + " " + all.left(21)
                                             << codes.mid(0, 18).join(',') + ",7," + codes.mid(0, 21).join(',');
}

// The row under test is the one floor row of a single-level map one cell high.
void TestMapFileReader::rowCharacters()
{
    QFETCH(int, cols);
    QFETCH(QString, row);
    QFETCH(QString, expected);
    QStringList lines = mapLines(1, cols, 1);
    // With one cell row there is one vertical wall row and two horizontal ones, so the floor row
    // is the fourth grid line.
    lines[FirstGridLine + 3] = row;
    auto slot = std::make_unique<MapSlot>();
    // Must be set before reading, since the 7 marks entries that the reader left alone.
    slot->levels[0].floorGrid[0].fill(7);
    QCOMPARE(readMapFile(bytesOf(lines), *slot), ReadError::None);
    QCOMPARE(codesOf(slot->levels[0].floorGrid[0].data(), cols), expected);
    // The memo comes after the grids, so finding it intact shows that the reader used exactly one
    // line for the row.
    QCOMPARE(slot->levels[0].memo, QStringLiteral("m0"));
}

// A comma ends a row item: the rest of the line is the next row.
void TestMapFileReader::commaEndsRowItem()
{
    QStringList lines = mapLines(2, 3, 1);
    lines[FirstGridLine] = QStringLiteral("1111,2222");
    // The line above now holds both vertical wall rows, four entries each for three columns, so
    // the second row's own line has to go or everything after it would shift.
    lines.removeAt(FirstGridLine + 1);
    auto slot = std::make_unique<MapSlot>();
    QCOMPARE(readMapFile(bytesOf(lines), *slot), ReadError::None);
    QCOMPARE(codesOf(slot->levels[0].vWallGrid[0].data(), 4), QStringLiteral("1,1,1,1"));
    QCOMPARE(codesOf(slot->levels[0].vWallGrid[1].data(), 4), QStringLiteral("2,2,2,2"));
    QCOMPARE(slot->levels[0].memo, QStringLiteral("m0"));
}

void TestMapFileReader::headerValues_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("topLevel");
    QTest::addColumn<int>("shownLevel");
    QTest::newRow("converter's version") << 0 << "Version = 0.07" << 1 << 0;
    QTest::newRow("any first line") << 0 << "これは地図です" << 1 << 0;
    QTest::newRow("empty first line") << 0 << "" << 1 << 0;
    // MaxFloor is 1 here. A shown level above it is neither clamped nor refused as long as it fits
    // a byte.
    QTest::newRow("NowFloor above MaxFloor kept") << NowFloorLine << "NowFloor = 200" << 1 << 200;
    QTest::newRow("NowFloor half to even") << NowFloorLine << "NowFloor = 0.5" << 1 << 0;
    // Rounding comes before the range check, so -0.5 becomes 0 and passes, while -0.6 becomes -1
    // and is refused in the failure table.
    QTest::newRow("NowFloor minus a half rounds to 0") << NowFloorLine << "NowFloor = -0.5" << 1 << 0;
    // Counters are found by their line, not by their key.
    QTest::newRow("counter key not looked at") << MaxFloorLine << "Levels = 1" << 1 << 0;
}

void TestMapFileReader::headerValues()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, topLevel);
    QFETCH(int, shownLevel);
    QStringList lines = mapLines(3, 4, 2);
    lines[line] = text;
    auto slot = std::make_unique<MapSlot>();
    QCOMPARE(readMapFile(bytesOf(lines), *slot), ReadError::None);
    QCOMPARE(int(slot->data.MaxFloor), topLevel);
    QCOMPARE(int(slot->data.NowFloor), shownLevel);
    QCOMPARE(slot->data.Tate, quint8(3));
    QCOMPARE(slot->data.FloorName[0], QStringLiteral("床"));
    // The last floor entry and the memo of the last level are right only if the changed header
    // line did not shift the lines after it.
    QCOMPARE(slot->levels[1].floorGrid[2][3], quint8(1));
    QCOMPARE(slot->levels[1].memo, QStringLiteral("m1"));
}

void TestMapFileReader::sizesAtCapacity_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("levels");
    QTest::addColumn<ReadError>("error");
    QTest::newRow("101 levels load") << 2 << 2 << 101 << ReadError::None;
    // The file says MaxFloor = 101, one above the highest index of 100.
    QTest::newRow("102 levels fail") << 2 << 2 << 102 << ReadError::TooLarge;
    QTest::newRow("101 x 101 loads") << 101 << 101 << 1 << ReadError::None;
    QTest::newRow("102 rows fail") << 102 << 5 << 1 << ReadError::TooLarge;
    QTest::newRow("102 columns fail") << 5 << 102 << 1 << ReadError::TooLarge;
    // Each level still has one horizontal wall row, an empty line that the reader accepts because
    // no characters are needed.
    QTest::newRow("no cells") << 0 << 0 << 2 << ReadError::None;
    // Each cell row still has one vertical wall entry; the horizontal and floor rows are empty
    // lines.
    QTest::newRow("no columns") << 3 << 0 << 1 << ReadError::None;
}

void TestMapFileReader::sizesAtCapacity()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, levels);
    QFETCH(ReadError, error);
    auto slot = std::make_unique<MapSlot>();
    QCOMPARE(readMapFile(bytesOf(mapLines(rows, cols, levels)), *slot), error);
    if (error != ReadError::None) {
        QCOMPARE(slot->data, MapData()); // a refused header never reaches the slot
        return;
    }
    const int top = levels - 1;
    QCOMPARE(int(slot->data.MaxFloor), top);
    QCOMPARE(slot->levels[top].memo, QStringLiteral("m%1").arg(top));
    // The same rule as in mapLines: the top level of 101 has index 100 and so holds code 0.
    const quint8 code = quint8(top % 10);
    // The last entry of each grid is checked where it exists. Vertical walls need only a row and
    // horizontal walls only a column, while floors need both.
    if (rows > 0)
        QCOMPARE(slot->levels[top].vWallGrid[rows - 1][cols], code);
    if (cols > 0)
        QCOMPARE(slot->levels[top].hWallGrid[rows][cols - 1], code);
    if (rows > 0 && cols > 0)
        QCOMPARE(slot->levels[top].floorGrid[rows - 1][cols - 1], code);
}

// A memo line that is exactly the end marker ends the memo; the lines after it are then
// taken as the next level's rows.
void TestMapFileReader::memoEndsAtFirstMarker()
{
    QStringList one = mapLines(2, 2, 1);
    // Both inserts go in front of the closing marker, leaving m0, marker, "after", marker. The
    // single level ends at the first marker, and the two lines left over do not make the load
    // fail.
    one.insert(one.size() - 1, QStringLiteral("</MEMO>"));
    one.insert(one.size() - 1, QStringLiteral("after"));
    auto slot = std::make_unique<MapSlot>();
    QCOMPARE(readMapFile(bytesOf(one), *slot), ReadError::None);
    QCOMPARE(slot->levels[0].memo, QStringLiteral("m0"));

    // With a second level the two stray lines become its first rows, and every later line
    // moves down by two: its last floor rows end up in its memo.
    QStringList two = mapLines(2, 2, 2);
    const int firstMemoEnd = int(two.indexOf(QStringLiteral("</MEMO>")));
    two.insert(firstMemoEnd, QStringLiteral("</MEMO>"));
    two.insert(firstMemoEnd + 1, QStringLiteral("ZZZ"));
    QCOMPARE(readMapFile(bytesOf(two), *slot), ReadError::None);
    QCOMPARE(slot->levels[0].memo, QStringLiteral("m0"));
    QCOMPARE(codesOf(slot->levels[1].vWallGrid[0].data(), 3), QStringLiteral("35,35,35"));
    // The vertical walls take ZZZ and the stray marker, the horizontal walls 111, 111 and 11, and
    // the floors the next two lines of 11. The first real floor row then stands where the opening
    // marker belongs and is skipped without a look at its text, so the memo starts with the second
    // one.
    QCOMPARE(slot->levels[1].memo, QStringLiteral("11\r\n<MEMO>\r\nm1"));
}

void TestMapFileReader::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadError>("error");
    QTest::addColumn<bool>("headerRefused"); // the slot's record stays as it was
    const QStringList good = mapLines(3, 3, 2);
    // Works on a copy, so each case has a single changed line.
    auto with = [&](int line, const QString &text) {
        QStringList lines = good;
        lines[line] = text;
        return bytesOf(lines);
    };
    const QByteArray full = bytesOf(good);
    QTest::newRow("empty file") << QByteArray() << ReadError::EndOfFile << true;
    QTest::newRow("version line only") << QByteArray("Version = 0.11\r\n") << ReadError::EndOfFile << true;
    // The first 54 lines are the version line and 53 of the 54 settings lines.
    QTest::newRow("53 settings lines") << bytesOf(good.mid(0, 54)) << ReadError::EndOfFile << true;
    QTest::newRow("no NowFloor line") << bytesOf(good.mid(0, NowFloorLine)) << ReadError::EndOfFile << true;
    QTest::newRow("Tate 256") << with(TateLine, "Tate = 256") << ReadError::BadNumber << true;
    QTest::newRow("Yoko negative") << with(YokoLine, "Yoko = -1") << ReadError::BadNumber << true;
    // The half rounds to the even neighbour, 256, which no longer fits a byte.
    QTest::newRow("Setting 255.5") << with(7, "Setting4 = 255.5") << ReadError::BadNumber << true;
    // Too big for a byte, so it fails as a number. The 101 further down fits a byte and fails on
    // capacity instead.
    QTest::newRow("MaxFloor 300") << with(MaxFloorLine, "MaxFloor = 300") << ReadError::BadNumber << true;
    QTest::newRow("NowFloor -0.6") << with(NowFloorLine, "NowFloor = -0.6") << ReadError::BadNumber << true;
    QTest::newRow("Tate 102") << with(TateLine, "Tate = 102") << ReadError::TooLarge << true;
    QTest::newRow("MaxFloor 101") << with(MaxFloorLine, "MaxFloor = 101") << ReadError::TooLarge << true;
    const int firstNameLine = 15;
    // 0x81 starts a double-byte character, but 0x7F cannot be its second byte.
    QTest::newRow("name not CP932")
        << bytesOf(good.mid(0, firstNameLine)) + "FloorName1 = \x81\x7f\r\n" + bytesOf(good.mid(firstNameLine + 1))
        << ReadError::BadText << true;
    // Three characters would do for a horizontal wall or floor row, but a vertical wall row of
    // three columns needs four. From here on the header has been accepted, so the slot's record
    // may change.
    QTest::newRow("vertical row one short") << with(FirstGridLine, "000") << ReadError::ShortLine << false;
    QTest::newRow("row short after trimming") << with(FirstGridLine + 3, "00 ") << ReadError::ShortLine << false;
    // The second floor row. The comma ends the item after one character, and what follows is not
    // used to fill it up.
    QTest::newRow("comma early in a row") << with(FirstGridLine + 8, "0,00") << ReadError::ShortLine << false;
    QTest::newRow("empty row") << with(FirstGridLine + 9, "") << ReadError::ShortLine << false;
    // Four bytes but only two positions, where a horizontal wall row needs three.
    QTest::newRow("double-byte makes it short") << with(FirstGridLine + 4, "ああ") << ReadError::ShortLine << false;
    QStringList noMemoLine = good;
    noMemoLine.removeAt(int(good.indexOf(QStringLiteral("m1"))));
    QTest::newRow("no line between the markers") << bytesOf(noMemoLine) << ReadError::MissingMemo << false;
    QTest::newRow("ends inside a memo") << bytesOf(good.mid(0, good.size() - 1)) << ReadError::EndOfFile << false;
    QTest::newRow("ends inside the grids") << bytesOf(good.mid(0, FirstGridLine + 5)) << ReadError::EndOfFile << false;
    QTest::newRow("ends before the memo marker")
        << bytesOf(good.mid(0, int(good.indexOf(QStringLiteral("<MEMO>"))))) << ReadError::EndOfFile << false;
    QByteArray badMemo = full;
    // A lead byte with no second byte, since the line end follows it directly.
    badMemo.replace("m1", "\x82");
    QTest::newRow("memo not CP932") << badMemo << ReadError::BadText << false;
    QTest::newRow("row not CP932")
        << bytesOf(good.mid(0, FirstGridLine)) + "00\x82\x20\r\n" + bytesOf(good.mid(FirstGridLine + 1))
        << ReadError::BadText << false;
}

// A load goes into the lowest free slot; whatever fails, the maps already open stay as they
// were and the table still counts the same maps.
void TestMapFileReader::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadError, error);
    QFETCH(bool, headerRefused);
    auto table = MapTable::create();
    QCOMPARE(readMapFile(bytesOf(mapLines(4, 4, 3)), table->mapSlots[0]), ReadError::None);
    table->mapCount = 1;
    table->currentMap = 1;
    // A full copy taken before the failing load, to compare the open map with afterwards.
    auto openMap = std::make_unique<MapSlot>(table->mapSlots[0]);
    MapSlot &target = table->mapSlots[table->mapCount];
    // Values that a fresh slot would not have, so that a reader which reset or partly filled the
    // record before refusing the header is caught.
    target.data.Tate = 9;
    target.data.WallName[0] = QStringLiteral("earlier");
    const MapData before = target.data;

    QCOMPARE(readMapFile(bytes, target), error);
    // The reader fills a slot and leaves the table's counters to its caller, so these must not
    // move.
    QCOMPARE(table->mapCount, quint8(1));
    QCOMPARE(table->currentMap, quint8(1));
    QCOMPARE(table->mapSlots[0].data, openMap->data);
    for (size_t level = 0; level < openMap->levels.size(); ++level) {
        const Level &read = table->mapSlots[0].levels[level];
        const Level &open = openMap->levels[level];
        QVERIFY(read.floorGrid == open.floorGrid && read.vWallGrid == open.vWallGrid && read.hWallGrid == open.hWallGrid);
        QVERIFY(read.memo == open.memo);
    }
    if (headerRefused)
        QCOMPARE(target.data, before);
    // This holds even when the load failed after storing the header, so loops over the leftover
    // slot stay inside its grids.
    QVERIFY(target.data.Tate <= RowCapacity && target.data.Yoko <= ColCapacity);
    QVERIFY(target.data.MaxFloor <= MaxLevelIndex);
}

void TestMapFileReader::missingFile()
{
    QTemporaryDir dir;
    auto slot = std::make_unique<MapSlot>();
    QCOMPARE(readMapFileAt(dir.filePath(QStringLiteral("absent.map")), *slot), ReadError::CannotOpen);
    // A directory is refused with the same error as a missing file.
    QCOMPARE(readMapFileAt(dir.path(), *slot), ReadError::CannotOpen);
    const QString path = dir.filePath(QStringLiteral("ok.map"));
    QCOMPARE(writeFileBytes(path, bytesOf(mapLines(5, 6, 1))), WriteError::None);
    QCOMPARE(readMapFileAt(path, *slot), ReadError::None);
    QCOMPARE(slot->data.Yoko, quint8(6));
}

void TestMapFileReader::refusedFileTellsItsFormat_data()
{
    QTest::addColumn<std::optional<QByteArray>>("bytes"); // nothing: no such file
    QTest::addColumn<ReadError>("error");
    QTest::addColumn<FormatMark>("mark");
    const QStringList good = mapLines(3, 3, 2);
    // The format is told apart from the load error: this file is cut short, yet what is there is
    // enough to recognise it.
    QTest::newRow("current map cut in its grids")
        << std::optional(bytesOf(good.mid(0, FirstGridLine + 5))) << ReadError::EndOfFile << FormatMark::Current;
    QTest::newRow("first-version map") << std::optional(fileBytes(fixture("v1_sample.map"))) << ReadError::BadNumber
                                       << FormatMark::Version1;
    QTest::newRow("other text") << std::optional(QByteArray("a,b,c\r\n")) << ReadError::EndOfFile
                                << FormatMark::Neither;
    QTest::newRow("no such file") << std::optional<QByteArray>() << ReadError::CannotOpen << FormatMark::Neither;
}

// The reader says what the bytes it refused look like, for the message to say why.
void TestMapFileReader::refusedFileTellsItsFormat()
{
    QFETCH(std::optional<QByteArray>, bytes);
    QFETCH(ReadError, error);
    QFETCH(FormatMark, mark);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("refused.map"));
    if (bytes)
        putFile(path, *bytes);
    auto slot = std::make_unique<MapSlot>();
    // Starts at a mark other than the expected one, so the test fails if the reader never sets it.
    // When Neither is expected it starts at Current.
    FormatMark found = mark == FormatMark::Neither ? FormatMark::Current : FormatMark::Neither;
    QCOMPARE(readMapFileAt(path, *slot, &found), error);
    QCOMPARE(found, mark);
}

// None of these tests needs an application object, so main is generated without one.
QTEST_APPLESS_MAIN(TestMapFileReader)
#include "test_files_mapfile_read.moc"
