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
        slot.notes[level].clear();
        slot.notes[level].insert(noteKey(3, 4), CellNote{QString(QLatin1Char(which)), QString(400, QLatin1Char(which))});
    }
}

// The child: saves version a, says "ready", then saves b, a, b… until it is killed.
int saveChild(const QString &dir)
{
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
        QString path = mapIn(dir);
        if (SaveFile(e.ctx, path) != FileOutcome::Done)
            return 2;
        if (round == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
}

// Starts the child over dir and kills it after a moment somewhere in its saves.
bool killedWhileSaving(const QString &dir, int afterMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-child"), dir});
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
};

void TestKilledSave::pairSurvivesAKill_data()
{
    QTest::addColumn<int>("afterMs");
    // Spread over a few saves of the child; every kill lands somewhere in one of them.
    for (int i = 0; i < 60; ++i)
        QTest::newRow(qPrintable(QStringLiteral("kill %1").arg(i))) << int(QRandomGenerator::global()->bounded(1, 60));
}

void TestKilledSave::pairSurvivesAKill()
{
    QFETCH(int, afterMs);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixture("defaults_small.dat"), dir.filePath(QStringLiteral("defalut.dat"))));
    QVERIFY(killedWhileSaving(dir.path(), afterMs));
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

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--save-child")
        return saveChild(QString::fromLocal8Bit(argv[2]));
    TestKilledSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_safety_killedsave.moc"
