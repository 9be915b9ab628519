// Readme.htm decoded by the editor itself, by what its head declares or what its bytes are,
// and the headings its table of contents is made from.

#include "files/cp932.h"
#include "shell/helppage.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace tess;


// Checks three free functions on fixed input: decoding page bytes to text, finding headings in a
// QTextDocument, and sorting link targets. Decoding and links are table-driven: Qt Test runs each
// _data slot first, then its partner once per row, so the column names must match in both.
class HelpPageTest : public QObject {
    Q_OBJECT
private slots:
    void decoded_data();
    void decoded();
    void headings();
    void links_data();
    void links();
};

void HelpPageTest::decoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // null: cannot be decoded
    const QString text = QStringLiteral("<p>地下迷宮～①</p>");
    // The dereference needs text that CP932 can hold. The circled digit is in CP932 but not in
    // plain Shift_JIS, so the row declaring Shift_JIS passes only if that name is read as CP932.
    const QByteArray cp932 = *encodeCp932(text);
    const QByteArray utf8 = text.toUtf8();
    const QByteArray sjisHead = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">";
    QTest::newRow("UTF-8 declared") << "<meta charset=\"utf-8\">" + utf8 << QString("<meta charset=\"utf-8\">" + text);
    QTest::newRow("Shift_JIS declared") << sjisHead + cp932 << QString::fromLatin1(sjisHead) + text;
    QTest::newRow("windows-31j declared") << "<meta charset=windows-31j>" + cp932 << "<meta charset=windows-31j>" + text;
    QTest::newRow("undeclared UTF-8") << utf8 << text;
    QTest::newRow("undeclared CP932") << cp932 << text;
    // A declaration is binding: the same bytes decode in the undeclared row above, but here there
    // is no falling back to CP932.
    QTest::newRow("declared UTF-8, bytes CP932") << "<meta charset=\"utf-8\">" + cp932 << QString();
    // 0x82 cannot start a UTF-8 character, and as a CP932 lead byte it cannot be followed by 0xff.
    QTest::newRow("neither") << QByteArray("<p>\x82\xff\x85</p>") << QString();
}

void HelpPageTest::decoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const std::optional<QString> page = decodeHelpPage(bytes);
    QCOMPARE(page.has_value(), !expected.isNull());
    if (page)
        QCOMPARE(*page, expected);
}

// Every heading of h1 to h6 in the page's order, its blanks folded; headings without text are
// left out, and nothing else counts.
void HelpPageTest::headings()
{
    QTextDocument page;
    page.setHtml(QStringLiteral("<h1>Tessarel2 ヘルプ</h1><p>本文</p><h2>  メニュー\n 一覧 </h2><h3></h3>"
                                "<p><b>太字</b></p><h4>四</h4><h6>六</h6>"));
    const QList<HelpHeading> found = helpHeadings(page);
    QList<std::pair<int, QString>> got;
    for (const HelpHeading &h : found) {
        got.append({h.level, h.text});
        QCOMPARE(page.findBlock(h.position).blockFormat().headingLevel(), h.level);
        // findBlock accepts a position anywhere inside a block, so only this comparison pins it to
        // the heading's first character.
        QCOMPARE(page.findBlock(h.position).position(), h.position);
    }
    QCOMPARE(got, (QList<std::pair<int, QString>>{
                      {1, "Tessarel2 ヘルプ"}, {2, "メニュー 一覧"}, {4, "四"}, {6, "六"}}));
}

void HelpPageTest::links_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<int>("kind");
    QTest::newRow("anchor") << QUrl("#menu") << int(HelpLink::InPage);
    QTest::newRow("https") << QUrl("https://example.org/") << int(HelpLink::Browser);
    QTest::newRow("http") << QUrl("http://example.org/a#b") << int(HelpLink::Browser);
    // A fragment alone does not make a link in-page; the path before it counts.
    QTest::newRow("another page") << QUrl("other.htm#menu") << int(HelpLink::Ignored);
    QTest::newRow("a file") << QUrl("file:///etc/passwd") << int(HelpLink::Ignored);
    QTest::newRow("a script") << QUrl("javascript:alert(1)") << int(HelpLink::Ignored);
}

void HelpPageTest::links()
{
    QFETCH(QUrl, url);
    // QTEST fetches the column as its first argument's type, hence int on both sides.
    QTEST(int(helpLinkKind(url)), "kind");
}

// Not the guiless main: QTextDocument uses fonts, which need a QGuiApplication.
QTEST_MAIN(HelpPageTest)
#include "test_shell_helppage.moc"
