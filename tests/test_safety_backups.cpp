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
#include <sys/stat.h>

using namespace tess;
using namespace tess::testing;

namespace {

// Checks the backups made when a save replaces a file, first through the backup functions alone
// and then through SaveFile with MapSafety set as the editor's lifecycle. Times come from at(), so
// the stamps in the names are known beforehand. The tests write files in a temporary folder, make
// backups or save, and then compare names and bytes on disk.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // The marker makes a missing file differ from an empty one, so a comparison with expected
    // bytes fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file is closed when the helper returns, so its bytes are on disk before the next step reads
// them. A failed QVERIFY leaves only this helper, not the test that called it.
void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Only the second varies, so a higher number is a later stamp; it must stay within 0 to 59.
QDateTime at(int second) { return QDateTime(QDate(2026, 12, 20), QTime(13, 5, second)); }

// An editor whose saves go through the safety layer, with a data folder of its own.
struct SafeEditor {
    // The order of the members matters: safety is built from dir, e and jobs, so it must come
    // after them, and it is then destroyed before them.
    QTemporaryDir dir;
    Editor e;
    testing::JobsAtOnce jobs;
    MapSafety safety{*e.table, e.window, dir.path(), jobs};
    int second = 0;

    SafeEditor()
    {
        QFile::copy(QStringLiteral(TESSAREL_TEST_DATA "/defaults_small.dat"), dir.filePath("defalut.dat"));
        // Every reading of the clock is one second later, so two backups never share a stamp.
        safety.setClock([this] { return at(second++); });
        // The lifecycle and the copied defaults must be in place before newMap, which is given a
        // reader for that folder.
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
    void savesKeepTheNewestBackups();
    void backupThatCannotBeMadeFailsSave();
    void backupKeepsPermissions_data();
    void backupKeepsPermissions();
    void backupIsWholeOrNone_data();
    void backupIsWholeOrNone();
};

void TestBackups::backupNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("map") << "/d/地下迷宮.map" << "地下迷宮.20261220130507.map";
    QTest::newRow("second extension") << "/d/old.map.bak" << "old.map.bak.20261220130507.map";
    // Only a lower-case ".map" at the end is taken off before the stamp; other endings stay in the
    // name.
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
    // This backup has the oldest stamp. If it were counted among those of "a.map", it would be the
    // first to go.
    QVERIFY(backupBeforeReplace(dir.path(), other, at(0)));
    // Six backups, one more than is kept: the sixth pushes out version 1, leaving 2 to 6.
    for (int i = 1; i <= 6; ++i) {
        putFile(map, "version " + QByteArray::number(i));
        QVERIFY(backupBeforeReplace(dir.path(), map, at(i)));
    }
    const QString folder = backupFolder(dir.path());
    QStringList expected;
    for (int i = 2; i <= 6; ++i)
        expected << backupFileName(map, at(i));
    // The lists are compared in order, so backupsOf must give the oldest first.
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
    // 247 bytes and "a.map" make 252. A dot and 14 digits of stamp would bring the backup's name
    // to 267, over the limit of 255.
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
        // The limit counts encoded bytes, not characters: each of the Japanese characters takes
        // three in UTF-8.
        QVERIFY(QFile::encodeName(name).size() <= 255);
        // The cut must fall in the map's own name; the stamp and the extension stay whole.
        QVERIFY(name.endsWith(QLatin1Char('.') + at(i).toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".map")));
        QCOMPARE(fileBytes(QDir(folder).filePath(name)), "version " + QByteArray::number(i));
        expected << name;
    }
    QCOMPARE(backupsOf(folder, map), expected);
    // The two names differ only in the letter before ".map", which lies beyond the cut, so the
    // shortened start alone could not tell them apart.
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
    // Even the folder is not made until there is something to back up.
    QVERIFY(!QFileInfo::exists(backupFolder(s.dir.path())));
}

// Each save over the file adds a backup with its notes; the oldest beyond five go, notes too.
void TestBackups::savesKeepTheNewestBackups()
{
    SafeEditor s;
    QString path = s.dir.filePath("dungeon.map");
    s.e.table->current().levels[0].notes.insert(noteKey(1, 1), CellNote{QStringLiteral("K"), QStringLiteral("鍵")});
    for (int i = 0; i < BackupsKept + 3; ++i) {
        s.e.table->current().levels[0].floorGrid[1][1] = quint8(i);
        s.e.window.answers = {true};
        QCOMPARE(SaveFile(s.e.ctx, path), FileOutcome::Done);
    }
    const QDir folder(backupFolder(s.dir.path()));
    QStringList expected;
    for (int second = 2; second < BackupsKept + 2; ++second) // the first save made none
        expected << backupFileName(path, at(second));
    QCOMPARE(backupsOf(folder.path(), path), expected);
    QCOMPARE(folder.entryList({QStringLiteral("*.notes")}, QDir::Files), QStringList(expected).replaceInStrings(QRegularExpression("$"), ".notes"));
}

// A file where the folder should be: no backup can be written, so nothing replaces the map.
void TestBackups::backupThatCannotBeMadeFailsSave()
{
    SafeEditor s;
    const QString path = s.dir.filePath("dungeon.map");
    putFile(path, "the old map");
    putFile(backupFolder(s.dir.path()), "not a folder");
    // With the answer being yes, the save fails because of the backup and not because replacing
    // was refused.
    s.e.window.answers = {true};
    QString target = path;
    QCOMPARE(SaveFile(s.e.ctx, target), FileOutcome::Failed);
    QCOMPARE(s.e.window.messages(), QStringList{QStringLiteral("message:") + texts::saveFailed()});
    QCOMPARE(fileBytes(path), QByteArray("the old map"));
    // A failed save must not give the map a path or rename its tab; it remains a new map.
    QCOMPARE(s.e.table->mapPath[0], QString());
    QCOMPARE(s.e.window.tabs, QStringList{texts::newMapTab()});
}

unsigned modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
}

// A backup can be read by no one its original keeps out: the editor's save of a map and its
// notes, and the converter's of a map alone.
void TestBackups::backupKeepsPermissions_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<unsigned>("mapMode");
    QTest::addColumn<unsigned>("notesMode");
    QTest::newRow("editor, owner only") << true << 0600u << 0600u;
    QTest::newRow("editor, map and notes apart") << true << 0640u << 0604u;
    QTest::newRow("converter, owner only") << false << 0600u << 0u;
}

void TestBackups::backupKeepsPermissions()
{
    QFETCH(bool, editor);
    QFETCH(unsigned, mapMode);
    QFETCH(unsigned, notesMode);
    QTemporaryDir dir;
    const QString map = dir.filePath("dungeon.map");
    putFile(map, "the old map");
    QCOMPARE(::chmod(QFile::encodeName(map).constData(), mapMode), 0);
    if (notesMode) {
        putFile(map + ".notes", "TessarelNotes = 1\r\n");
        QCOMPARE(::chmod(QFile::encodeName(map + ".notes").constData(), notesMode), 0);
    }
    QVERIFY(editor ? backupMapAndSides(dir.path(), map, at(1)) : backupBeforeReplace(dir.path(), map, at(1)));
    const QString backup = QDir(backupFolder(dir.path())).filePath(backupFileName(map, at(1)));
    QCOMPARE(fileBytes(backup), QByteArray("the old map"));
    QCOMPARE(modeOf(backup), mapMode);
    if (notesMode)
        QCOMPARE(modeOf(backup + ".notes"), notesMode);
}

// What lies where the notes go is not a regular file: no backup is made of either file (none
// is counted among the five kept), nothing is read through a link, and the save that asked
// for it stops with the old files in place.
void TestBackups::backupIsWholeOrNone_data()
{
    QTest::addColumn<QString>("inPlaceOfNotes");
    QTest::newRow("a link to another file") << QStringLiteral("link");
    QTest::newRow("a link leading nowhere") << QStringLiteral("dangling");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestBackups::backupIsWholeOrNone()
{
    QFETCH(QString, inPlaceOfNotes);
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString map = dir.filePath("dungeon.map");
    putFile(map, "the old map");
    const QString victim = outside.filePath("victim");
    if (inPlaceOfNotes == QLatin1String("link"))
        putFile(victim, "TessarelNotes = 1\r\nprivate");
    if (inPlaceOfNotes == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(map + ".notes"));
    else
        QVERIFY(QFile::link(victim, map + ".notes"));
    QVERIFY(!backupMapAndSides(dir.path(), map, at(1)));
    QCOMPARE(QDir(backupFolder(dir.path())).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(fileBytes(map), QByteArray("the old map"));
}

QTEST_GUILESS_MAIN(TestBackups)
#include "test_safety_backups.moc"
