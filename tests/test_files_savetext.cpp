// Text that Japanese input methods and web pages give: the look-alikes CP932 holds under
// another code point are written as Windows writes them, and a character CP932 cannot hold
// fails the save before anything is written, with a message that names it and its place.
#include "core/documentcommands.h"
#include "core/texts.h"
#include "fakeeditor.h"
#include "files/cp932.h"
#include "files/defaultsfile.h"
#include "files/loadsave.h"
#include "files/mapfile.h"
#include "testsupport.h"

#include <QtTest>

using namespace tess;
using namespace tess::testing;

namespace {

// Feeds text to the CP932 encoder, first directly and then through whole map saves. The encoder
// tests fix the bytes written, the text read back and the character reported when encoding fails.
// The save tests check that this report reaches the window's message together with the place of
// the text, and that the disk is left as it was. Each save test builds its own SavedMap, so no
// folder or editor is shared between rows.
QString msg(const QString &text) { return QStringLiteral("message:") + text; }

// A new map from the fixtures' defaults, in an editor of its own, and the folder it saves to.
struct SavedMap {
    // Declared before the editor so that it is destroyed after it: members go in reverse order,
    // and the folder stays until the editor is gone.
    QTemporaryDir dir;
    Editor e;

    SavedMap()
    {
        // The reader below is given just the folder, so the copy must already lie there under the
        // name it looks for, spelt this way.
        QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/defaults_small.dat"), dir.filePath("defalut.dat"));
        newMap(e.ctx, defaultsFileReader(dir.path()));
        e.window.log.clear();
    }
    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace

// Qt Test runs a slot that has a _data partner once for each row, so objects local to the slot
// start afresh every time.
class TestSaveText : public QObject {
    Q_OBJECT
private slots:
    void windowsForms_data();
    void windowsForms();
    void firstUnencodableNamed_data();
    void firstUnencodableNamed();
    void saveNamesCharacterAndPlace_data();
    void saveNamesCharacterAndPlace();
    void memoWithLookAlikesSavedAndReloaded();
};

// Two characters share one byte pair, so the way back is not the way in: U+301C and U+FF5E both
// give 81 60, and 81 60 decodes to U+FF5E. In the look-alike rows readBack therefore differs from
// typed; in the last row they are equal.
void TestSaveText::windowsForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("wave dash") << QStringLiteral("\u301C") << QByteArray("\x81\x60") << QStringLiteral("\uFF5E");
    QTest::newRow("minus sign") << QStringLiteral("\u2212") << QByteArray("\x81\x7C") << QStringLiteral("\uFF0D");
    QTest::newRow("em dash") << QStringLiteral("\u2014") << QByteArray("\x81\x5C") << QStringLiteral("\u2015");
    QTest::newRow("double vertical line") << QStringLiteral("\u2016") << QByteArray("\x81\x61") << QStringLiteral("\u2225");
    QTest::newRow("cent sign") << QStringLiteral("\u00A2") << QByteArray("\x81\x91") << QStringLiteral("\uFFE0");
    QTest::newRow("pound sign") << QStringLiteral("\u00A3") << QByteArray("\x81\x92") << QStringLiteral("\uFFE1");
    QTest::newRow("not sign") << QStringLiteral("\u00AC") << QByteArray("\x81\xCA") << QStringLiteral("\uFFE2");
    // Beside other text, as a memo line holds them.
    QTest::newRow("among kanji and ASCII") << QStringLiteral("1\u301C3階\u2212B\u2014")
                                           << QByteArray("1\x81\x60" "3\x8a\x4b\x81\x7C" "B\x81\x5C")
                                           << QStringLiteral("1\uFF5E3階\uFF0DB\u2015");
    // Their CP932 forms themselves are written as before.
    QTest::newRow("the CP932 forms") << QStringLiteral("\uFF5E\uFF0D\u2015\u2225\uFFE0\uFFE1\uFFE2")
                                     << QByteArray("\x81\x60\x81\x7C\x81\x5C\x81\x61\x81\x91\x81\x92\x81\xCA")
                                     << QStringLiteral("\uFF5E\uFF0D\u2015\u2225\uFFE0\uFFE1\uFFE2");
}

void TestSaveText::windowsForms()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    const Cp932Encoding encoded = encodeCp932Reporting(typed);
    // QVERIFY leaves the test on failure, which keeps the next line from dereferencing an empty
    // optional.
    QVERIFY(encoded.bytes);
    QCOMPARE(*encoded.bytes, bytes);
    QCOMPARE(encoded.unencodable, QString());
    // The plain encoder has to agree with the reporting one, byte for byte.
    QCOMPARE(encodeCp932(typed).value(), bytes);
    QCOMPARE(decodeCp932(bytes).value(), readBack);
}

// The expected value is a whole character, not one UTF-16 unit: the emoji counts two units, the
// unpaired surrogate one.
void TestSaveText::firstUnencodableNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::newRow("heart") << QStringLiteral("地図\u2665です") << QStringLiteral("\u2665");
    QTest::newRow("emoji, a surrogate pair") << QString::fromUtf8("a\xF0\x9F\x98\x80z") << QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("kanji beyond CP932") << QString::fromUtf8("\xF0\xA0\xAE\xB7野家") << QString::fromUtf8("\xF0\xA0\xAE\xB7");
    // U+301C has a CP932 form and is passed over, U+0100 has none and is named, and the heart
    // after it plays no part.
    QTest::newRow("the first of two") << QStringLiteral("\u301C\u0100\u2665") << QStringLiteral("\u0100");
    // Built from a QChar because a string literal may not contain a surrogate written as an
    // escape.
    QTest::newRow("lone surrogate") << QStringLiteral("x") + QChar(0xD83D) + QStringLiteral("y") << QString(QChar(0xD83D));
}

void TestSaveText::firstUnencodableNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, character);
    const Cp932Encoding encoded = encodeCp932Reporting(text);
    // A failure gives no bytes at all, not those of the text before the bad character.
    QVERIFY(!encoded.bytes);
    QCOMPARE(encoded.unencodable, character);
    QVERIFY(!encodeCp932(text));
}

// index counts from 0 as the arrays do, while the message counts from 1: levels[2] is told as 3階
// and WallName[19] as 20. The rows for the pane and the two sheet files do not use index.
void TestSaveText::saveNamesCharacterAndPlace_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("secondLine");
    QTest::newRow("memo of level 3") << "memo" << 2 << QStringLiteral("（「♥」は保存できない文字です：3階のメモ）");
    QTest::newRow("memo of level 1, in the box") << "pane" << 0 << QStringLiteral("（「♥」は保存できない文字です：1階のメモ）");
    QTest::newRow("floor name 5") << "floor" << 4 << QStringLiteral("（「♥」は保存できない文字です：床の名前 5）");
    QTest::newRow("wall name 1") << "wall" << 0 << QStringLiteral("（「♥」は保存できない文字です：壁の名前 1）");
    QTest::newRow("wall name 20") << "wall" << 19 << QStringLiteral("（「♥」は保存できない文字です：壁の名前 20）");
    QTest::newRow("floor sheet file") << "floorfile" << 0 << QStringLiteral("（「♥」は保存できない文字です：床のファイル名）");
    QTest::newRow("wall sheet file") << "wallfile" << 0 << QStringLiteral("（「♥」は保存できない文字です：壁のファイル名）");
}

void TestSaveText::saveNamesCharacterAndPlace()
{
    QFETCH(QString, where);
    QFETCH(int, index);
    QFETCH(QString, secondLine);
    SavedMap s;
    QString path = s.path(QStringLiteral("cave.map"));
    // A good save comes first, so that there is a file whose bytes the failing save could damage.
    QCOMPARE(SaveFile(s.e.ctx, path), FileOutcome::Done);
    const QByteArray before = fileBytes(path);

    MapSlot &slot = s.e.table->current();
    // Puts levels[2], where the memo row places its text, among the levels that the save writes.
    slot.data.MaxFloor = 2;
    // The wave dash stands before the heart but can be written, so the message must name the
    // heart.
    const QString bad = QStringLiteral("a\u301Cb\u2665c");
    // The pane row changes the memo box and not the slot, so it passes only if the save fetches
    // the box's text before encoding.
    if (where == "memo")
        slot.levels[index].memo = bad;
    else if (where == "pane")
        s.e.window.pane = bad;
    else if (where == "floor")
        slot.data.FloorName[index] = bad;
    else if (where == "wall")
        slot.data.WallName[index] = bad;
    else if (where == "floorfile")
        slot.data.FloorFileName = bad;
    else
        slot.data.WallFileName = bad;
    // Drops what the first save logged, so that last() below speaks of the failing one.
    s.e.window.log.clear();
    s.e.window.answers = {true};

    QCOMPARE(SaveFile(s.e.ctx, path), FileOutcome::Failed);
    QCOMPARE(s.e.window.log.last(), msg(QStringLiteral("保存に失敗しました\n") + secondLine));
    QCOMPARE(fileBytes(path), before);

    // A new file is not even created.
    QString other = s.path(QStringLiteral("other"));
    QCOMPARE(SaveFile(s.e.ctx, other), FileOutcome::Failed);
    QVERIFY(!QFileInfo::exists(other));
}

void TestSaveText::memoWithLookAlikesSavedAndReloaded()
{
    SavedMap s;
    // The line break goes in as \n; the file and the memo loaded from it hold \r\n.
    s.e.window.pane = QStringLiteral("1\u301C3階\n\u2212B1\u2014\u2016\u00A2\u00A3\u00AC");
    QString path = s.path(QStringLiteral("dash"));
    QCOMPARE(SaveFile(s.e.ctx, path), FileOutcome::Done);
    // The literals are split because a hex escape takes in every hex digit that follows: without
    // the break, \x60 and the 3 after it would be read as one escape, and so would \x7C and B.
    QVERIFY(fileBytes(path).contains("<MEMO>\r\n1\x81\x60" "3\x8a\x4b\r\n\x81\x7C" "B1\x81\x5C\x81\x61\x81\x91\x81\x92\x81\xCA\r\n</MEMO>\r\n"));

    // A second editor, so that the memo compared comes from the file and not from what the first
    // one still holds.
    Editor reader;
    QCOMPARE(LoadFile(reader.ctx, path), FileOutcome::Done);
    QCOMPARE(reader.table->current().levels[0].memo, QStringLiteral("1\uFF5E3階\r\n\uFF0DB1\u2015\u2225\uFFE0\uFFE1\uFFE2"));
}

QTEST_GUILESS_MAIN(TestSaveText)
#include "test_files_savetext.moc"
