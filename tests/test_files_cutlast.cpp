// The part of a path after its last separator, and the caption a map's tab gets from it.
#include "files/cutlast.h"

#include <QDir>
#include <QtTest>

using namespace tess;

namespace {

// Test paths are written with "|" for the platform's separator.
QString platformPath(QString path) { return path.replace(QLatin1Char('|'), QDir::separator()); }

} // namespace

class TestCutLast : public QObject {
    Q_OBJECT
private slots:
    void cutLast_data();
    void cutLast();
    void tabCaption_data();
    void tabCaption();
};

void TestCutLast::cutLast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("expected");
    QTest::newRow("after the last one") << "a\\b\\c.map" << "\\" << "c.map";
    QTest::newRow("not there") << "plain" << "\\" << "plain";
    QTest::newRow("at the end") << "dir\\" << "\\" << "";
    QTest::newRow("at the start") << "/x" << "/" << "x";
    QTest::newRow("doubled") << "a//b" << "/" << "b";
    QTest::newRow("empty") << "" << "/" << "";
    QTest::newRow("Japanese") << "地図：一階：入口" << "：" << "入口";
}

void TestCutLast::cutLast()
{
    QFETCH(QString, text);
    QFETCH(QString, c);
    QFETCH(QString, expected);
    QCOMPARE(CutLast(text, c.at(0)), expected);
}

void TestCutLast::tabCaption_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name.map") << "|home|u|dungeon.map" << "dungeon";
    QTest::newRow("no separator") << "dungeon.map" << "dungeon";
    QTest::newRow("other ending loses four") << "|d|old.txt1" << "old.";
    QTest::newRow("capital ending") << "|d|cave.MAP" << "cave";
    QTest::newRow("backup name") << "|d|old.map.bak" << "old.map";
    QTest::newRow("saved as .map alone") << "|d|.map" << "";
    QTest::newRow("exactly four") << "|d|abcd" << "";
    QTest::newRow("three characters shown whole") << "|d|abc" << "abc";
    QTest::newRow("directory only") << "|d|" << "";
    QTest::newRow("converted name") << "|d|（変換済）古い地図.map" << "（変換済）古い地図";
}

void TestCutLast::tabCaption()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(tess::tabCaption(platformPath(path)), expected);
}

QTEST_APPLESS_MAIN(TestCutLast)
#include "test_files_cutlast.moc"
