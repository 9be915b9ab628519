// Names made from a user's file name (backups, pictures, staging folders) fit the file-name
// limit: cut on a character boundary, the tail kept whole, and still apart from one another.
#include "files/fittedname.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace tess;

namespace {

const QString Tail = QStringLiteral(".20261220130507.map");

QString times(const QString &piece, int n) { return piece.repeated(n); }

qsizetype bytes(const QString &name) { return QFile::encodeName(name).size(); }

bool holdsLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return true;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

} // namespace

class TestFittedName : public QObject {
    Q_OBJECT
private slots:
    void fitted_data();
    void fitted();
    void cutStemsStayApart();
};

void TestFittedName::fitted_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "dungeon" << false;
    QTest::newRow("exactly at the limit") << times("a", 236) << false;
    QTest::newRow("one byte over") << times("a", 237) << true;
    QTest::newRow("255-byte name") << times("a", 251) << true;
    // Three bytes each: a cut at a byte count would fall inside one.
    QTest::newRow("Japanese") << times(QStringLiteral("迷"), 85) << true;
    QTest::newRow("Japanese after one letter") << QStringLiteral("x") + times(QStringLiteral("宮"), 84) << true;
    // Four bytes and two UTF-16 units each.
    QTest::newRow("surrogate pairs") << times(QString::fromUtf16(u"\U0001F5FA"), 63) << true;
    QTest::newRow("pairs after two letters") << QStringLiteral("ab") + times(QString::fromUtf16(u"\U0001F5FA"), 63) << true;
}

void TestFittedName::fitted()
{
    QFETCH(QString, stem);
    QFETCH(bool, cut);
    const QString name = fittedFileName(stem, Tail);
    QVERIFY(bytes(name) <= FileNameByteLimit);
    QVERIFY(name.endsWith(Tail));
    QVERIFY(!holdsLoneSurrogate(name));
    QCOMPARE(QFile::decodeName(QFile::encodeName(name)), name);
    QCOMPARE(fittedStem(stem, Tail) + Tail, name);
    if (!cut) {
        QCOMPARE(name, stem + Tail);
        return;
    }
    const QString kept = name.chopped(Tail.size());
    const QRegularExpression mark(QStringLiteral("~[0-9a-f]{8}$"));
    QVERIFY(mark.match(kept).hasMatch());
    const QString start = kept.chopped(9);
    QVERIFY(stem.startsWith(start));
    // As long as it can be: one more character would not fit.
    const qsizetype next = stem[start.size()].isHighSurrogate() ? 2 : 1;
    QVERIFY(bytes(stem.left(start.size() + next)) + 9 + bytes(Tail) > FileNameByteLimit);
}

void TestFittedName::cutStemsStayApart()
{
    const QString common = times("a", 250);
    const QString one = fittedFileName(common + QStringLiteral("1"), Tail);
    const QString two = fittedFileName(common + QStringLiteral("2"), Tail);
    QVERIFY(one != two);
    QCOMPARE(fittedFileName(common + QStringLiteral("1"), Tail), one);
    // Only the tail's length counts: every time stamp gives the same start.
    QCOMPARE(fittedStem(common, QStringLiteral(".19991231235958.map")), fittedStem(common, Tail));
}

QTEST_APPLESS_MAIN(TestFittedName)
#include "test_files_fittedname.moc"
