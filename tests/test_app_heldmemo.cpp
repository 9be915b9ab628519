// The memo box held while several maps open: reading the text back gives what the box would
// give after showing it, and the box shows only the last text, once the hold is released.
#include "app/memobox.h"
#include "workspace/heldmemo.h"

#include <QTest>

using namespace tess;

class HeldMemoTest : public QObject {
    Q_OBJECT

private slots:
    void readBackAsTheBoxGivesIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known"); // answered without showing the text
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("lines, tabs, wide space") << QStringLiteral("一行目\n\t二\u3000行目\n\n") << true;
        QTest::newRow("overlong line") << QString(20000, QLatin1Char('x')) + QStringLiteral("\r\u00A0") << true;
        QTest::newRow("carriage return") << QStringLiteral("a\rb\r\nc") << false;
        QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << false;
        QTest::newRow("separators") << QStringLiteral("a\u2028b\u2029c") << false;
        QTest::newRow("frame marks") << QStringLiteral("a\uFDD0b\uFDD1") << false;
        QTest::newRow("control characters") << QStringLiteral("a\x01\x1F\x7F") << false;
        QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600b") << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << false;
    }
    void readBackAsTheBoxGivesIt()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        MemoBox shown;
        shown.setMemoText(text);
        const std::optional<QString> back = MemoBox::givenBackAfterShowing(text);
        QCOMPARE(back.has_value(), known);
        if (back)
            QCOMPARE(*back, shown.memoText());

        MemoBox box;
        box.setMemoText(QStringLiteral("before"));
        const bool holding = true;
        HeldMemo held(box, holding);
        held.setMemoText(text);
        QCOMPARE(held.memoText(), shown.memoText());
        // Text only the box answers for is shown there to be read; other text waits.
        QCOMPARE(box.memoText(), known ? QStringLiteral("before") : shown.memoText());
        held.release();
        QCOMPARE(box.memoText(), shown.memoText());
        QCOMPARE(box.isReadOnly(), shown.isReadOnly());
    }

    void onlyTheLastTextReachesTheBox()
    {
        MemoBox box;
        bool holding = false;
        HeldMemo held(box, holding);
        held.setMemoText(QStringLiteral("before"));
        QCOMPARE(box.memoText(), QStringLiteral("before"));
        holding = true;
        QCOMPARE(held.memoText(), QStringLiteral("before"));
        held.setMemoText(QString(20000, QLatin1Char('y')));
        held.setMemoText(QStringLiteral("last"));
        QCOMPARE(box.memoText(), QStringLiteral("before"));
        held.release();
        holding = false;
        QCOMPARE(box.memoText(), QStringLiteral("last"));
        QVERIFY(!box.isReadOnly());
        // Released once: the box keeps what the user types afterwards, and what is shown
        // afterwards goes straight into it.
        box.setPlainText(QStringLiteral("typed"));
        held.release();
        QCOMPARE(held.memoText(), QStringLiteral("typed"));
        held.setMemoText(QStringLiteral("shown"));
        QCOMPARE(box.memoText(), QStringLiteral("shown"));
    }
};

QTEST_MAIN(HeldMemoTest)
#include "test_app_heldmemo.moc"
