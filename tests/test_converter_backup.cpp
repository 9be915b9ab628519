// The converter's overwrite keeps the file it replaces, and writes nothing without that backup;
// an editor's notes file beside the target is left as it is.
#include "converter/convertcommand.h"
#include "core/texts.h"
#include "safety/backups.h"

#include "scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

namespace {

// Runs convertMap against a target that already exists and compares the bytes on disk afterwards.
// One temporary directory per row holds the defaults, the target and the backup folder. The row's
// blocked flag decides the path: either the old target must survive untouched, or the result must
// match the stored sample and exactly one backup must hold the old bytes. fileBytes returns a
// marker text for a file it can't open, so a missing file can't pass for an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void putFile(const QString &path, const QByteArray &bytes)
{
    // Closed when the function returns, so the bytes are on disk before the converter looks at
    // them.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestConverterBackup : public QObject {
    Q_OBJECT
private slots:
    void overwriteKeepsOldFile_data();
    void overwriteKeepsOldFile();
};

void TestConverterBackup::overwriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QString>("name");
    QTest::newRow("backup written") << false << "new.map";
    QTest::newRow("backup folder blocked") << true << "new.map";
    // Its stamped backup name would pass the file-name limit unless cut.
    QTest::newRow("long name") << false << QStringLiteral("変換").repeated(40) + QStringLiteral("x").repeated(4) + ".map";
}

void TestConverterBackup::overwriteKeepsOldFile()
{
    QFETCH(bool, blocked);
    // The long name takes 40 * 6 + 4 + 4 = 248 bytes in UTF-8, and 254 with ".notes", so both
    // files still fit a 255-byte limit.
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/v1_defaults.dat"), dir.filePath("defalut.dat")));
    const QString target = dir.filePath(name);
    putFile(target, "the old target");
    // The editor's notes beside the target are none of the converter's business.
    putFile(target + ".notes", "notes of the old target");
    // A plain file on the folder's path stops the folder from being created, whatever rights the
    // test runs with.
    if (blocked)
        putFile(backupFolder(dir.path()), "not a folder");
    auto map = std::make_unique<ConvertedMap>();
    ScriptedPrompts prompts;
    prompts.answers = {true};
    const bool converted = convertMap(QStringLiteral(TESSAREL_TEST_DATA "/v1_sample.map"), target, placesOf(dir.path()), *map, prompts);
    QCOMPARE(converted, !blocked);
    QCOMPARE(prompts.questions, QStringList{texts::askOverwrite()});
    if (blocked) {
        QCOMPARE(prompts.messages, QStringList{texts::saveFailed()});
        QCOMPARE(fileBytes(target), QByteArray("the old target"));
        return;
    }
    QCOMPARE(fileBytes(target), fileBytes(QStringLiteral(TESSAREL_TEST_DATA "/v1_sample_converted.map")));
    const QStringList backups = backupsOf(backupFolder(dir.path()), target);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(fileBytes(QDir(backupFolder(dir.path())).filePath(backups[0])), QByteArray("the old target"));
    QCOMPARE(fileBytes(target + ".notes"), QByteArray("notes of the old target"));
    QCOMPARE(QDir(backupFolder(dir.path())).entryList(QDir::Files).filter(QStringLiteral(".notes")), QStringList{});
}

QTEST_GUILESS_MAIN(TestConverterBackup)
#include "test_converter_backup.moc"
