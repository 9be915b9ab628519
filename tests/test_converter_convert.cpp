// A whole conversion from a hand-written first-version file to the bytes of the current
// format, through every code table and with the size the old file gave.
#include "converter/convertcommand.h"
#include "core/texts.h"
#include "files/mapfile.h"

#include "scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString fixture(const char *name) { return QStringLiteral(TESSAREL_TEST_DATA "/") + QLatin1String(name); }

} // namespace

class TestConversion : public QObject {
    Q_OBJECT
private slots:
    void convertsToCurrentFormat();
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

QTEST_APPLESS_MAIN(TestConversion)
#include "test_converter_convert.moc"
