// A whole conversion from a hand-written first-version file to the bytes of the current
// format, through every code table and with the size the old file gave.
#include "converter/convertcommand.h"
#include "core/texts.h"
#include "files/mapfile.h"

#include "scriptedprompts.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

class TestConversion : public QObject {
    Q_OBJECT
private slots:
    void convertsToCurrentFormat();
    void proposedPaths_data();
    void proposedPaths();
};

void TestConversion::convertsToCurrentFormat()
{
    QTemporaryDir programDir;
    QVERIFY(QFile::copy(fixture("v1_defaults.dat"), programDir.filePath(QStringLiteral("defalut.dat"))));
    auto map = std::make_unique<ConvertedMap>();
    // Left over from an earlier conversion in the same run: must not show in the result.
    for (auto &row : map->floorGrid[0])
        row.fill(3);
    map->memo[0] = QStringLiteral("earlier");
    ScriptedPrompts prompts;
    const QString target = programDir.filePath(QStringLiteral("（変換済）sample.map"));
    QVERIFY(convertMap(fixture("v1_sample.map"), target, programDir.path(), *map, prompts));
    QCOMPARE(prompts.messages, QStringList{texts::converted()});
    QCOMPARE(fileBytes(target), fileBytes(fixture("v1_sample_converted.map")));

    auto loaded = std::make_unique<MapSlot>();
    QCOMPARE(readMapFileAt(target, *loaded), ReadError::None);
    QCOMPARE(loaded->data.Tate, quint8(5));
    QCOMPARE(loaded->memo[0], QStringLiteral("入口, 階段あり"));
}

void TestConversion::proposedPaths_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("folder") << "/maps" << "old.map" << "/maps/old.map" << "/maps/（変換済）old.map";
    QTest::newRow("folder with separator") << "/maps/" << "a.map" << "/maps/a.map" << "/maps/（変換済）a.map";
    QTest::newRow("root") << "/" << "b.map.bak" << "/b.map.bak" << "/（変換済）b.map.bak";
}

void TestConversion::proposedPaths()
{
    QFETCH(QString, dir);
    QFETCH(QString, name);
    const ConvertPaths paths = tess::proposedPaths(dir, name);
    QTEST(paths.source, "source");
    QTEST(paths.target, "target");
}

QTEST_APPLESS_MAIN(TestConversion)
#include "test_converter_convert.moc"
