// Which links of the memo's HTML view leave for the browser.
#include "shell/memolinks.h"

#include <QtTest>

using namespace tess;

class TestMemoLinks : public QObject {
    Q_OBJECT
private slots:
    void opensInBrowser_data();
    void opensInBrowser();
};

void TestMemoLinks::opensInBrowser_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<bool>("browser");
    QTest::newRow("http") << QUrl("http://example.org/map") << true;
    QTest::newRow("https") << QUrl("https://example.org/") << true;
    // QUrl keeps the scheme in lower case, so this link compares as https.
    QTest::newRow("upper-case scheme") << QUrl("HTTPS://example.org/") << true;
    QTest::newRow("a local file") << QUrl::fromLocalFile("/home/u/memo.html") << false;
    // A relative link has no scheme at all, and neither has the fragment below.
    QTest::newRow("a relative link") << QUrl("other.html") << false;
    QTest::newRow("a fragment") << QUrl("#top") << false;
    QTest::newRow("mail") << QUrl("mailto:someone@example.org") << false;
    QTest::newRow("script") << QUrl("javascript:alert(1)") << false;
    QTest::newRow("ftp") << QUrl("ftp://example.org/") << false;
    // This parses as scheme http with the path "page" and an empty host, so the right scheme alone
    // is not enough.
    QTest::newRow("http without a host") << QUrl("http:page") << false;
}

void TestMemoLinks::opensInBrowser()
{
    QFETCH(QUrl, link);
    QFETCH(bool, browser);
    // Without tess:: the name would find this slot, which takes no arguments.
    QCOMPARE(tess::opensInBrowser(link), browser);
}

QTEST_APPLESS_MAIN(TestMemoLinks)
#include "test_shell_memolinks.moc"
