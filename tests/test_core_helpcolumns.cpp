// The help's columns as a terminal shows them: wide characters take two columns, and every
// option's and argument's text starts in the same column.
#include "core/helpcolumns.h"

#include <QtTest>

using namespace tess;

class TestHelpColumns : public QObject {
    Q_OBJECT
private slots:
    void widths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("ascii") << "--help" << 6;
        QTest::newRow("kana and kanji") << "マップ階" << 8;
        // Two brackets of one column plus four kana of two make 10.
        QTest::newRow("mixed") << "<フォルダ>" << 10;
        QTest::newRow("full-width digits") << QString::fromUtf16(u"\uFF11\uFF12") << 4;
        // Two UTF-16 units but one column: the accent is drawn over the e and adds nothing.
        QTest::newRow("combining mark") << QString::fromUtf16(u"e\u0301") << 1;
        QTest::newRow("empty") << "" << 0;
    }
    void widths()
    {
        QFETCH(QString, text);
        QTEST(displayWidth(text), "width");
    }

    void textsStartInOneColumn()
    {
        // The input is padded by character count: the texts of -h and --export-png both start at
        // index 23, but four wide kana push the second to column 27 on a terminal.
        const QString help = QStringLiteral("使い方: p [オプション]\n説明です。\n\nオプション:\n"
                                            "  -h, --help           この説明を表示します。\n"
                                            "  --export-png <フォルダ>  保存します。\n"
                                            "                       続きの行。\n\n引数:\n"
                                            "  マップ                  開くマップ。\n");
        const QStringList lines = alignHelpColumns(help).split('\n');
        QCOMPARE(lines.mid(0, 4), help.split('\n').mid(0, 4)); // the lines above stay
        // Two options and the argument, so the column must match across both sections.
        const QStringList entries{lines[4], lines[5], lines[9]};
        for (const QString &line : entries) {
            // The search starts at 2 to skip the indent; the single spaces inside "-h, --help" do
            // not end the name, only a double space does.
            const qsizetype text = line.indexOf(QRegularExpression(QStringLiteral("\\S")),
                                                line.indexOf(QStringLiteral("  "), 2));
            QCOMPARE(displayWidth(line.left(text)), 2 + 23 + 2); // "--export-png <フォルダ>" is 23 wide
        }
        // A continuation line has no name, so its indent alone grows from 23 to 27.
        QCOMPARE(lines[6], QString(27, ' ') + QStringLiteral("続きの行。"));
        // Indent and name take 12 columns, and 15 spaces fill up to 27.
        QCOMPARE(lines[4], QStringLiteral("  -h, --help") + QString(15, ' ') + QStringLiteral("この説明を表示します。"));
    }

    void helpWithoutEntriesStays()
    {
        const QString help = QStringLiteral("使い方: p\n説明。\n");
        QCOMPARE(alignHelpColumns(help), help);
    }
};

QTEST_GUILESS_MAIN(TestHelpColumns)
#include "test_core_helpcolumns.moc"
