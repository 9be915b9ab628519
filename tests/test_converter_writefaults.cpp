// Conversions whose writes fail part way (a full disk, here a file size limit at chosen
// offsets): "保存に失敗しました", no "正常に変換されました", the old target byte for byte, no
// backup or temporary file left behind.
#include "converter/convertcommand.h"
#include "core/texts.h"
#include "scriptedprompts.h"
#include "testsupport.h"
#include "writelimit.h"

#include <QtTest>

using namespace tess;
using namespace tess::testing;

namespace {

QString targetIn(const QString &dir) { return QDir(dir).filePath(QStringLiteral("target.map")); }

void withDefaults(const QString &dir)
{
    QFile::copy(fixture("v1_defaults.dat"), QDir(dir).filePath(QStringLiteral("defalut.dat")));
}

QByteArray convertReport(const QString &dir)
{
    auto map = std::make_unique<ConvertedMap>();
    ScriptedPrompts prompts;
    prompts.answers = {true};
    const bool converted = convertMap(fixture("v1_sample.map"), targetIn(dir), placesOf(dir), *map, prompts);
    return QByteArray(converted ? "converted " : "not converted ") + prompts.messages.join(QLatin1Char(',')).toUtf8();
}

const QMap<QString, WriterCase> &writers()
{
    static const QMap<QString, WriterCase> cases{
        {QStringLiteral("convert to a new file"),
         {withDefaults, convertReport, "not converted " + texts::saveFailed().toUtf8(),
          "converted " + texts::converted().toUtf8()}},
        // The old target is larger than the new map: its backup is the first write to fail.
        {QStringLiteral("convert over a file"),
         {[](const QString &dir) {
              withDefaults(dir);
              putFile(targetIn(dir), QByteArray(3000, 'o'));
          },
          convertReport, "not converted " + texts::saveFailed().toUtf8(), "converted " + texts::converted().toUtf8()}},
    };
    return cases;
}

} // namespace

class ConverterWriteFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void targetKeptWhole_data() { addLimitRows(writers().keys()); }
    void targetKeptWhole()
    {
        QFETCH(QString, writer);
        QFETCH(QString, offset);
        checkUnderLimit(writer, writers()[writer], offset);
    }
};

QTEST_GUILESS_MAIN(ConverterWriteFaultsTest)
#include "test_converter_writefaults.moc"
