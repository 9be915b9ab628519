// Writing map files: the exact bytes, round trips through the reader, the refusals that
// keep a file faithful, and saves that fail without harming the file already there.
#include "files/cp932.h"
#include "files/mapfile.h"
#include "files/textfile.h"
#include "testsupport.h"
#include "writelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

namespace {

// The value-initialised slot is owned by the caller. Tests set only the entries they care about
// and count on a fresh slot for the rest.
std::unique_ptr<MapSlot> newSlot() { return std::make_unique<MapSlot>(); }

// The first difference between two maps over what a file carries, or nothing.
QString firstDifference(const MapSlot &a, const MapSlot &b)
{
    // The loops below take their sizes from a alone, so the records are compared before any grid
    // is.
    if (!(a.data == b.data))
        return QStringLiteral("record");
    const int rows = a.data.Tate, cols = a.data.Yoko;
    // MaxFloor is the index of the last level, not a count, hence the <=. Levels above it are not
    // compared.
    for (int level = 0; level <= a.data.MaxFloor; ++level) {
        const QString at = QStringLiteral(" level %1 row %2 col %3");
        // Both loops run one step past the cells, because the three grids differ in shape: floors
        // are rows x cols, vertical walls rows x (cols + 1), horizontal walls (rows + 1) x cols.
        // The guard on each comparison keeps to that grid's own shape, and the corner at (rows,
        // cols) belongs to none of them.
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c) {
                if (r < rows && c < cols && a.levels[level].floorGrid[r][c] != b.levels[level].floorGrid[r][c])
                    return QStringLiteral("floor") + at.arg(level).arg(r).arg(c);
                if (r < rows && a.levels[level].vWallGrid[r][c] != b.levels[level].vWallGrid[r][c])
                    return QStringLiteral("vWall") + at.arg(level).arg(r).arg(c);
                if (c < cols && a.levels[level].hWallGrid[r][c] != b.levels[level].hWallGrid[r][c])
                    return QStringLiteral("hWall") + at.arg(level).arg(r).arg(c);
            }
        if (a.levels[level].memo != b.levels[level].memo)
            return QStringLiteral("memo of level %1: %2 / %3").arg(level).arg(a.levels[level].memo, b.levels[level].memo);
    }
    return {};
}

// Every code 0..35 occurs in every grid of every level (each grid holds more than 36 entries).
void fillAllCodes(MapSlot &slot)
{
    const int rows = slot.data.Tate, cols = slot.data.Yoko;
    for (int level = 0; level <= slot.data.MaxFloor; ++level) {
        // The counter runs on through the three grids and starts 7 higher on each level, so
        // neighbouring levels and grids begin with different codes and a swap shows up. For 5 x 5
        // cells, level 1 starts its vertical walls at 7, its horizontal walls at 37 % 36 = 1 and
        // its floors at 67 % 36 = 31.
        int n = level * 7;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c <= cols; ++c)
                slot.levels[level].vWallGrid[r][c] = quint8(n++ % 36);
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c < cols; ++c)
                slot.levels[level].hWallGrid[r][c] = quint8(n++ % 36);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                slot.levels[level].floorGrid[r][c] = quint8(n++ % 36);
    }
}

// Takes the number of levels, while the record holds the index of the last one: 9 levels give
// MaxFloor 8 and NowFloor 4. The arguments must fit a byte. Grids and memos are left alone.
void setRecord(MapData &map, int rows, int cols, int levels)
{
    map.Tate = quint8(rows);
    map.Yoko = quint8(cols);
    map.MaxFloor = quint8(levels - 1);
    map.NowFloor = quint8(levels / 2);
    map.FloorFileName = QStringLiteral("石畳.bmp");
    map.WallFileName = QStringLiteral("wall01.bmp");
    // Steps of 25 keep the values distinct, and they fit a byte up to index 10 (250).
    for (int i = 0; i < SettingCount; ++i)
        map.Setting[i] = quint8(i * 25);
    // The wall names contain " = ", the same text that parts key from value on a line, so a reader
    // that split at the last one would lose part of the name.
    for (int i = 0; i < NameCount; ++i) {
        map.FloorName[i] = QStringLiteral("床%1").arg(i);
        map.WallName[i] = QStringLiteral("壁 = %1").arg(i);
    }
}

// Counts line ends, not lines: text after the last CR LF would not be counted, nor would a bare
// line feed.
int lineCount(const QByteArray &bytes) { return int(bytes.count("\r\n")); }

// The map of the hand-written file tests/data/map5x5.map.
void fillGoldenMap(MapSlot &slot)
{
    // Only entries that differ from a fresh slot are set here, so the slot passed in must be new.
    MapData &map = slot.data;
    map.Tate = 5;
    map.Yoko = 5;
    map.MaxFloor = 1;
    map.NowFloor = 1;
    map.FloorFileName = QStringLiteral("石畳.bmp");
    map.WallFileName = QStringLiteral("wall01.bmp");
    // The list reaches both ends of a byte, 0 and 255.
    map.Setting = {0, 1, 2, 3, 4, 5, 6, 7, 8, 255};
    map.FloorName[0] = QStringLiteral("床");
    map.FloorName[1] = QStringLiteral("水");
    map.FloorName[19] = QStringLiteral("闇");
    map.WallName[0] = QStringLiteral("壁");
    map.WallName[1] = QStringLiteral("扉");
    map.WallName[19] = QStringLiteral("隠し扉");
    // Five columns have six vertical wall positions per row, so 0 and 5 are the outer sides. The
    // floor codes count from 0 to 24, which covers digits and letters: row 2, column 3 holds 13,
    // written as D.
    for (int r = 0; r < 5; ++r) {
        slot.levels[0].vWallGrid[r][0] = slot.levels[0].vWallGrid[r][5] = 1;
        for (int c = 0; c < 5; ++c)
            slot.levels[0].floorGrid[r][c] = quint8(r * 5 + c);
    }
    // These single entries come after the loop because two of them overwrite what it set: the
    // outer wall at [4][5] and the floor at [4][4], which was 24, become 35, the highest code,
    // written as Z.
    slot.levels[0].vWallGrid[2][1] = 2;
    slot.levels[0].vWallGrid[4][5] = 35;
    slot.levels[0].floorGrid[4][4] = 35;
    for (int c = 0; c < 5; ++c)
        slot.levels[0].hWallGrid[0][c] = slot.levels[0].hWallGrid[5][c] = 1;
    // Horizontal row 2 lies between cell rows 1 and 2. The next line must follow the loop above,
    // since it replaces one of the bottom walls.
    slot.levels[0].hWallGrid[2][2] = 2;
    slot.levels[0].hWallGrid[5][4] = 35;
    // Two lines with no break after the second. The tilde-like marks are the fullwidth form that
    // CP932 uses, where other Shift JIS tables have the wave dash.
    slot.levels[0].memo = QStringLiteral("一階の入口\r\n～ここから～");
    // Only the first and last rows get side walls on this level, so its rows are not all alike.
    // Its memo stays empty.
    for (int r : {0, 4})
        slot.levels[1].vWallGrid[r][0] = slot.levels[1].vWallGrid[r][5] = 2;
    for (int c = 0; c < 5; ++c)
        slot.levels[1].hWallGrid[0][c] = slot.levels[1].hWallGrid[5][c] = 2;
    slot.levels[1].floorGrid[2][2] = 9;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data fills the table for the test
// of the same name, which then runs once per row. Every test builds its own slot, and those that
// touch the disk use their own temporary directory, so none depends on the order of the others.
class TestMapFileWriter : public QObject {
    Q_OBJECT
private slots:
    void goldenFile();
    void roundTrip();
    void lineCountAndEnds_data();
    void lineCountAndEnds();
    void refusesWhatCannotBeWritten_data();
    void refusesWhatCannotBeWritten();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void saveReplacesFile();
    void mapExtension_data();
    void mapExtension();
};

void TestMapFileWriter::goldenFile()
{
    auto slot = newSlot();
    fillGoldenMap(*slot);
    const QString golden = QStringLiteral(TESSAREL_TEST_DATA "/map5x5.map");
    QByteArray bytes;
    // The version is an argument because it is not part of the map. The comparison after this
    // covers every byte, including spacing, key order and line ends.
    QCOMPARE(mapFileBytes(*slot, QStringLiteral("0.11"), bytes), WriteError::None);
    QCOMPARE(bytes, fileBytes(golden));

    // And the reader gives the same map back from the file.
    auto back = newSlot();
    QCOMPARE(readMapFileAt(golden, *back), ReadError::None);
    QCOMPARE(firstDifference(*slot, *back), QString());
}

void TestMapFileWriter::roundTrip()
{
    auto slot = newSlot();
    // Rows and columns differ so that swapping them cannot go unnoticed. Nine levels give each of
    // the nine memos below a level of its own.
    setRecord(slot->data, 7, 9, 9);
    slot->data.NowFloor = 6;
    fillAllCodes(*slot);
    for (Level &level : slot->levels)
        level.memo.clear();
    // The break is a separator here: a memo ending in one has an empty last line, and two breaks
    // alone make three empty lines. The empty memo still needs a line of its own in the file,
    // because the reader refuses markers with nothing between them.
    const QStringList memos{
        QString(),
        QStringLiteral("一行目\r\n二行目"),
        QStringLiteral("ends with a break\r\n"),
        QStringLiteral("～波ダッシュ～ と 日本語, コンマ"),
        QStringLiteral("\r\n\r\n"),
        QStringLiteral(" </MEMO>\r\n</MEMO> \r\n<MEMO>"), // near the marker is not the marker
        QStringLiteral("lone\rreturn\r"),
        QStringLiteral("\"quoted\",0123"),
        // Control characters on a Japanese line and on a plain one: each line is converted
        // by itself on both ways, so neither changes.
        QStringLiteral("制御\x1a\x1c\x7f\r\nplain \x1a\x1c\x7f"),
    };
    for (int i = 0; i < memos.size(); ++i)
        slot->levels[i].memo = memos[i];

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.map"));
    QCOMPARE(writeMapFile(path, *slot, QStringLiteral("0.11")), WriteError::None);
    // A mistake made alike by writer and reader would survive the round trip, so the first three
    // lines are also checked as text.
    QVERIFY(fileBytes(path).startsWith("Version = 0.11\r\nTate = 7\r\nYoko = 9\r\n"));

    auto back = newSlot();
    QCOMPARE(readMapFileAt(path, *back), ReadError::None);
    QCOMPARE(firstDifference(*slot, *back), QString());
}

void TestMapFileWriter::lineCountAndEnds_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("levels");
    QTest::newRow("5 x 5, one level") << 5 << 5 << 1;
    QTest::newRow("1 x 100, three levels") << 1 << 100 << 3;
    // With no rows there is still one horizontal wall row, which is written as an empty line: 57 +
    // 4 = 61 lines.
    QTest::newRow("no cells") << 0 << 0 << 1;
    QTest::newRow("full capacity") << 101 << 101 << 101;
}

void TestMapFileWriter::lineCountAndEnds()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, levels);
    auto slot = newSlot();
    setRecord(slot->data, rows, cols, levels);
    fillAllCodes(*slot);
    // One memo line per level is what the count below assumes.
    for (int level = 0; level < levels; ++level)
        slot->levels[level].memo = QStringLiteral("%1階").arg(level + 1);
    QByteArray bytes;
    QCOMPARE(mapFileBytes(*slot, QStringLiteral("0.11"), bytes), WriteError::None);
    // The fixed part takes 57 lines. A level takes rows + (rows + 1) + rows grid lines, two memo
    // markers and one memo line, which is 3 * rows + 4. So 5 x 5 with one level gives 57 + 19 =
    // 76, and full capacity gives 57 + 101 * 307 = 31064.
    QCOMPARE(lineCount(bytes), 57 + levels * (3 * rows + 4));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n")); // no bare line feed
    QVERIFY(bytes.endsWith("</MEMO>\r\n"));

    auto back = newSlot();
    QCOMPARE(readMapFile(bytes, *back), ReadError::None);
    QCOMPARE(firstDifference(*slot, *back), QString());
}

void TestMapFileWriter::refusesWhatCannotBeWritten_data()
{
    // Each entry reads key=value; the key picks the field that the test spoils in an otherwise
    // valid map.
    QTest::addColumn<QString>("what");
    QTest::addColumn<WriteError>("error");
    QTest::newRow("memo line is the end marker") << "memo=</MEMO>" << WriteError::MemoMarker;
    QTest::newRow("end marker as a later line") << "memo=a\r\n</MEMO>\r\nb" << WriteError::MemoMarker;
    QTest::newRow("end marker after a bare line feed") << "memo=a\n</MEMO>" << WriteError::MemoMarker;
    QTest::newRow("end marker as the last line") << "memo=a\r\n</MEMO>" << WriteError::MemoMarker;
    QTest::newRow("memo outside CP932") << "memo=café" << WriteError::Unencodable;
    QTest::newRow("emoji in memo") << "memo=😀" << WriteError::Unencodable;
    QTest::newRow("name outside CP932") << "name=Ω≠é" << WriteError::Unencodable;
    // A line feed in a name would split its line and shift every line after it, and the reader
    // goes by line position.
    QTest::newRow("line feed in a name") << "name=two\nlines" << WriteError::Unencodable;
    QTest::newRow("code 36 on a floor") << "floor=36" << WriteError::Unencodable;
    QTest::newRow("code 255 on a wall") << "wall=255" << WriteError::Unencodable;
    // Rows and columns are counts and may reach 101, while MaxFloor is an index and may reach 100,
    // so 101 there already means 102 levels.
    QTest::newRow("rows beyond capacity") << "rows=102" << WriteError::CannotWrite;
    QTest::newRow("columns beyond capacity") << "cols=102" << WriteError::CannotWrite;
    QTest::newRow("levels beyond capacity") << "maxfloor=101" << WriteError::CannotWrite;
}

void TestMapFileWriter::refusesWhatCannotBeWritten()
{
    QFETCH(QString, what);
    QFETCH(WriteError, error);
    auto slot = newSlot();
    setRecord(slot->data, 5, 6, 3);
    // Filled while the sizes are still small. The cases that raise a size do so afterwards, since
    // filling 102 rows would index beyond the capacity.
    fillAllCodes(*slot);
    const QString key = what.section(QLatin1Char('='), 0, 0);
    // Everything after the first equals sign, so a value may contain more of them.
    const QString value = what.section(QLatin1Char('='), 1);
    if (key == QLatin1String("memo"))
        slot->levels[2].memo = value; // the last level, so nothing after it could hide the fault
    else if (key == QLatin1String("name"))
        slot->data.WallName[7] = value;
    else if (key == QLatin1String("floor"))
        slot->levels[1].floorGrid[4][5] = quint8(value.toInt());
    else if (key == QLatin1String("wall"))
        slot->levels[2].hWallGrid[5][0] = quint8(value.toInt());
    else if (key == QLatin1String("rows"))
        slot->data.Tate = quint8(value.toInt());
    else if (key == QLatin1String("cols"))
        slot->data.Yoko = quint8(value.toInt());
    else if (key == QLatin1String("maxfloor"))
        slot->data.MaxFloor = quint8(value.toInt());

    // Preset so that a refusal which had already cleared or partly filled the output would show.
    QByteArray out("untouched");
    QCOMPARE(mapFileBytes(*slot, QStringLiteral("0.11"), out), error);
    QCOMPARE(out, QByteArray("untouched"));
}

void TestMapFileWriter::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("directory does not exist") << "missing-dir";
    QTest::newRow("path is a directory") << "directory";
    QTest::newRow("end marker in a memo") << "marker";
    QTest::newRow("character outside CP932") << "unencodable";
    QTest::newRow("read-only directory") << "read-only";
    QTest::newRow("disk full half way") << "full";
}

void TestMapFileWriter::failedSaveKeepsOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto slot = newSlot();
    setRecord(slot->data, 5, 5, 2);
    fillAllCodes(*slot);
    const QByteArray old("an earlier file\r\n");
    QString path = dir.filePath(QStringLiteral("keep.map"));
    QCOMPARE(writeFileBytes(path, old), WriteError::None);
    // The cases where the file system refuses keep this default; the two with bad content replace
    // it.
    WriteError expected = WriteError::CannotWrite;

    // Here and in the next case path moves away from keep.map, which still has to be unchanged at
    // the end.
    if (how == QLatin1String("missing-dir")) {
        path = dir.filePath(QStringLiteral("nowhere/new.map"));
    } else if (how == QLatin1String("directory")) {
        path = dir.filePath(QStringLiteral("folder.map"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.map")));
    } else if (how == QLatin1String("marker")) {
        slot->levels[1].memo = QStringLiteral("</MEMO>");
        expected = WriteError::MemoMarker;
    } else if (how == QLatin1String("unencodable")) {
        slot->levels[0].memo = QStringLiteral("naïve");
        expected = WriteError::Unencodable;
    } else if (how == QLatin1String("read-only")) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        // Some users, such as root on Unix, may write despite the permissions. The probe finds
        // that out, and the permissions are put back before skipping so that the temporary
        // directory can be removed.
        QFile probe(dir.filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permissions do not stop this user from writing");
        }
    }

    // Taken after the case is set up, so that folder.map counts as present and only something left
    // behind by the save makes a difference.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (how == QLatin1String("full")) {
        // The new file may not grow past half its size: the system takes the first half of
        // the write and refuses the rest, as a disk that fills up does.
        QByteArray bytes;
        // Building the bytes first gives the size to halve and shows that the content itself is
        // acceptable, so the failure comes from the limit.
        QCOMPARE(mapFileBytes(*slot, QStringLiteral("0.11"), bytes), WriteError::None);
        const QByteArray report = testing::inChild([&] {
            testing::limitFileSize(bytes.size() / 2);
            return QByteArray(writeMapFile(path, *slot, QStringLiteral("0.11")) == WriteError::None ? "written" : "not written");
        });
        QCOMPARE(report, QByteArray("not written"));
    } else {
        QCOMPARE(writeMapFile(path, *slot, QStringLiteral("0.11")), expected);
    }
    // Gives write access back so that the temporary directory can be cleaned up.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("keep.map"))), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // Where path is not keep.map, the failed save must not have created a file there.
    QVERIFY(!QFileInfo(path).isFile() || path.endsWith(QLatin1String("keep.map")));
}

void TestMapFileWriter::saveReplacesFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.map"));
    // Far longer than the 76 lines of the new map, so a save that overwrote without truncating
    // would leave a tail of x.
    QCOMPARE(writeFileBytes(path, QByteArray(100000, 'x')), WriteError::None);
    auto slot = newSlot();
    setRecord(slot->data, 5, 5, 1);
    QCOMPARE(writeMapFile(path, *slot, QStringLiteral("0.07")), WriteError::None);
    QByteArray expected;
    QCOMPARE(mapFileBytes(*slot, QStringLiteral("0.07"), expected), WriteError::None);
    QCOMPARE(fileBytes(path), expected);
    QVERIFY(expected.startsWith("Version = 0.07\r\n"));
    // No temporary or backup file may remain beside the map.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("map.map")});
}

void TestMapFileWriter::mapExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Only a name ending in exactly .map, in lower case, is kept. Any other gets the extension
    // added and never replaced, so .MAP becomes .MAP.map.
    QTest::newRow("plain name") << "/d/dungeon" << "/d/dungeon.map";
    QTest::newRow("already .map") << "/d/dungeon.map" << "/d/dungeon.map";
    QTest::newRow("capital .MAP") << "/d/dungeon.MAP" << "/d/dungeon.MAP.map";
    QTest::newRow("mixed case") << "/d/dungeon.Map" << "/d/dungeon.Map.map";
    QTest::newRow("backup name") << "/d/old.map.bak" << "/d/old.map.bak.map";
    QTest::newRow("directory only") << "/d/" << "/d/.map";
    QTest::newRow("just .map") << ".map" << ".map";
    QTest::newRow("shorter than four") << "map" << "map.map";
    QTest::newRow("empty") << "" << ".map";
    QTest::newRow("Japanese") << "/d/（変換済）古い.map" << "/d/（変換済）古い.map";
}

void TestMapFileWriter::mapExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(withMapExtension(path), expected);
}

// Supplies a main without an application object. The moc file is included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestMapFileWriter)
#include "test_files_mapfile.moc"
