// Backups of the file a save replaces: their names, the five kept per name, and a save that
// fails, keeping the old file, when its backup cannot be made.
#include "core/texts.h"
#include "fakeeditor.h"
#include "safety/backups.h"
#include "files/defaultsfile.h"
#include "files/loadsave.h"
#include "safety/mapsafety.h"
#include "jobsatonce.h"

#include <QtTest>

using namespace tess;
using namespace tess::testing;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QDateTime at(int second) { return QDateTime(QDate(2026, 12, 20), QTime(13, 5, second)); }

// An editor whose saves go through the safety layer, with a data folder of its own.
struct SafeEditor {
    QTemporaryDir dir;
    Editor e;
    testing::JobsAtOnce jobs;
    MapSafety safety{*e.table, e.window, dir.path(), jobs};
    int second = 0;

    SafeEditor()
    {
        QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/defaults_small.dat"), dir.filePath("defalut.dat"));
        safety.setClock([this] { return at(second++); });
        e.ctx.lifecycle = &safety;
        newMap(e.ctx, defaultsFileReader(dir.path()));
    }
};

} // namespace

class TestBackups : public QObject {
    Q_OBJECT
private slots:
    void backupNames_data();
    void backupNames();
    void fiveKeptPerName();
    void fiveKeptOfLongestNames();
    void saveOverFileKeepsItsBackup();
    void saveOfNewFileMakesNoBackup();
    void backupThatCannotBeMadeFailsSave();
};

void TestBackups::backupNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("map") << "/d/地下迷宮.map" << "地下迷宮.20261220130507.map";
    QTest::newRow("second extension") << "/d/old.map.bak" << "old.map.bak.20261220130507.map";
    QTest::newRow("capital extension") << "/d/X.MAP" << "X.MAP.20261220130507.map";
    QTest::newRow("commas and quotes") << "/d/a,\"b\".map" << "a,\"b\".20261220130507.map";
}

void TestBackups::backupNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(backupFileName(path, at(7)), name);
}

void TestBackups::fiveKeptPerName()
{
    QTemporaryDir dir;
    const QString map = dir.filePath("a.map");
    const QString other = dir.filePath("a.b.map"); // starts like "a": keeps its own backups
    putFile(other, "other");
    QVERIFY(backupBeforeReplace(dir.path(), other, at(0)));
    for (int i = 1; i <= 6; ++i) {
        putFile(map, "version " + QByteArray::number(i));
        QVERIFY(backupBeforeReplace(dir.path(), map, at(i)));
    }
    const QString folder = backupFolder(dir.path());
    QStringList expected;
    for (int i = 2; i <= 6; ++i)
        expected << backupFileName(map, at(i));
    QCOMPARE(backupsOf(folder, map), expected);
    for (int i = 2; i <= 6; ++i)
        QCOMPARE(fileBytes(QDir(folder).filePath(backupFileName(map, at(i)))), "version " + QByteArray::number(i));
    QCOMPARE(backupsOf(folder, other), QStringList{backupFileName(other, at(0))});
}

// Names at the file-name limit: the stamped backup name is cut to fit, and the cut names are
// still told apart from another long name that starts the same.
void TestBackups::fiveKeptOfLongestNames()
{
    QTemporaryDir dir;
    const QString start = QStringLiteral("地下").repeated(40) + QStringLiteral("x").repeated(7); // 247 bytes
    const QString map = dir.filePath(start + QStringLiteral("a.map"));
    const QString other = dir.filePath(start + QStringLiteral("b.map"));
    QCOMPARE(QFile::encodeName(QFileInfo(map).fileName()).size(), 252);
    putFile(other, "other");
    QVERIFY(backupBeforeReplace(dir.path(), other, at(0)));
    for (int i = 1; i <= 6; ++i) {
        putFile(map, "version " + QByteArray::number(i));
        QVERIFY(backupBeforeReplace(dir.path(), map, at(i)));
    }
    const QString folder = backupFolder(dir.path());
    QStringList expected;
    for (int i = 2; i <= 6; ++i) {
        const QString name = backupFileName(map, at(i));
        QVERIFY(QFile::encodeName(name).size() <= 255);
        QVERIFY(name.endsWith(QLatin1Char('.') + at(i).toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".map")));
        QCOMPARE(fileBytes(QDir(folder).filePath(name)), "version " + QByteArray::number(i));
        expected << name;
    }
    QCOMPARE(backupsOf(folder, map), expected);
    QCOMPARE(backupsOf(folder, other), QStringList{backupFileName(other, at(0))});
}

void TestBackups::saveOverFileKeepsItsBackup()
{
    SafeEditor s;
    QString path = s.dir.filePath("dungeon.map");
    QCOMPARE(SaveFile(s.e.ctx, path), FileOutcome::Done);
    const QByteArray first = fileBytes(path);
    s.e.table->current().levels[0].floorGrid[1][1] = 7;
    s.e.window.answers = {true};
    QCOMPARE(SaveFile(s.e.ctx, path), FileOutcome::Done);
    const QStringList backups = backupsOf(backupFolder(s.dir.path()), path);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(fileBytes(QDir(backupFolder(s.dir.path())).filePath(backups[0])), first);
    QVERIFY(fileBytes(path) != first);
}

void TestBackups::saveOfNewFileMakesNoBackup()
{
    SafeEditor s;
    QString path = s.dir.filePath("fresh.map");
    QCOMPARE(SaveFile(s.e.ctx, path), FileOutcome::Done);
    QVERIFY(!QFileInfo::exists(backupFolder(s.dir.path())));
}

// A file where the folder should be: no backup can be written, so nothing replaces the map.
void TestBackups::backupThatCannotBeMadeFailsSave()
{
    SafeEditor s;
    const QString path = s.dir.filePath("dungeon.map");
    putFile(path, "the old map");
    putFile(backupFolder(s.dir.path()), "not a folder");
    s.e.window.answers = {true};
    QString target = path;
    QCOMPARE(SaveFile(s.e.ctx, target), FileOutcome::Failed);
    QCOMPARE(s.e.window.messages(), QStringList{QStringLiteral("message:") + texts::saveFailed()});
    QCOMPARE(fileBytes(path), QByteArray("the old map"));
    QCOMPARE(s.e.table->mapPath[0], QString());
    QCOMPARE(s.e.window.tabs, QStringList{texts::newMapTab()});
}

QTEST_GUILESS_MAIN(TestBackups)
#include "test_safety_backups.moc"
