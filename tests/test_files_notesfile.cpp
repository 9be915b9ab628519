// The notes file beside a map: its exact bytes, every character read back as written, and
// what the reader refuses (with the reason the message shows) or leaves out.
#include "core/texts.h"
#include "fakeeditor.h"
#include "files/defaultsfile.h"
#include "files/loadsave.h"
#include "files/notesfile.h"
#include "files/notetext.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace tess;

namespace {

std::unique_ptr<MapSlot> mapOf(int rows, int cols, int levels)
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = quint8(rows);
    slot->data.Yoko = quint8(cols);
    slot->data.MaxFloor = quint8(levels - 1);
    return slot;
}

QByteArray header() { return QByteArray(NotesFileHeader) + "\r\n"; }

} // namespace

class NotesFileTest : public QObject {
    Q_OBJECT
private slots:
    void bytesOfAFile();
    void everyCharacterComesBack_data();
    void everyCharacterComesBack();
    void refusals_data();
    void refusals();
    void linesInAnyOrderAndRepeatedMarkers();
    void notesOutsideTheMapAreDroppedAndTold();
    void writerLeavesOutWhatLiesOutsideTheMap();
    void readInTwoHalvesGivesTheSame_data();
    void readInTwoHalvesGivesTheSame();
    void onlyRegularFilesWithinTheLimit();
    void saveStopsWhenTheOldNotesCannotGo();
    void saveLeavesWhatIsNotAFileBesideTheMap_data();
    void saveLeavesWhatIsNotAFileBesideTheMap();
    void sideFileKeepsItsPermissions();
};

// The form the help page documents, byte for byte: header, level/column/row from 1, CR LF.
void NotesFileTest::bytesOfAFile()
{
    auto slot = mapOf(10, 10, 3);
    slot->levels[0].notes.insert(noteKey(0, 0), CellNote{QStringLiteral("宝"), QStringLiteral("鍵は\n右, \"奥\"")});
    slot->levels[2].notes.insert(noteKey(9, 4), CellNote{QString(), QStringLiteral("a\\b")});
    slot->levels[0].notes.insert(noteKey(3, 1), CellNote{QStringLiteral("B,1"), QString()});
    QVERIFY(hasNotesToWrite(*slot));
    const QByteArray expected = header() + QByteArray("1,1,1,宝,鍵は\\n右\\, \"奥\"\r\n") + "1,4,2,B\\,1,\r\n"
        + "3,10,5,,a\\\\b\r\n";
    QCOMPARE(notesFileBytes(*slot), expected);
    QVERIFY(!hasNotesToWrite(*mapOf(10, 10, 3)));
}

void NotesFileTest::everyCharacterComesBack_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("鍵") << QStringLiteral("宝箱の中に鍵");
    QTest::newRow("line breaks") << QStringLiteral("\r") << QStringLiteral("一行目\r\n二行目\n\r三行目\r\n");
    QTest::newRow("quotes and commas") << QStringLiteral(",\"") << QStringLiteral("\"a\",'b',,c,");
    QTest::newRow("backslashes and escapes") << QStringLiteral("\\") << QStringLiteral("\\n is not \\u0041, \\\\");
    QTest::newRow("controls") << units({0, 9}) << units({0x1F, 0x7F, 'x', 0x0B, 0x85});
    QTest::newRow("surrogate pair") << units({0xD83D, 0xDD11}) << units({0xD842, 0xDFB7, 'x', 0xD83D, 0xDE00});
    QTest::newRow("lone surrogates") << units({0xDC00, 0xD800}) << units({'a', 0xD800, 'b', 0xDFFF, 0xD800});
    QTest::newRow("byte order mark") << units({0xFEFF}) << units({0xFEFF, 'x'});
    QTest::newRow("long marker") << QStringLiteral("地下三階") << QString();
    QTest::newRow("empty") << QString() << QString();
}

// A note is written, read and written again: the notes and the bytes are the same.
void NotesFileTest::everyCharacterComesBack()
{
    QFETCH(QString, marker);
    QFETCH(QString, text);
    auto slot = mapOf(100, 100, 101);
    const CellNote note{marker, text};
    slot->levels[100].notes.insert(noteKey(99, 99), note);
    slot->levels[0].notes.insert(noteKey(5, 0), note);
    const QByteArray bytes = notesFileBytes(*slot);
    const NotesFileRead read = readNotesFile(bytes, slot->data);
    QVERIFY(!read.refused);
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.notes[100].value(noteKey(99, 99)), note);
    QCOMPARE(read.notes[0].value(noteKey(5, 0)), note);
    QCOMPARE(read.notes[0].size() + read.notes[100].size(), 2);
    for (size_t level = 0; level < slot->levels.size(); ++level)
        slot->levels[level].notes = read.notes[level];
    QCOMPARE(notesFileBytes(*slot), bytes);
    // Each line is one line: its field holds no CR or LF of its own.
    QCOMPARE(bytes.count("\r\n"), 3);
    QCOMPARE(bytes.count('\n'), 3);
    // Every other control character is written as an escape, never as its own byte.
    QByteArray withoutLineEnds = bytes;
    withoutLineEnds.replace("\r\n", "");
    for (const char c : std::as_const(withoutLineEnds))
        QVERIFY2(uchar(c) >= 0x20 && uchar(c) != 0x7F,
                 qPrintable(QStringLiteral("raw byte %1").arg(uchar(c), 2, 16, QLatin1Char('0'))));
}

void NotesFileTest::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray good = "1,1,1,a,b\r\n";
    QTest::newRow("empty file") << QByteArray() << texts::notesBadHeader();
    QTest::newRow("other version") << QByteArray("TessarelNotes = 2\r\n") + good << texts::notesBadHeader();
    QTest::newRow("header with LF only") << QByteArray("TessarelNotes = 1\n") + good << texts::notesBadHeader();
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + header() + good << texts::notesBadHeader();
    QTest::newRow("bad UTF-8") << header() + good + "1,2,1,a,\xC3\x28\r\n" << texts::notesBadUtf8(3);
    QTest::newRow("encoded surrogate") << header() + "1,2,1,\xED\xA0\x80,x\r\n" << texts::notesBadUtf8(2);
    QTest::newRow("four fields") << header() + good + "1,2,1,a\r\n" << texts::notesBadLine(3);
    QTest::newRow("six fields") << header() + "1,2,1,a,b,c\r\n" << texts::notesBadLine(2);
    QTest::newRow("empty line") << header() + "\r\n" + good << texts::notesBadLine(2);
    QTest::newRow("bare LF") << header() + "1,2,1,a,b\nc\r\n" << texts::notesBadLine(2);
    QTest::newRow("unknown escape") << header() + "1,2,1,a,\\t\r\n" << texts::notesBadLine(2);
    QTest::newRow("short code unit") << header() + "1,2,1,a,\\u12\r\n" << texts::notesBadLine(2);
    QTest::newRow("backslash at end") << header() + "1,2,1,a,b\\\r\n" << texts::notesBadLine(2);
    QTest::newRow("level 0") << header() + "0,1,1,a,b\r\n" << texts::notesBadLine(2);
    QTest::newRow("leading zero") << header() + "1,01,1,a,b\r\n" << texts::notesBadLine(2);
    QTest::newRow("sign") << header() + "1,+1,1,a,b\r\n" << texts::notesBadLine(2);
    QTest::newRow("four digits") << header() + "1,1,1000,a,b\r\n" << texts::notesBadLine(2);
    QTest::newRow("same cell twice") << header() + good + "2,1,1,a,b\r\n" + good << texts::notesTwiceOnCell(4);
    QTest::newRow("same cell twice, out of order")
        << header() + "1,3,1,a,b\r\n" + good + "1,3,1,a,b\r\n" << texts::notesTwiceOnCell(4);
    QTest::newRow("three-byte character cut short") << header() + "1,2,1,a,\xE3\x81\r\n" << texts::notesBadUtf8(2);
    QTest::newRow("overlong three-byte form") << header() + "1,2,1,\xE0\x80\xAF,b\r\n" << texts::notesBadUtf8(2);
}

// A file the reader refuses gives no note at all, and says why.
void NotesFileTest::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const NotesFileRead read = readNotesFile(bytes, mapOf(20, 20, 3)->data);
    QVERIFY(read.refused);
    QCOMPARE(read.problem, problem);
    for (const LevelNotes &notes : read.notes)
        QVERIFY(notes.isEmpty());
    QCOMPARE(texts::notesReadFailed(problem), QStringLiteral("注記を読み込めませんでした\n") + problem);
}

// The lines need not come in the writer's order, and a marker met again (or one that only
// begins like another) reads as its own characters every time.
void NotesFileTest::linesInAnyOrderAndRepeatedMarkers()
{
    const QByteArray bytes = header() + "2,5,3,宝,x\r\n" + "1,2,2,宝1,y\r\n" + "1,1,2,\\\\,z\r\n" + "2,1,1,宝,\r\n"
        + "1,9,1,宝1,w\r\n" + "1,3,2,\\\\,v\r\n";
    const NotesFileRead read = readNotesFile(bytes, mapOf(20, 20, 3)->data);
    QVERIFY(!read.refused);
    QVERIFY(read.problem.isEmpty());
    const LevelNotes first{{noteKey(8, 0), CellNote{QStringLiteral("宝1"), QStringLiteral("w")}},
                           {noteKey(0, 1), CellNote{QStringLiteral("\\"), QStringLiteral("z")}},
                           {noteKey(1, 1), CellNote{QStringLiteral("宝1"), QStringLiteral("y")}},
                           {noteKey(2, 1), CellNote{QStringLiteral("\\"), QStringLiteral("v")}}};
    const LevelNotes second{{noteKey(0, 0), CellNote{QStringLiteral("宝"), QString()}},
                            {noteKey(4, 2), CellNote{QStringLiteral("宝"), QStringLiteral("x")}}};
    QCOMPARE(read.notes[0], first);
    QCOMPARE(read.notes[1], second);
    QVERIFY(read.notes[2].isEmpty());
}

// A map of 4 rows by 6 columns and 2 levels: the notes beyond any edge go, the rest stay.
void NotesFileTest::notesOutsideTheMapAreDroppedAndTold()
{
    const QByteArray bytes = header() + "1,6,4,in,corner\r\n" + "1,7,1,x,beyond the last column\r\n"
        + "2,1,5,x,beyond the last row\r\n" + "3,1,1,x,beyond the top level\r\n" + "101,1,1,x,past any slot\r\n"
        + "2,1,1,in,other level\r\n" + "1,1,999,x,far\r\n";
    const NotesFileRead read = readNotesFile(bytes, mapOf(4, 6, 2)->data);
    QVERIFY(!read.refused);
    QCOMPARE(read.problem, texts::notesOutsideMap(5));
    QCOMPARE(read.notes[0].keys(), QList<quint16>{noteKey(5, 3)});
    QCOMPARE(read.notes[1].keys(), QList<quint16>{noteKey(0, 0)});
    QCOMPARE(read.notes[1].first().text, QStringLiteral("other level"));
    for (int level = 2; level < LevelCapacity; ++level)
        QVERIFY(read.notes[level].isEmpty());
    // A last line without its CR LF is taken too.
    const NotesFileRead unended = readNotesFile(header() + "1,1,1,a,b", mapOf(4, 6, 2)->data);
    QVERIFY(!unended.refused);
    QCOMPARE(unended.notes[0].value(noteKey(0, 0)).text, QStringLiteral("b"));
}

// The open reads the notes beside the map before the map's size is known and fits them to it
// after: whatever the bytes, that gives what the one-pass read gives for a map of 4 rows by
// 6 columns and 2 levels, notes, message and refusal alike.
void NotesFileTest::readInTwoHalvesGivesTheSame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("kept");
    const QByteArray in = "1,2,2,a,in\r\n";
    QTest::newRow("all inside") << header() + "1,1,1,a,b\r\n" + "2,6,4,c,d\r\n" << 2 << QString() << 2;
    QTest::newRow("some outside") << header() + "1,7,1,x,col\r\n" + in + "3,1,1,x,level\r\n" + "1,1,5,x,row\r\n" << 2
                                  << texts::notesOutsideMap(3) << 1;
    QTest::newRow("a cell outside named twice")
        << header() + "1,7,1,x,a\r\n" + in + "1,7,1,x,b\r\n" + "2,1,1,y,after\r\n" << 2 << texts::notesOutsideMap(2) << 2;
    QTest::newRow("a cell outside twice, then one inside twice")
        << header() + "3,1,1,x,a\r\n" + "3,1,1,x,b\r\n" + in + in << 2 << texts::notesTwiceOnCell(5) << 0;
    QTest::newRow("a cell inside named twice") << header() + in + "1,7,1,x,a\r\n" + in << 2 << texts::notesTwiceOnCell(4) << 0;
    QTest::newRow("a bad line after notes outside") << header() + "1,7,1,x,a\r\n" + "1,x,1,a,b\r\n" << 2
                                                    << texts::notesBadLine(3) << 0;
    QTest::newRow("no header") << QByteArray("1,1,1,a,b\r\n") << 2 << texts::notesBadHeader() << 0;

    // Files large enough to be parsed in pieces side by side: 100 notes on each of 100 levels,
    // 10 by 10 cells, of which 6 by 4 lie on the map on each of its levels.
    QByteArray many = header();
    for (int i = 0; i < 10000; ++i)
        many += QByteArray::number(i / 100 + 1) + ',' + QByteArray::number(i % 10 + 1) + ',' + QByteArray::number(i % 100 / 10 + 1)
            + ",宝," + QByteArray::number(i) + "番目の注記、罠に注意\\n右の扉\r\n";
    QTest::newRow("many notes") << many << 2 << texts::notesOutsideMap(10000 - 48) << 48;
    QTest::newRow("many notes, all levels on the map") << many << 100 << texts::notesOutsideMap(10000 - 2400) << 2400;
    QTest::newRow("many notes, one named again at the end") << many + "2,3,4,a,b\r\n" << 2 << texts::notesTwiceOnCell(10002) << 0;
    QTest::newRow("many notes, one outside named again") << many + "60,3,4,a,b\r\n" << 2
                                                          << texts::notesOutsideMap(10001 - 48) << 48;
    QTest::newRow("many notes, a bad line at the end") << many + "1,x,1,a,b\r\n" << 2 << texts::notesBadLine(10002) << 0;
    const qsizetype middle = many.indexOf("\r\n", many.size() / 2) + 2;
    QTest::newRow("many notes, bad UTF-8 in the middle")
        << many.first(middle) + "5,5,5,\xff,b\r\n" + many.sliced(middle) << 2
        << texts::notesBadUtf8(int(many.first(middle).count("\r\n")) + 1) << 0;
}

void NotesFileTest::readInTwoHalvesGivesTheSame()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, levels);
    QFETCH(QString, problem);
    QFETCH(int, kept);
    const MapData map = mapOf(4, 6, levels)->data;
    const NotesFileRead once = readNotesFile(bytes, map);
    const NotesFileRead halves = fitNotesToMap(parseNotesFile(bytes), map);
    QCOMPARE(halves.problem, problem);
    QCOMPARE(halves.problem, once.problem);
    QCOMPARE(halves.refused, once.refused);
    QCOMPARE(halves.notes, once.notes);
    qsizetype count = 0;
    for (const LevelNotes &notes : halves.notes)
        count += notes.size();
    QCOMPARE(count, kept);
}

// The map file leaves out the cells outside the map's size; its notes file does the same, so
// that reading it back drops nothing.
void NotesFileTest::writerLeavesOutWhatLiesOutsideTheMap()
{
    auto slot = mapOf(5, 5, 2);
    slot->levels[0].notes.insert(noteKey(5, 0), CellNote{QStringLiteral("x"), QStringLiteral("column 6")});
    slot->levels[0].notes.insert(noteKey(0, 5), CellNote{QStringLiteral("x"), QStringLiteral("row 6")});
    slot->levels[2].notes.insert(noteKey(0, 0), CellNote{QStringLiteral("x"), QStringLiteral("level 3")});
    QVERIFY(!hasNotesToWrite(*slot));
    slot->levels[1].notes.insert(noteKey(4, 4), CellNote{QStringLiteral("y"), QStringLiteral("kept")});
    QVERIFY(hasNotesToWrite(*slot));
    QCOMPARE(notesFileBytes(*slot), header() + "2,5,5,y,kept\r\n");
}

void NotesFileTest::onlyRegularFilesWithinTheLimit()
{
    QTemporaryDir dir;
    const MapData map = mapOf(10, 10, 1)->data;
    const QString path = dir.filePath(QStringLiteral("a.map.notes"));
    QVERIFY(!readNotesFileAt(path, map));
    QCOMPARE(notesPathFor(dir.filePath(QStringLiteral("a.map"))), path);

    QVERIFY(QDir().mkdir(path));
    auto read = readNotesFileAt(path, map);
    QVERIFY(read && read->refused);
    QCOMPARE(read->problem, texts::notesNotAFile());
    QVERIFY(QDir().rmdir(path));

    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    read = readNotesFileAt(path, map); // never waits for a writer
    QVERIFY(read && read->refused);
    QCOMPARE(read->problem, texts::notesNotAFile());
    QVERIFY(QFile::remove(path));

    {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.write(header() + "1,1,1,a,b\r\n"));
        QVERIFY(big.resize(NotesFileByteLimit + 1)); // sparse: no 16 MB written
    }
    read = readNotesFileAt(path, map);
    QVERIFY(read && read->refused);
    QCOMPARE(read->problem, texts::notesTooLarge());

    // A link is not read, even to a good notes file elsewhere.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.notes"));
    putFile(elsewhere, header() + "1,1,1,a,b\r\n");
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(elsewhere, path));
    read = readNotesFileAt(path, map);
    QVERIFY(read && read->refused);
    QCOMPARE(read->problem, texts::notesNotAFile());
    QVERIFY(QFile::remove(path));

    putFile(path, header() + "1,1,1,a,b\r\n");
    read = readNotesFileAt(path, map);
    QVERIFY(read && !read->refused);
    QCOMPARE(read->notes[0].value(noteKey(0, 0)), (CellNote{QStringLiteral("a"), QStringLiteral("b")}));
}

// A map without notes saved where a notes file (here a folder with a file in it) cannot be
// removed: the save fails and the map file stays as it was.
void NotesFileTest::saveStopsWhenTheOldNotesCannotGo()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixture("defaults_small.dat"), dir.filePath(QStringLiteral("defalut.dat"))));
    QString path = dir.filePath(QStringLiteral("a.map"));
    putFile(path, "old map");
    QVERIFY(QDir().mkdir(notesPathFor(path)));
    putFile(notesPathFor(path) + QStringLiteral("/inside"), "x");
    testing::Editor e;
    newMap(e.ctx, defaultsFileReader(dir.path()));
    e.window.answers = {true};
    QCOMPARE(SaveFile(e.ctx, path), FileOutcome::Failed);
    QCOMPARE(e.window.messages(), QStringList{QStringLiteral("message:") + texts::saveFailed() + QLatin1Char('\n')
                                              + texts::sideFileNotAFile(QStringLiteral("a.map.notes"))});
    QCOMPARE(fileBytes(path), QByteArray("old map"));
    QCOMPARE(e.table->mapPath[0], QString());
}

// A link where the notes go (another user's file, a file outside the folder, or nowhere):
// the save is refused with a message naming it, before anything is written or backed up;
// the link and what it leads to stay as they were, whether the map has notes to write or
// has none and the old file would be removed.
void NotesFileTest::saveLeavesWhatIsNotAFileBesideTheMap_data()
{
    QTest::addColumn<bool>("withNote");
    QTest::addColumn<bool>("dangling");
    QTest::newRow("link, notes to write") << true << false;
    QTest::newRow("link, no notes") << false << false;
    QTest::newRow("link leading nowhere, notes to write") << true << true;
    QTest::newRow("link leading nowhere, no notes") << false << true;
}

void NotesFileTest::saveLeavesWhatIsNotAFileBesideTheMap()
{
    QFETCH(bool, withNote);
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(QFile::copy(fixture("defaults_small.dat"), dir.filePath(QStringLiteral("defalut.dat"))));
    QString path = dir.filePath(QStringLiteral("m.map"));
    putFile(path, "old map");
    const QString victim = outside.filePath(QStringLiteral("victim"));
    if (!dangling) {
        putFile(victim, "private");
        QCOMPARE(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
    }
    QVERIFY(QFile::link(victim, notesPathFor(path)));
    testing::Editor e;
    newMap(e.ctx, defaultsFileReader(dir.path()));
    if (withNote)
        e.table->current().levels[0].notes.insert(noteKey(1, 1), CellNote{QStringLiteral("K"), QStringLiteral("鍵")});
    e.window.answers = {true};
    QCOMPARE(SaveFile(e.ctx, path), FileOutcome::Failed);
    QCOMPARE(e.window.messages(), QStringList{QStringLiteral("message:") + texts::saveFailed() + QLatin1Char('\n')
                                              + texts::sideFileIsLink(QStringLiteral("m.map.notes"))});
    QCOMPARE(fileBytes(path), QByteArray("old map"));
    QCOMPARE(QFileInfo(notesPathFor(path)).symLinkTarget(), victim);
    QCOMPARE(QFileInfo::exists(victim), !dangling);
    if (!dangling) {
        QCOMPARE(fileBytes(victim), QByteArray("private"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(victim).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("defalut.dat"), QStringLiteral("m.map"), QStringLiteral("m.map.notes")}));
}

// A notes file the user made readable to them alone stays so when a save replaces it.
void NotesFileTest::sideFileKeepsItsPermissions()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixture("defaults_small.dat"), dir.filePath(QStringLiteral("defalut.dat"))));
    QString path = dir.filePath(QStringLiteral("m.map"));
    putFile(notesPathFor(path), header());
    QCOMPARE(::chmod(QFile::encodeName(notesPathFor(path)).constData(), 0600), 0);
    testing::Editor e;
    newMap(e.ctx, defaultsFileReader(dir.path()));
    e.table->current().levels[0].notes.insert(noteKey(1, 1), CellNote{QStringLiteral("K"), QStringLiteral("鍵")});
    QCOMPARE(SaveFile(e.ctx, path), FileOutcome::Done);
    QCOMPARE(fileBytes(notesPathFor(path)), header() + QByteArray("1,2,2,K,鍵\r\n"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(notesPathFor(path)).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
}

QTEST_GUILESS_MAIN(NotesFileTest)
#include "test_files_notesfile.moc"
