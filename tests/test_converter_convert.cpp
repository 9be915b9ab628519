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

#include <sys/stat.h>

using namespace tess;

// Drives convertMap from fixture files to a written map and checks what a caller sees: the
// returned bool, the single prompt message and whether the target exists. Each conversion runs in
// a temporary folder that also serves as the program folder, so the defaults file is copied there
// under the name defalut.dat before convertMap is called. Successful results are read back with
// readMapFileAt to show that they load, while refused sources must leave no target. The naming of
// source and target is tested apart, with plain strings.
class TestConversion : public QObject {
    Q_OBJECT
private slots:
    void convertsToCurrentFormat();
    void proposedPaths_data();
    void proposedPaths();
    void shownLevel_data();
    void shownLevel();
    void specialSourceWritesNothing_data();
    void specialSourceWritesNothing();
};

void TestConversion::convertsToCurrentFormat()
{
    QTemporaryDir programDir;
    QVERIFY(QFile::copy(fixture("v1_defaults.dat"), programDir.filePath(QStringLiteral("defalut.dat"))));
    auto map = std::make_unique<ConvertedMap>();
    // Left over from an earlier conversion in the same run: must not show in the result.
    for (auto &row : map->levels[0].floorGrid)
        row.fill(3);
    // The sample's own memo for this level has to replace this text, as the reloaded map shows
    // below.
    map->levels[0].memo = QStringLiteral("earlier");
    ScriptedPrompts prompts;
    const QString target = programDir.filePath(QStringLiteral("（変換済）sample.map"));
    QVERIFY(convertMap(fixture("v1_sample.map"), target, placesOf(programDir.path()), *map, prompts));
    QCOMPARE(prompts.messages, QStringList{texts::converted()});
    QCOMPARE(fileBytes(target), fileBytes(fixture("v1_sample_converted.map")));

    auto loaded = std::make_unique<MapSlot>();
    QCOMPARE(readMapFileAt(target, *loaded), ReadError::None);
    QCOMPARE(loaded->data.Tate, quint8(5));
    QCOMPARE(loaded->levels[0].memo, QStringLiteral("入口, 階段あり"));
}

void TestConversion::proposedPaths_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("folder") << "/maps" << "old.map" << "/maps/old.map" << "/maps/（変換済）old.map";
    // A folder that already ends in a slash gains no second one.
    QTest::newRow("folder with separator") << "/maps/" << "a.map" << "/maps/a.map" << "/maps/（変換済）a.map";
    QTest::newRow("root") << "/" << "b.map.bak" << "/b.map.bak" << "/（変換済）b.map.bak";
}

void TestConversion::proposedPaths()
{
    QFETCH(QString, dir);
    QFETCH(QString, name);
    // Qualified because the plain name would find this slot, which hides the function and takes no
    // arguments.
    const ConvertPaths paths = tess::proposedPaths(dir, name);
    QTEST(paths.source, "source");
    QTEST(paths.target, "target");
}

// The sample with another current-level item: the editor opens a file shown at level 100 at
// most, so a higher one is refused as unreadable and nothing is written.
void TestConversion::shownLevel_data()
{
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<bool>("converted");
    QTest::newRow("level 2 of 2") << QByteArray("2") << true;
    // The file counts levels from 1 and the map from 0, so 101 is stored as 100, the highest level
    // the editor opens; 102 would be stored as 101.
    QTest::newRow("level 101, beyond the count") << QByteArray("101") << true;
    QTest::newRow("level 102") << QByteArray("102") << false;
    QTest::newRow("level 201") << QByteArray("201") << false;
}

void TestConversion::shownLevel()
{
    QFETCH(QByteArray, current);
    QFETCH(bool, converted);
    QTemporaryDir programDir;
    QVERIFY(QFile::copy(fixture("v1_defaults.dat"), programDir.filePath(QStringLiteral("defalut.dat"))));
    QByteArray source = fileBytes(fixture("v1_sample.map"));
    // Without this check a changed fixture would turn the replacement below into a no-op, and each
    // row would convert the same unaltered sample.
    QVERIFY(source.contains(",2,2,\"\""));
    // Swaps the second number, the current level, and leaves the level count at 2: 101 gives
    // ,2,101,"".
    source.replace(",2,2,\"\"", ",2," + current + ",\"\"");
    const QString sourcePath = programDir.filePath(QStringLiteral("old.map"));
    QFile file(sourcePath);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(source) == source.size());
    // Closing flushes QFile's buffer, so convertMap finds the whole file when it opens the path.
    file.close();

    auto map = std::make_unique<ConvertedMap>();
    ScriptedPrompts prompts;
    const QString target = programDir.filePath(QStringLiteral("new.map"));
    QCOMPARE(convertMap(sourcePath, target, placesOf(programDir.path()), *map, prompts), converted);
    QCOMPARE(prompts.messages, QStringList{converted ? texts::converted() : texts::readFailed()});
    QCOMPARE(QFileInfo::exists(target), converted);
    if (converted) {
        auto loaded = std::make_unique<MapSlot>();
        QCOMPARE(readMapFileAt(target, *loaded), ReadError::None);
        QVERIFY(loadsInEditor(loaded->data));
        QCOMPARE(QByteArray::number(loaded->data.NowFloor + 1), current);
    }
}

void TestConversion::specialSourceWritesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "zero";
}

// A source that is no regular file is refused at once, without waiting for a writer.
void TestConversion::specialSourceWritesNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir programDir;
    QVERIFY(QFile::copy(fixture("v1_defaults.dat"), programDir.filePath(QStringLiteral("defalut.dat"))));
    const QString sourcePath = programDir.filePath(QStringLiteral("old.map"));
    // Opening a pipe for reading blocks until something opens it for writing, and /dev/zero never
    // reaches an end, so a converter that simply opened and read either one would hang the test.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(sourcePath).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), sourcePath));
    auto map = std::make_unique<ConvertedMap>();
    ScriptedPrompts prompts;
    const QString target = programDir.filePath(QStringLiteral("new.map"));
    QVERIFY(!convertMap(sourcePath, target, placesOf(programDir.path()), *map, prompts));
    QCOMPARE(prompts.messages, QStringList{texts::readFailed()});
    QVERIFY(!QFileInfo::exists(target));
}

QTEST_APPLESS_MAIN(TestConversion)
#include "test_converter_convert.moc"
