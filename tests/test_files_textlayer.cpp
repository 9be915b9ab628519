/*
 * Checks the text and number helpers: code page 932 conversion, splitting bytes into lines and
 * items, lenient number reading, rounding with range checks, and writing whole text files. Each
 * _data method fills a table whose rows Qt Test feeds one by one to the method of the same name,
 * which fetches the columns by name and type. The reading tests pull from one cursor in sequence,
 * so each result depends on the calls before it. The file tests work in their own temporary
 * directory and compare raw bytes, so encoding and line ends count too.
 */
#include "core/rounding.h"
#include "files/cp932.h"
#include "files/numberrule.h"
#include "files/textcursor.h"
#include "files/textfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

// Qt Test finds the private slots through the meta-object and runs them in declared order; a slot
// ending in _data only supplies rows.
class TestTextLayer : public QObject {
    Q_OBJECT
private slots:
    void cp932RoundTrip_data();
    void cp932RoundTrip();
    void cp932Errors_data();
    void cp932Errors();
    void cp932Unencodable_data();
    void cp932Unencodable();
    void readLines();
    void readItems_data();
    void readItems();
    void readNumberItemsOfWindowSettings();
    void numberRule_data();
    void numberRule();
    void valueTextOfLine_data();
    void valueTextOfLine();
    void roundingHalfEven_data();
    void roundingHalfEven();
    void byteAndInt16Ranges();
    void writeReplacesWholeFile();
    void failedWriteKeepsOldFile();
};

void TestTextLayer::cp932RoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The text is U+FF5E, the full-width tilde, which Windows code page 932 pairs with 81 60. A
    // table giving U+301C instead would fail the way back.
    QTest::newRow("wave dash") << QStringLiteral("～") << QByteArray("\x81\x60");
    QTest::newRow("ascii") << QStringLiteral("Tate = 20") << QByteArray("Tate = 20");
    QTest::newRow("read failed") << QStringLiteral("読み込みに失敗しました")
                                 << QByteArray("\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd");
    QTest::newRow("ideographic space") << QStringLiteral("　北N") << QByteArray("\x81\x40\x96\x6b" "N");
    // Half-width kana take one byte each, so B1 to B3 must not be taken for lead bytes.
    QTest::newRow("half-width kana") << QStringLiteral("ｱｲｳ") << QByteArray("\xb1\xb2\xb3");
    // Empty input has to succeed with an empty result, because the test asks for a value before
    // comparing it.
    QTest::newRow("empty") << QString() << QByteArray();
    // Control characters keep their codes also beside Japanese text.
    QTest::newRow("controls beside kanji") << QStringLiteral("地\u001A\u001C\u007F図")
                                           << QByteArray("\x92\x6e\x1a\x1c\x7f\x90\x7d");
    QTest::newRow("controls alone") << QStringLiteral("\u001A\u001C\u007F") << QByteArray("\x1a\x1c\x7f");
}

void TestTextLayer::cp932RoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const auto encoded = encodeCp932(text);
    // QVERIFY leaves the function on failure, so the dereference below is reached only with a
    // value.
    QVERIFY(encoded);
    QCOMPARE(*encoded, bytes);
    const auto decoded = decodeCp932(bytes);
    QVERIFY(decoded);
    QCOMPARE(*decoded, text);
}

void TestTextLayer::cp932Errors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lead byte at end") << QByteArray("abc\x81");
    // 81 needs a second byte, and trail bytes start at 40, so 20 cannot complete the pair.
    QTest::newRow("bad trail byte") << QByteArray("\x81\x20");
    // A0 lies between the lead bytes ending at 9F and the half-width kana starting at A1.
    QTest::newRow("unassigned lead") << QByteArray("\xa0\xa0");
}

void TestTextLayer::cp932Errors()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!decodeCp932(bytes));
}

void TestTextLayer::cp932Unencodable_data()
{
    QTest::addColumn<QString>("text");
    // The two kanji can be encoded, so this row shows that one bad character fails the whole
    // string.
    QTest::newRow("emoji") << QString::fromUtf8("地図\xF0\x9F\x98\x80");
    QTest::newRow("latin extended") << QStringLiteral("\u0100");
    QTest::newRow("hangul") << QStringLiteral("\uAC00");
}

void TestTextLayer::cp932Unencodable()
{
    QFETCH(QString, text);
    QVERIFY(!encodeCp932(text));
    // One bad line fails the whole list, even after a good one.
    QVERIFY(!encodeLines({QStringLiteral("ok"), text}));
}

void TestTextLayer::readLines()
{
    TextCursor cursor(QByteArrayView("one\r\ntwo\n\r\nlast"));
    QCOMPARE(cursor.readLine().value(), QByteArrayView("one"));
    QCOMPARE(cursor.readLine().value(), QByteArrayView("two"));
    QCOMPARE(cursor.readLine().value(), QByteArrayView(""));
    QCOMPARE(cursor.readLine().value(), QByteArrayView("last"));
    QVERIFY(!cursor.readLine());
    // A final line end closes its line and opens no new one: one line, then nothing.
    TextCursor ended(QByteArrayView("x\r\n"));
    QVERIFY(ended.readLine());
    QVERIFY(!ended.readLine());
}

void TestTextLayer::readItems_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<QByteArray>>("items");
    QTest::newRow("one per line") << QByteArray("abc\r\n  def  \r\n") << QList<QByteArray>{"abc", "def"};
    QTest::newRow("comma splits") << QByteArray("a, b ,c\r\n") << QList<QByteArray>{"a", "b", "c"};
    // Quotes protect commas and blanks. The comma after the closing quote belongs to the quoted
    // item; otherwise an empty item would come before z.
    QTest::newRow("quoted keeps commas") << QByteArray("\" x, y \",z\r\n") << QList<QByteArray>{" x, y ", "z"};
    QTest::newRow("quoted then line end") << QByteArray("\"abc\"\r\nnext") << QList<QByteArray>{"abc", "next"};
    QTest::newRow("empty line is an empty item") << QByteArray("\r\nx") << QList<QByteArray>{"", "x"};
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"abc\r\ndef") << QList<QByteArray>{"abc\r\ndef"};
    QTest::newRow("tab kept inside") << QByteArray("a\tb\n") << QList<QByteArray>{"a\tb"};
}

void TestTextLayer::readItems()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<QByteArray>, items);
    TextCursor cursor(data);
    for (const QByteArray &expected : items) {
        const auto item = cursor.readItem();
        QVERIFY(item);
        QCOMPARE(item->toByteArray(), expected);
    }
    // Catches a surplus item, such as an empty one made from the last line end.
    QVERIFY(!cursor.readItem());
}

void TestTextLayer::readNumberItemsOfWindowSettings()
{
    const QByteArray data(" 4605 \r\n 2730 \r\n-120 \r\n 7155 \r\n 1500 \r\n\"abc\"\r\n");
    TextCursor cursor(data);
    QList<QByteArray> numbers;
    for (int i = 0; i < 5; ++i)
        numbers << cursor.readNumberItem().value().toByteArray();
    QCOMPARE(numbers, (QList<QByteArray>{"4605", "2730", "-120", "7155", "1500"}));
    // The fifth number must have consumed its line end too, or an empty item would come here
    // instead of abc.
    QCOMPARE(cursor.readItem().value().toByteArray(), QByteArray("abc"));
    QVERIFY(!cursor.readItem());
}

void TestTextLayer::numberRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("blanks around") << "  12  " << 12.0;
    // Blanks are dropped even between digits, so the two digits join to 12.
    QTest::newRow("blanks inside") << "1 2" << 12.0;
    QTest::newRow("exponent") << "1e1" << 10.0;
    QTest::newRow("exponent with sign") << "25E-1" << 2.5;
    QTest::newRow("exponent without digits") << "3e" << 3.0;
    QTest::newRow("fraction") << "99.5" << 99.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("negative") << "-7" << -7.0;
    QTest::newRow("plus") << "+8" << 8.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("full-width digits are not digits") << "１２" << 0.0;
}

void TestTextLayer::numberRule()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // For doubles QCOMPARE allows a tiny relative error, which leaves no margin where 0 is
    // expected.
    QCOMPARE(numericValue(text), value);
}

void TestTextLayer::valueTextOfLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("key and value") << "Tate = 20" << "20";
    QTest::newRow("second equals kept") << "FloorName1 = a=b" << "a=b";
    QTest::newRow("no equals") << "  whole line  " << "whole line";
    QTest::newRow("inner spaces stay") << "X =  two  words " << "two  words";
    // Only spaces are trimmed, so both tabs survive.
    QTest::newRow("tab stays") << "X =\tv\t" << "\tv\t";
    QTest::newRow("nothing after equals") << "X =" << "";
}

void TestTextLayer::valueTextOfLine()
{
    QFETCH(QString, line);
    QFETCH(QString, value);
    QCOMPARE(valueText(line), value);
}

void TestTextLayer::roundingHalfEven_data()
{
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values off the tie, such as 4.6
    // and 1.25, go to the nearest. For -0.5 a negative zero would also pass, as it equals 0.
    for (auto [in, out] : std::initializer_list<std::pair<double, double>>{
             {2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2}, {99.5, 100},
             {5.5, 6}, {6.5, 6}, {4.6, 5}, {100.4, 100}, {1.25, 1}, {7.0 / 2, 4}})
        QTest::addRow("%g", in) << in << out;
}

void TestTextLayer::roundingHalfEven()
{
    QFETCH(double, in);
    QFETCH(double, out);
    QCOMPARE(roundHalfEven(in), out);
}

void TestTextLayer::byteAndInt16Ranges()
{
    QCOMPARE(toByte(255.4).value(), quint8(255));
    // The range applies after rounding: 255.4 becomes 255 and fits, while the tie 255.5 goes to
    // 256 and does not. Likewise -0.5 becomes 0, but -0.6 becomes -1.
    QVERIFY(!toByte(255.5));
    QCOMPARE(toByte(-0.5).value(), quint8(0));
    QVERIFY(!toByte(-0.6));
    // 1e400 is beyond the range of a double, and no byte may come of it.
    QVERIFY(!toByte(numericValue(u"1e400")));
    QCOMPARE(toInt16(-32768.4).value(), qint16(-32768));
    // The tie goes to the even 32768, one above the largest qint16.
    QVERIFY(!toInt16(32767.5));
    QVERIFY(!toInt16(40000));
    // A pixel is 15 twips, so 6000 gives 400. Below, 7.5 is half a pixel and goes to 0, while 22.5
    // is 1.5 pixels and goes to 2.
    QCOMPARE(twipsToPixels(6000), 400);
    QCOMPARE(twipsToPixels(7.5), 0);
    QCOMPARE(twipsToPixels(22.5), 2);
}

void TestTextLayer::writeReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    QCOMPARE(writeTextFile(path, {QStringLiteral("a very long first line"), QStringLiteral("b")}), WriteError::None);
    // Shorter than the first text, so any bytes left over from it would show. The empty string
    // still writes its own line end.
    QCOMPARE(writeTextFile(path, {QStringLiteral("～"), QString()}), WriteError::None);
    QCOMPARE(readFileBytes(path).value(), QByteArray("\x81\x60\r\n\r\n"));
}

void TestTextLayer::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    QCOMPARE(writeTextFile(path, {QStringLiteral("original")}), WriteError::None);
    // The first line could be encoded, yet nothing of it may reach the file when the second fails.
    QCOMPARE(writeTextFile(path, {QStringLiteral("new"), QString::fromUtf8("\xF0\x9F\x98\x80")}), WriteError::Unencodable);
    QCOMPARE(readFileBytes(path).value(), QByteArray("original\r\n"));
    // A missing parent directory is an error, not something to create.
    QCOMPARE(writeTextFile(dir.filePath(QStringLiteral("missing/dir/x.txt")), {QStringLiteral("x")}), WriteError::CannotWrite);
    QCOMPARE(writeTextFile(dir.path(), {QStringLiteral("x")}), WriteError::CannotWrite);
    // A directory or an absent file has to give no value, which differs from an empty file's
    // contents.
    QVERIFY(!readFileBytes(dir.path()));
    QVERIFY(!readFileBytes(dir.filePath(QStringLiteral("none.txt"))));
}

QTEST_APPLESS_MAIN(TestTextLayer)
#include "test_files_textlayer.moc"
