/*
 * Checks the settings file, a text of five numbers and a quoted string, in both directions: parsed
 * from bytes over a set of defaults, and written back to bytes. The same cases are then taken
 * through real files, where loading, the close of a session and the memo page work in a temporary
 * folder of their own, so no test depends on what another left behind. Further tests cover the
 * choice between a saved window position and the default one, and the format and text of the
 * clock. Most tests are tables: a function ending in _data fills named columns, and its partner
 * runs once per row and fetches them by those names.
 */
#include "files/cp932.h"
#include "shell/clocktext.h"
#include "shell/memohtml.h"
#include "shell/programfiles.h"
#include "shell/session.h"
#include "shell/windowsettings.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tess;

namespace {

// The defaults handed to the reader throughout. Pane height and text are left as WindowSettings
// itself sets them, which the "four lines" row shows to be 1500 and an empty text; the other four
// numbers differ from those in the files read, so a field that fell back can be told from one that
// was read.
WindowSettings designed()
{
    WindowSettings s;
    s.left = 4605;
    s.top = 2400;
    s.width = 6000;
    s.height = 7500;
    return s;
}

} // namespace

// Lets QVariant carry the struct, which is how addColumn and QFETCH pass it from table to test.
// The macro specialises a Qt template, so it has to stand outside the namespaces and name the type
// in full.
Q_DECLARE_METATYPE(tess::WindowSettings)

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its table by name alone, so the two must be renamed together, or
    // the test runs without its rows.
    void read_data();
    void read();
    void writeBytes_data();
    void writeBytes();
    void roundTrip();
    void textReadIsWrittenBack_data();
    void textReadIsWrittenBack();
    void longNumberLineKeepsDefault();
    void specialSettingsFileKeepsDefaults_data();
    void specialSettingsFileKeepsDefaults();
    void screens_data();
    void screens();
    void closeSessionDeletesMemoAndWrites();
    void memoHtml();
    void memoPageFromMemoryWhenUnwritable();
    void clockFormatDropsZone_data();
    void clockFormatDropsZone();
    void clockAddsSeconds_data();
    void clockAddsSeconds();
    void clockTextInLocales_data();
    void clockTextInLocales();
};

void SettingsTest::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WindowSettings>("expected");

    const WindowSettings d = designed();
    QTest::newRow("empty file") << QByteArray() << d;
    QTest::newRow("six lines") << QByteArray(" 100 \r\n 200 \r\n 9000 \r\n 8000 \r\n 2000 \r\n\"abc\"\r\n")
                               << WindowSettings{100, 200, 9000, 8000, 2000, "abc"};
    // A file that ends early is no error: the lines present count, and the missing ones keep the
    // defaults 1500 and "".
    QTest::newRow("four lines") << QByteArray(" 100 \r\n-120 \r\n 9000 \r\n 8000 \r\n")
                                << WindowSettings{100, -120, 9000, 8000, 1500, ""};
    QTest::newRow("pane 500") << QByteArray(" 100 \r\n 200 \r\n 9000 \r\n 8000 \r\n 500 \r\n\"\"\r\n")
                              << WindowSettings{100, 200, 9000, 8000, 500, ""};
    // Each number is held to -32768..32767 on its own. 40000 and -32769 give way to the default
    // left and width, the two limits themselves are kept, and the lines after a refused one still
    // reach their own fields.
    QTest::newRow("outside 16 bits") << QByteArray(" 40000 \r\n 200 \r\n-32769 \r\n 32767 \r\n-32768 \r\n\"x\"\r\n")
                                     << WindowSettings{d.left, 200, d.width, 32767, -32768, "x"};
    // 12x is refused whole, not read as 12.
    QTest::newRow("not a number") << QByteArray("abc\r\n 200 \r\n12x\r\n 8000 \r\n 2000 \r\n\"t\"\r\n")
                                  << WindowSettings{d.left, 200, d.width, 8000, 2000, "t"};
    // Both values lie midway between two whole numbers and go to the even one: 100.5 down to 100,
    // 101.5 up to 102.
    QTest::newRow("fraction halves to even") << QByteArray(" 100.5 \r\n 101.5 \r\n")
                                             << WindowSettings{100, 102, d.width, d.height, 1500, ""};
    QTest::newRow("unquoted text trimmed") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n  some text  \r\n")
                                           << WindowSettings{1, 2, 3, 4, 5, "some text"};
    // A comma ends a number just as a line break does, so "1,2" fills left and top and the fields
    // after it are one line further up.
    QTest::newRow("lf only and commas") << QByteArray("1,2\n3\n4\n5\n\"q\"\n")
                                        << WindowSettings{1, 2, 3, 4, 5, "q"};
    // The text is stored in CP932, here two bytes to a character, and has to be decoded as such.
    QTest::newRow("japanese text") << QByteArray(" 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n\"\x83\x65\x83\x58\x83\x67\"\r\n")
                                   << WindowSettings{1, 2, 3, 4, 5, QStringLiteral("テスト")};
}

void SettingsTest::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(WindowSettings, expected);
    const WindowSettings got = readWindowSettings(bytes, designed());
    QCOMPARE(got.left, expected.left);
    QCOMPARE(got.top, expected.top);
    QCOMPARE(got.width, expected.width);
    QCOMPARE(got.height, expected.height);
    QCOMPARE(got.paneHeight, expected.paneHeight);
    QCOMPARE(got.text, expected.text);
}

void SettingsTest::writeBytes_data()
{
    QTest::addColumn<WindowSettings>("settings");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("defaults") << WindowSettings{4605, 2400, 6000, 7500, 1500, ""}
                              << QByteArray(" 4605 \r\n 2400 \r\n 6000 \r\n 7500 \r\n 1500 \r\n\"\"\r\n");
    // A minus sign takes the place of the leading blank, while the trailing blank stays.
    QTest::newRow("negative and zero") << WindowSettings{-120, 0, 1, -32768, 32767, "abc"}
                                       << QByteArray("-120 \r\n 0 \r\n 1 \r\n-32768 \r\n 32767 \r\n\"abc\"\r\n");
    QTest::newRow("cp932 text") << WindowSettings{1, 2, 3, 4, 5, QStringLiteral("～")}
                                << QByteArray(" 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n\"\x81\x60\"\r\n");
    // The look-alikes of input methods are written as Windows writes them.
    QTest::newRow("wave dash and minus") << WindowSettings{1, 2, 3, 4, 5, QStringLiteral("\u301C\u2212")}
                                         << QByteArray(" 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n\"\x81\x60\x81\x7C\"\r\n");
}

void SettingsTest::writeBytes()
{
    QFETCH(WindowSettings, settings);
    const auto bytes = windowSettingsBytes(settings);
    QVERIFY(bytes);
    QTEST(*bytes, "bytes");
    // One blank, four digits, one blank and CR LF: 1 + 4 + 1 + 2 = 8.
    QCOMPARE(numberLine(4605).size(), 8);
}

void SettingsTest::roundTrip()
{
    // Every field differs from its default, so one that was lost on the way and fell back would
    // show.
    const WindowSettings s{-300, 150, 12000, 9000, 500, "abc"};
    QCOMPARE(readWindowSettings(*windowSettingsBytes(s), designed()), s);
}

// Whatever sixth line a file holds, the text read from it is written so that it reads back
// the same; a text with a quote in it can only come from a line without quotes.
void SettingsTest::textReadIsWrittenBack_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("quoted") << QByteArray("\"abc\"") << "abc" << QByteArray("\"abc\"");
    // A text with a quote in it is written bare, since wrapping it in quotes would end it at the
    // inner one when read back.
    QTest::newRow("quote at the end") << QByteArray("bc\"") << "bc\"" << QByteArray("bc\"");
    QTest::newRow("quotes inside") << QByteArray("  a\"b\"c  ") << "a\"b\"c" << QByteArray("a\"b\"c");
    QTest::newRow("bare, without quotes") << QByteArray("plain text") << "plain text" << QByteArray("\"plain text\"");
    // In a bare text the comma ends the value and ",z" is lost; in the quoted row below, the comma
    // belongs to the text.
    QTest::newRow("bare, cut at a comma") << QByteArray("x\"y,z") << "x\"y" << QByteArray("x\"y");
    QTest::newRow("quoted comma") << QByteArray("\"a,b\"") << "a,b" << QByteArray("\"a,b\"");
    // With no closing quote the text runs to the end of the file and takes in the line break the
    // test appends. Writing adds the quote after that break, so the second reading gives the same
    // text.
    QTest::newRow("quoted, unclosed") << QByteArray("\"open") << "open\r\n" << QByteArray("\"open\r\n\"");
    QTest::newRow("quoted over two lines") << QByteArray("\"one\r\ntwo\"") << "one\r\ntwo"
                                           << QByteArray("\"one\r\ntwo\"");
}

void SettingsTest::textReadIsWrittenBack()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    // These lines already have the form the writer gives numbers, so the written file can be
    // compared whole and differs from the input in the sixth line alone.
    const QByteArray numbers(" 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n");
    const WindowSettings read = readWindowSettings(numbers + line + "\r\n", designed());
    QCOMPARE(read.text, text);
    const auto bytes = windowSettingsBytes(read);
    QVERIFY(bytes);
    QCOMPARE(*bytes, numbers + written + "\r\n");
    QCOMPARE(readWindowSettings(*bytes, designed()), read);
}

// A first line of a million digits and a letter is no number: read in one pass, it keeps the
// default at once instead of holding up the start for many minutes.
void SettingsTest::longNumberLineKeepsDefault()
{
    const QByteArray digits(1000000, '7');
    const WindowSettings read = readWindowSettings(digits + "x\r\n 200 \r\n", designed());
    QCOMPARE(read.left, designed().left);
    // The refused line is still consumed up to its end, so 200 lands in top and not in left.
    QCOMPARE(read.top, 200);
    const WindowSettings huge = readWindowSettings(digits + " \r\n", designed());
    QCOMPARE(huge.left, designed().left); // a number, but far outside 16 bits
}

void SettingsTest::specialSettingsFileKeepsDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("over 1 MB") << "large";
}

void SettingsTest::specialSettingsFileKeepsDefaults()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = settingsFilePath(dir.path());
    if (kind == QLatin1String("pipe")) {
        // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait
        // forever.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        // The device delivers bytes without end, so a loader that reads up to the end of the file
        // would never finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        // Good values, then blanks past the 1 MB that settings.dat may take.
        putFile(path, QByteArray(" 100 \r\n 200 \r\n") + QByteArray(1024 * 1024, ' '));
    }
    // For the large file this means that it is refused whole: were it merely cut at the limit,
    // left would be 100 and top 200.
    QCOMPARE(loadWindowSettings(dir.path(), designed()), designed());
}

void SettingsTest::screens_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<bool>("visible");
    QTest::newRow("inside") << QRect(100, 100, 400, 500) << true;
    // Columns -300 to 99 are covered, so 100 pixels of the width remain on the first screen, and
    // that is enough.
    QTest::newRow("partly left of the screen") << QRect(-300, 100, 400, 500) << true;
    QTest::newRow("on the second screen") << QRect(2000, 100, 400, 500) << true;
    // The second screen ends at column 1920 + 1024 - 1 = 2943, short of 3000.
    QTest::newRow("right of every screen") << QRect(3000, 100, 400, 500) << false;
    QTest::newRow("above every screen") << QRect(100, -900, 400, 500) << false;
    QTest::newRow("no area") << QRect(100, 100, 0, 500) << false;
}

void SettingsTest::screens()
{
    QFETCH(QRect, outer);
    const QList<QRect> screensPx = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1024, 768)};
    QTEST(geometryOnSomeScreen(outer, screensPx), "visible");

    // The fallback keeps the pane and the text read.
    WindowSettings read{outer.x() * 15, outer.y() * 15, outer.width() * 15, outer.height() * 15, 777, "t"};
    // The settings hold 15 units to a pixel. A left of -300 pixels is stored as -4500 and kept,
    // while 3000 pixels, stored as 45000, is off both screens and gives way to the default 4605.
    const WindowSettings applied = geometryToApply(read, designed(), screensPx);
    QCOMPARE(applied.paneHeight, 777);
    QCOMPARE(applied.text, QStringLiteral("t"));
    QFETCH(bool, visible);
    QCOMPARE(applied.left, visible ? read.left : designed().left);
    QCOMPARE(applied.height, visible ? read.height : designed().height);
}

void SettingsTest::closeSessionDeletesMemoAndWrites()
{
    QTemporaryDir dir;
    putFile(memoHtmlPath(dir.path()), "old\r\n");
    putFile(settingsFilePath(dir.path()), "junk");
    const WindowSettings s{4605, 2400, 6000, 7500, 1500, "abc"};
    closeSession(dir.path(), s);
    QVERIFY(!QFile::exists(memoHtmlPath(dir.path())));
    QCOMPARE(fileBytes(settingsFilePath(dir.path())),
             QByteArray(" 4605 \r\n 2400 \r\n 6000 \r\n 7500 \r\n 1500 \r\n\"abc\"\r\n"));
    // No memo export to delete: still written.
    closeSession(dir.path(), WindowSettings{1, 2, 3, 4, 5, ""});
    // This content is shorter than the one before it, so the comparison also shows that nothing of
    // the longer file is left at the end.
    QCOMPARE(fileBytes(settingsFilePath(dir.path())), QByteArray(" 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n\"\"\r\n"));
    QCOMPARE(loadWindowSettings(dir.path(), designed()), (WindowSettings{1, 2, 3, 4, 5, ""}));
}

void SettingsTest::memoHtml()
{
    QTemporaryDir dir;
    const QString path = memoHtmlPath(dir.path());
    // Even an empty memo gives a line break: one CR LF is added after the last line, and each \n
    // inside the memo becomes CR LF.
    QCOMPARE(writeMemoHtml(path, QString()), WriteError::None);
    QCOMPARE(fileBytes(path), QByteArray("\r\n"));
    QCOMPARE(writeMemoHtml(path, QStringLiteral("<b>地下</b>\n二行目")), WriteError::None);
    QCOMPARE(fileBytes(path), QByteArray("<b>\x92\x6e\x89\xba</b>\r\n\x93\xf1\x8d\x73\x96\xda\r\n"));
    // makeMemoPage does two things, writing the file and returning the same page as text, line
    // break included.
    QCOMPARE(makeMemoPage(path, QStringLiteral("<i>x</i>")), QStringLiteral("<i>x</i>\r\n"));
    QCOMPARE(fileBytes(path), QByteArray("<i>x</i>\r\n"));
    QCOMPARE(writeMemoHtml(path, QStringLiteral("1\u301C3\u2014")), WriteError::None);
    // The literal is split before the 3 because a hex escape takes in every hex digit that
    // follows, and \x603 would no longer be one byte.
    QCOMPARE(fileBytes(path), QByteArray("1\x81\x60" "3\x81\x5C\r\n"));

    // Only the TEXT tab shows the box; any other caption shows the page.
    QVERIFY(showsMemoText(QStringLiteral("TEXT")));
    QVERIFY(!showsMemoText(QStringLiteral("HTML")));
    QVERIFY(!showsMemoText(QStringLiteral("text")));
}

void SettingsTest::memoPageFromMemoryWhenUnwritable()
{
    QTemporaryDir dir;
    const QString path = memoHtmlPath(dir.path());
    putFile(path, "old page\r\n");
    // A character CP932 cannot hold: the file stays as it was, the page comes from memory.
    const QString text = QStringLiteral("snow \u2603");
    QCOMPARE(writeMemoHtml(path, text), WriteError::Unencodable);
    QCOMPARE(makeMemoPage(path, text), text + QStringLiteral("\r\n"));
    QCOMPARE(fileBytes(path), QByteArray("old page\r\n"));
    // A directory that cannot hold the file.
    const QString missing = dir.filePath(QStringLiteral("no/such/dir/memo.html"));
    // The page made in memory gets the same line ends as the file would have had.
    QCOMPARE(makeMemoPage(missing, QStringLiteral("a\nb")), QStringLiteral("a\r\nb\r\n"));
}

void SettingsTest::clockFormatDropsZone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // The blank before the zone goes with it, so no space is left hanging at the end.
    QTest::newRow("C") << "HH:mm:ss t" << "HH:mm:ss";
    QTest::newRow("en_US") << "h:mm:ss AP t" << "h:mm:ss AP";
    QTest::newRow("ja_JP") << "H時mm分ss秒 t" << "H時mm分ss秒";
    QTest::newRow("quoted t kept") << "HH'at'mm:ss t" << "HH'at'mm:ss";
    QTest::newRow("no zone") << "HH:mm:ss" << "HH:mm:ss";
}

void SettingsTest::clockFormatDropsZone()
{
    QFETCH(QString, format);
    QTEST(clockFormat(format), "expected");
    // Does not depend on the row: in the C locale each part is padded to two digits, 9:05:07
    // giving 09:05:07.
    QCOMPARE(clockText(QLocale::c(), QTime(9, 5, 7)), QStringLiteral("09:05:07"));
}

// The clock reads as the desktop's own: the short format's digits with seconds after the
// minutes, joined as the hours and minutes are.
void SettingsTest::clockAddsSeconds_data()
{
    QTest::addColumn<QString>("shortFormat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ja_JP") << "H:mm" << "H:mm:ss";
    QTest::newRow("en_US") << "h:mm AP" << "h:mm:ss AP";
    QTest::newRow("ko_KR") << "AP h:mm" << "AP h:mm:ss";
    // The separator is copied from between hours and minutes, here a dot.
    QTest::newRow("fi_FI") << "H.mm" << "H.mm.ss";
    QTest::newRow("seconds already") << "HH:mm:ss" << "HH:mm:ss";
    // What joins hours and minutes here is a quoted word, and in the next row a letter. Neither is
    // repeated: a colon is used, and the seconds follow mm directly, before any text after it.
    QTest::newRow("a word between") << "H'h'mm" << "H'h'mm:ss";
    QTest::newRow("a letter between") << "H時mm分" << "H時mm:ss分";
    QTest::newRow("quoted s is text") << "HH:mm 'sharp'" << "HH:mm:ss 'sharp'";
    // Without minutes there is no place for the seconds, and the result is an empty format.
    QTest::newRow("no minutes") << "HH 'o''clock'" << "";
}

void SettingsTest::clockAddsSeconds()
{
    QFETCH(QString, shortFormat);
    QTEST(withSeconds(shortFormat), "expected");
}

void SettingsTest::clockTextInLocales_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    // The locales are built explicitly, so the result does not hang on the locale of the machine
    // running the test.
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "23:59:59";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "11:59:59 PM";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "23:59:59";
    QTest::newRow("C") << QLocale::c() << "23:59:59";
}

void SettingsTest::clockTextInLocales()
{
    QFETCH(QLocale, locale);
    QTEST(clockText(locale, QTime(23, 59, 59)), "expected");
}

// The guiless main sets up a QCoreApplication, so the test runs without a display. The moc file is
// included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(SettingsTest)
#include "test_shell_settings.moc"
