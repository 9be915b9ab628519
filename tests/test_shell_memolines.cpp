// Which memos the box shows only for reading, and how their overlong lines are broken.
#include "shell/memolines.h"

#include <QTest>

using namespace tess;

class MemoLinesTest : public QObject {
    Q_OBJECT
private slots:
    void overlong_data();
    void overlong();
    void brokenForDisplay_data();
    void brokenForDisplay();
};

void MemoLinesTest::overlong_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("overlong");
    // OverlongLine itself still counts as short: a line must hold at least one character more to
    // be overlong.
    const QString limit(OverlongLine, QLatin1Char('a'));
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("line at the limit") << limit << false;
    QTest::newRow("line one past the limit") << limit + QLatin1Char('a') << true;
    // The whole text is longer than the limit, but the count starts again after each newline, so
    // neither line is over.
    QTest::newRow("limit lines between newlines") << limit + QLatin1Char('\n') + limit + QLatin1Char('\n') << false;
    QTest::newRow("last line over") << QStringLiteral("x\n") + limit + QLatin1Char('b') << true;
    // The \r counts as a character of its line, which makes the line OverlongLine + 1 long.
    QTest::newRow("carriage return is no line end") << limit + QLatin1Char('\r') << true;
}

void MemoLinesTest::overlong()
{
    QFETCH(QString, text);
    QTEST(hasOverlongLine(text), "overlong");
}

void MemoLinesTest::brokenForDisplay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    const QString piece(DisplayPiece, QLatin1Char('p'));
    const QString limit(OverlongLine, QLatin1Char('a'));
    QTest::newRow("short lines kept") << QStringLiteral("ab\n\ncd\n") << QStringList{"ab", "", "cd", ""};
    QTest::newRow("line at the limit kept") << limit << QStringList{limit};
    // Cuts fall after DisplayPiece characters, the remainder "end" becomes a line of its own, and
    // the newline already in the text still separates "next".
    QTest::newRow("overlong line in pieces")
        << piece.repeated(10) + QStringLiteral("end\nnext")
        << (QStringList() << QList<QString>(10, piece) << QStringLiteral("end") << QStringLiteral("next"));
    // A pair that would straddle a piece's end starts the next piece.
    const QString pair = QStringLiteral("\U0001F600");
    // The pair takes two QChars, at indexes DisplayPiece - 1 and DisplayPiece, so a cut at the
    // full length would part them. The first piece therefore ends one short.
    const QString straddling = QString(DisplayPiece - 1, QLatin1Char('q')) + pair + QString(OverlongLine, QLatin1Char('r'));
    QStringList pieces{QString(DisplayPiece - 1, QLatin1Char('q'))};
    QString rest = pair + QString(OverlongLine, QLatin1Char('r'));
    // Plain cuts are right here because the pair leads the rest and only single units follow it.
    // The strict comparison leaves a rest of exactly DisplayPiece as the last piece, with no empty
    // line after it.
    while (rest.size() > DisplayPiece) {
        pieces << rest.left(DisplayPiece);
        rest = rest.mid(DisplayPiece);
    }
    pieces << rest;
    QTest::newRow("surrogate pair kept whole") << straddling << pieces;
}

void MemoLinesTest::brokenForDisplay()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const QString shown = tess::brokenForDisplay(text);
    QCOMPARE(shown.split(QLatin1Char('\n')), lines);
    // With the newlines taken out both texts must match: breaking may add line ends but lose or
    // change no other character.
    QCOMPARE(QString(shown).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
}

QTEST_APPLESS_MAIN(MemoLinesTest)
#include "test_shell_memolines.moc"
