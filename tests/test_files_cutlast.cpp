// The part of a path after its last separator, the caption a map's tab gets from it, and
// the text the tab bar shows for a caption.
#include "files/cutlast.h"
#include "files/tabbartext.h"

#include <QDir>
#include <QtTest>

using namespace tess;

namespace {

// Test paths are written with "|" for the platform's separator.
QString platformPath(QString path) { return path.replace(QLatin1Char('|'), QDir::separator()); }

} // namespace

// Each slot pairs with the _data slot of the same name plus "_data", which Qt Test runs first and
// whose rows it then feeds one by one. The CutLast rows name their own mark, so they read the same
// on every platform; only the caption rows go through platformPath.
class TestCutLast : public QObject {
    Q_OBJECT
private slots:
    void cutsAfterLastMark_data();
    void cutsAfterLastMark();
    void tabCaption_data();
    void tabCaption();
    void tabBarText_data();
    void tabBarText();
};

void TestCutLast::cutsAfterLastMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("expected");
    QTest::newRow("after the last one") << "a\\b\\c.map" << "\\" << "c.map";
    // Without the mark the whole text comes back, unlike a mark at the end, which leaves an empty
    // text.
    QTest::newRow("not there") << "plain" << "\\" << "plain";
    QTest::newRow("at the end") << "dir\\" << "\\" << "";
    QTest::newRow("at the start") << "/x" << "/" << "x";
    QTest::newRow("doubled") << "a//b" << "/" << "b";
    QTest::newRow("empty") << "" << "/" << "";
    QTest::newRow("Japanese") << "地図：一階：入口" << "：" << "入口";
}

void TestCutLast::cutsAfterLastMark()
{
    QFETCH(QString, text);
    QFETCH(QString, c);
    QFETCH(QString, expected);
    // The mark travels as a string column but is passed as one QChar, so a row's "c" must hold at
    // least one character.
    QCOMPARE(CutLast(text, c.at(0)), expected);
}

void TestCutLast::tabCaption_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name.map") << "|home|u|dungeon.map" << "dungeon";
    QTest::newRow("no separator") << "dungeon.map" << "dungeon";
    // The last four characters go whatever they are: "old.txt1" loses "txt1" and keeps its dot.
    QTest::newRow("other ending loses four") << "|d|old.txt1" << "old.";
    QTest::newRow("capital ending") << "|d|cave.MAP" << "cave";
    QTest::newRow("backup name") << "|d|old.map.bak" << "old.map";
    QTest::newRow("saved as .map alone") << "|d|.map" << "";
    QTest::newRow("exactly four") << "|d|abcd" << "";
    // Below four characters nothing is cut: "abc" stays, while "abcd" above becomes empty.
    QTest::newRow("three characters shown whole") << "|d|abc" << "abc";
    QTest::newRow("directory only") << "|d|" << "";
    QTest::newRow("converted name") << "|d|（変換済）古い地図.map" << "（変換済）古い地図";
}

void TestCutLast::tabCaption()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // The tess:: is needed: inside this class the bare name would find the test slot.
    QCOMPARE(tess::tabCaption(platformPath(path)), expected);
}

// "#" in the expected text stands for the mark of a control character.
void TestCutLast::tabBarText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "dungeon" << "dungeon";
    // Qt reads a single "&" in a tab's text as a shortcut mark and shows "&&" as one, so each is
    // doubled.
    QTest::newRow("one ampersand") << "a&b" << "a&&b";
    QTest::newRow("doubled ampersand") << "x&&y" << "x&&&&y";
    QTest::newRow("ampersand at the end") << "a&" << "a&&";
    QTest::newRow("newline") << "a\nb" << "a#b";
    QTest::newRow("CR LF") << "a\r\nb" << "a##b";
    QTest::newRow("tab, DEL and NEL") << QString::fromUtf16(u"\t\u007f\u0085") << "###";
    QTest::newRow("line and paragraph separators") << QString::fromUtf16(u"a\u2028b\u2029") << "a#b#";
    // The last character takes two UTF-16 units, and neither half may be taken for a control
    // character.
    QTest::newRow("Japanese and a pair kept") << QString::fromUtf16(u"迷宮\U0001F5FA") << QString::fromUtf16(u"迷宮\U0001F5FA");
    QTest::newRow("empty") << "" << "";
}

void TestCutLast::tabBarText()
{
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    QCOMPARE(tess::tabBarText(caption), expected.replace(QLatin1Char('#'), TabBarControlMark));
}

QTEST_APPLESS_MAIN(TestCutLast)
#include "test_files_cutlast.moc"
