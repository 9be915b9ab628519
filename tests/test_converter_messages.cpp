// What the converter says when its source is already a current map, and when the converted
// map holds a character CP932 cannot hold.
#include "converter/convertcommand.h"
#include "core/texts.h"

#include "scriptedprompts.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

// Checks the wording shown when a conversion cannot read its source or cannot save its result. The
// reading cases go through convertMap and expect one failure text, with a reason added when the
// source is already in the current format; the saving case hands a map built in memory straight to
// saveConvertedMap. Both expect a false return and no file at the target.
class TestConverterMessages : public QObject {
    Q_OBJECT
private slots:
    void unreadableSourceSaysWhy_data();
    void unreadableSourceSaysWhy();
    void unencodableTextNamed();
};

void TestConverterMessages::unreadableSourceSaysWhy_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("message");
    const QString failed = QStringLiteral("読み込みに失敗しました");
    QTest::newRow("a current map") << fixture("map5x5.map") << failed + QStringLiteral("\n（すでに新しい形式のマップです）");
    QTest::newRow("a converted map") << fixture("v1_sample_converted.map")
                                     << failed + QStringLiteral("\n（すでに新しい形式のマップです）");
    // Gets the bare message: the added reason is reserved for files recognised as current maps.
    QTest::newRow("a defaults file") << fixture("conv_defaults.dat") << failed;
    QTest::newRow("a missing file") << fixture("none.map") << failed;
}

void TestConverterMessages::unreadableSourceSaysWhy()
{
    QFETCH(QString, source);
    QFETCH(QString, message);
    QTemporaryDir programDir;
    QVERIFY(QFile::copy(fixture("v1_defaults.dat"), programDir.filePath(QStringLiteral("defalut.dat"))));
    auto map = std::make_unique<ConvertedMap>();
    ScriptedPrompts prompts;
    const QString target = programDir.filePath(QStringLiteral("out.map"));
    QVERIFY(!convertMap(source, target, placesOf(programDir.path()), *map, prompts));
    QCOMPARE(prompts.messages, QStringList{message});
    QVERIFY(!QFile::exists(target));
}

void TestConverterMessages::unencodableTextNamed()
{
    QTemporaryDir dir;
    auto map = std::make_unique<ConvertedMap>();
    map->data.Tate = 5;
    map->data.Yoko = 5;
    // Zero-based top level, so levels 0 and 1 both belong to the map and the memo set on level 1
    // is due to be saved.
    map->data.MaxFloor = 1;
    map->levels[0].memo = QStringLiteral("〜ok");
    // Only the heart has no CP932 code; the wave dash in level 0 passes, and index 1 is reported
    // as 2階, counted from 1.
    map->levels[1].memo = QStringLiteral("x\u2665");
    ScriptedPrompts prompts;
    QVERIFY(!saveConvertedMap(dir.filePath(QStringLiteral("out")), *map, prompts, dir.path()));
    QCOMPARE(prompts.messages,
             QStringList{QStringLiteral("保存に失敗しました\n（「♥」は保存できない文字です：2階のメモ）")});
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.map"))));
}

QTEST_APPLESS_MAIN(TestConverterMessages)
#include "test_converter_messages.moc"
