// A save killed at any moment (SIGKILL, as a crash or a power cut ends an editor): the next
// start finds the map file and its notes on disk as one pair, the old one or the new one,
// never the old map beside the new notes.
#include "core/texts.h"
#include "fakeeditor.h"
#include "files/defaultsfile.h"
#include "files/loadsave.h"
#include "files/mapfile.h"
#include "files/notesfile.h"
#include "files/saverecord.h"
#include "files/textfile.h"
#include "jobsatonce.h"
#include "safety/backups.h"
#include "safety/mapsafety.h"
#include "testsupport.h"
#include "writelimit.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdio>

using namespace tess;
using namespace tess::testing;

namespace {

QString mapIn(const QString &dir) { return QDir(dir).filePath(QStringLiteral("dungeon.map")); }
QString expectedIn(const QString &dir, char which, const char *kind)
{
    return QDir(dir).filePath(QStringLiteral("expected-%1.%2").arg(QLatin1Char(which)).arg(QLatin1String(kind)));
}

// The two versions the child saves in turn: large enough that writing the map takes a while
// after the notes are written.
void makeVersion(MapSlot &slot, char which)
{
    slot.data.Tate = 100;
    slot.data.Yoko = 100;
    slot.data.MaxFloor = 40;
    for (int level = 0; level <= slot.data.MaxFloor; ++level) {
        fillLevel(slot, level, which == 'a' ? 1 : 2);
        slot.levels[level].notes.clear();
        slot.levels[level].notes.insert(noteKey(3, 4), CellNote{QString(QLatin1Char(which)), QString(400, QLatin1Char(which))});
    }
}

// The child: saves version a, says "ready", then saves b, a, b… until it is killed. A map
// named relative to the working folder ("-") is saved as "dungeon.map" from dir.
int saveChild(const QString &dir, bool relative)
{
    if (relative)
        QDir::setCurrent(dir);
    Editor e;
    JobsAtOnce jobs;
    MapSafety safety(*e.table, e.window, dir, jobs);
    e.ctx.lifecycle = &safety;
    newMap(e.ctx, defaultsFileReader(dir));
    for (char which : {'a', 'b'}) {
        makeVersion(e.table->current(), which);
        QByteArray bytes;
        mapFileBytes(e.table->current(), texts::editorVersion(), bytes);
        writeFileBytes(expectedIn(dir, which, "map"), bytes);
        writeFileBytes(expectedIn(dir, which, "notes"), notesFileBytes(e.table->current()));
    }
    for (int round = 0;; ++round) {
        const char which = round % 2 == 0 ? 'a' : 'b';
        makeVersion(e.table->current(), which);
        e.window.answers = {true};
        e.window.log.clear();
        e.window.pane.clear();
        QString path = relative ? QStringLiteral("dungeon.map") : mapIn(dir);
        if (SaveFile(e.ctx, path) != FileOutcome::Done)
            return 2;
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}

// Starts the child over dir and kills it after a moment somewhere in its saves.
bool killedWhileSaving(const QString &dir, int afterMs, bool relative)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--save-child"), dir, relative ? QStringLiteral("-") : QStringLiteral("/")});
    bool ready = false;
    while (!ready && child.waitForReadyRead(30000))
        ready = child.readAll().contains("ready");
    if (ready)
        QThread::msleep(afterMs);
    child.kill();
    child.waitForFinished();
    return ready && child.exitStatus() == QProcess::CrashExit;
}

// Which version the file holds: "a", "b", "none" or "other".
QByteArray versionOf(const QString &path, const QString &dir, const char *kind)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return "none";
    for (char which : {'a', 'b'})
        if (*bytes == fileBytes(expectedIn(dir, which, kind)))
            return QByteArray(1, which);
    return "other";
}

} // namespace

class TestKilledSave : public QObject {
    Q_OBJECT
private slots:
    void pairSurvivesAKill_data();
    void pairSurvivesAKill();
    void recordLeftByASaveCutShort_data();
    void recordLeftByASaveCutShort();
    void recordOfARunningEditorIsLeftAlone();
    void recordNamingAnotherFileIsNotFollowed();
};

void TestKilledSave::pairSurvivesAKill_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<bool>("relative");
    // Spread over a few saves of the child; every kill lands somewhere in one of them. Every
    // other child names its map relative to its working folder, which the next start is not in.
    for (int i = 0; i < 60; ++i)
        QTest::newRow(qPrintable(QStringLiteral("kill %1").arg(i)))
            << int(QRandomGenerator::global()->bounded(1, 60)) << (i % 2 == 1);
}

void TestKilledSave::pairSurvivesAKill()
{
    QFETCH(int, afterMs);
    QFETCH(bool, relative);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixture("defaults_small.dat"), dir.filePath(QStringLiteral("defalut.dat"))));
    QVERIFY(killedWhileSaving(dir.path(), afterMs, relative));
    settleInterruptedSaves(backupFolder(dir.path())); // what the next start does first
    const QByteArray map = versionOf(mapIn(dir.path()), dir.path(), "map");
    const QByteArray notes = versionOf(notesPathFor(mapIn(dir.path())), dir.path(), "notes");
    qInfo("killed after %d ms: map %s, notes %s", afterMs, map.constData(), notes.constData());
    QVERIFY(map == "a" || map == "b");
    QCOMPARE(notes, map);
    // Nothing of the save under way is left beside the backups.
    QCOMPARE(QDir(backupFolder(dir.path())).entryList({QStringLiteral(".saving-*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

namespace {

// A save's record as a killed editor leaves it: begun in a child that ends without running
// any destructor, after it has brought the files into the state of the moment of the kill.
void recordCutShort(const SaveRecord &record, const QString &folder, const std::function<void()> &filesAtTheKill)
{
    QCOMPARE(inChild([&] {
                 // Never destroyed: the child ends as a killed editor ends.
                 auto *file = new SaveRecordFile(folder);
                 if (!file->begin(record))
                     return QByteArray("no record");
                 filesAtTheKill();
                 return QByteArray("cut short");
             }),
             QByteArray("cut short"));
}

QStringList recordFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".saving-*")}, QDir::Files | QDir::Hidden);
}

} // namespace

// Each moment a save can be cut short at, and what the next start makes of it: the notes
// go back to the old ones only where the map file did not become the new one, and only
// when they are still what the save wrote.
void TestKilledSave::recordLeftByASaveCutShort_data()
{
    QTest::addColumn<bool>("hadNotes");
    QTest::addColumn<QString>("atTheKill"); // "" nothing replaced yet, "n" the notes, "nm" both, "x" notes changed since
    QTest::addColumn<QByteArray>("notesAfter");
    QTest::addColumn<QByteArray>("mapAfter");
    QTest::newRow("before the notes") << true << QString() << QByteArray("old notes") << QByteArray("old map");
    QTest::newRow("between the notes and the map") << true << QStringLiteral("n") << QByteArray("old notes")
                                                   << QByteArray("old map");
    QTest::newRow("after the map") << true << QStringLiteral("nm") << QByteArray("new notes") << QByteArray("new map");
    QTest::newRow("notes written again since") << true << QStringLiteral("x") << QByteArray("other notes")
                                               << QByteArray("old map");
    QTest::newRow("first notes, between them and the map") << false << QStringLiteral("n") << QByteArray("<missing>")
                                                           << QByteArray("old map");
}

void TestKilledSave::recordLeftByASaveCutShort()
{
    QFETCH(bool, hadNotes);
    QFETCH(QString, atTheKill);
    QFETCH(QByteArray, notesAfter);
    QFETCH(QByteArray, mapAfter);
    QTemporaryDir dir;
    const QString map = mapIn(dir.path());
    const QString notes = notesPathFor(map);
    const QString folder = dir.filePath(QStringLiteral("backup"));
    putFile(map, "old map");
    if (hadNotes)
        putFile(notes, "old notes");
    const SaveRecord record{map, contentMark("new map"),
                            {SideChange{notes, hadNotes ? std::optional<QByteArray>("old notes") : std::nullopt,
                                        contentMark("new notes")}}};
    recordCutShort(record, folder, [&] {
        if (atTheKill.contains(QLatin1Char('n')))
            writeFileBytes(notes, "new notes");
        if (atTheKill.contains(QLatin1Char('m')))
            writeFileBytes(map, "new map");
        if (atTheKill == QLatin1String("x"))
            writeFileBytes(notes, "other notes");
    });
    QVERIFY(!recordFiles(folder).isEmpty());
    settleInterruptedSaves(folder);
    QCOMPARE(fileBytes(notes), notesAfter);
    QCOMPARE(fileBytes(map), mapAfter);
    QCOMPARE(recordFiles(folder), QStringList());
}

// A second editor starting while the first is between its notes and its map finds the
// first's record and leaves it, and the files, alone; once that editor is gone, it counts.
void TestKilledSave::recordOfARunningEditorIsLeftAlone()
{
    QTemporaryDir dir;
    const QString map = mapIn(dir.path());
    const QString notes = notesPathFor(map);
    const QString folder = dir.filePath(QStringLiteral("backup"));
    putFile(map, "old map");
    putFile(notes, "old notes");
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    // The saving editor is killed however this test ends.
    struct Saving {
        pid_t pid = -1;
        int fds[2];
        ~Saving()
        {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
            ::close(fds[0]);
            ::close(fds[1]);
        }
        void end()
        {
            const pid_t was = std::exchange(pid, -1);
            ::kill(was, SIGKILL);
            ::waitpid(was, nullptr, 0);
        }
    } running{-1, {ready[0], ready[1]}};
    running.pid = ::fork();
    const pid_t saving = running.pid;
    if (saving == 0) {
        SaveRecordFile file(folder);
        file.begin(SaveRecord{map, contentMark("new map"), {SideChange{notes, QByteArray("old notes"), contentMark("new notes")}}});
        writeFileBytes(notes, "new notes");
        (void)!::write(ready[1], "r", 1);
        for (;;)
            ::pause(); // between the notes and the map until it is killed
    }
    char c = 0;
    QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
    settleInterruptedSaves(folder);
    QCOMPARE(fileBytes(notes), QByteArray("new notes"));
    QCOMPARE(recordFiles(folder).size(), 2); // the record and the old notes kept beside it
    running.end();
    settleInterruptedSaves(folder);
    QCOMPARE(fileBytes(notes), QByteArray("old notes"));
    QCOMPARE(recordFiles(folder), QStringList());
}

// A record put into the folder by someone else, naming a file that is no side file of its
// map: the start writes nothing there, and the record goes.
void TestKilledSave::recordNamingAnotherFileIsNotFollowed()
{
    QTemporaryDir dir;
    const QString map = mapIn(dir.path());
    const QString other = dir.filePath(QStringLiteral("elsewhere.txt"));
    const QString folder = dir.filePath(QStringLiteral("backup"));
    putFile(map, "old map");
    putFile(other, "new notes");
    recordCutShort(SaveRecord{map, contentMark("new map"), {SideChange{other, QByteArray("planted"), contentMark("new notes")}}},
                   folder, [] {});
    QCOMPARE(recordFiles(folder).size(), 2);
    settleInterruptedSaves(folder);
    QCOMPARE(fileBytes(other), QByteArray("new notes"));
    QCOMPARE(recordFiles(folder), QStringList());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--save-child")
        return saveChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "-");
    TestKilledSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_safety_killedsave.moc"
