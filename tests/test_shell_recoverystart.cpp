// What start-up does with copies left in recovery/: nothing without them, nothing with the
// copies of an editor still running, the question for an editor that ended, unreadable copies
// put aside and told once, and no more maps opened than the table holds.
#include "core/texts.h"
#include "files/mapfile.h"
#include "files/recoveryindex.h"
#include "files/recoverysession.h"
#include "files/textfile.h"
#include "shell/recoverystart.h"

#include "scriptedprompts.h"

#include <QProcess>
#include <QtTest>

using namespace tess;

namespace {

// The seed goes into one floor cell and the first memo, so copies made with different seeds differ
// in content while all keep the same 5 by 5 size.
QByteArray mapBytes(quint8 seed)
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 5;
    slot->data.Yoko = 5;
    slot->floorGrid[0][1][1] = seed;
    slot->memo[0] = QStringLiteral("memo %1").arg(seed);
    QByteArray bytes;
    mapFileBytes(*slot, QStringLiteral("0.11"), bytes);
    return bytes;
}

// Gives the id of a process that has already ended. The id must be read between start and finish,
// because QProcess reports 0 once the process is no longer running.
QString deadPid()
{
    QProcess p;
    p.start(QStringLiteral("true"));
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.waitForFinished();
    return QString::number(pid);
}

// A lock file as an editor leaves it when it is killed: its process no longer runs.
void writeStaleLock(const QString &path)
{
    QByteArray content;
    {
        // A real QLockFile supplies the content in its own format. It must be read inside this
        // block, because the destructor releases the lock and removes the file.
        QLockFile own(path);
        own.tryLock(0);
        content = readFileBytes(path).value_or(QByteArray());
    }
    // The first line of a lock file is the owner's process id. Only that line is replaced and the
    // rest, from the first newline on, is kept: "4321\napp\nhost\n" becomes the dead id followed
    // by "\napp\nhost\n".
    writeFileBytes(path, deadPid().toLatin1() + content.mid(content.indexOf('\n')));
}

// The temporary directory goes away with this object. The recovery folder inside it does not exist
// until session() makes it, which noFolderNoQuestion depends on.
struct Folder {
    QTemporaryDir dir;
    QString path() const { return dir.filePath("recovery"); }
    QString file(const QString &name) const { return QDir(path()).filePath(name); }

    // A session with `count` copies (a broken one at index `broken`), its index and its lock.
    QList<RecoveryEntry> session(const QString &id, int count, int broken = -1, bool stale = true)
    {
        QDir().mkpath(path());
        QList<RecoveryEntry> entries;
        // File numbers start at 1 but `broken` counts from 0, so broken = 1 spoils "-2.map" and
        // the default -1 spoils none.
        for (int n = 1; n <= count; ++n) {
            const QString name = QStringLiteral("%1-%2.map").arg(id).arg(n);
            writeFileBytes(file(name), n - 1 == broken ? QByteArray("not a map") : mapBytes(quint8(n)));
            entries << RecoveryEntry{name, QStringLiteral("/maps/m%1.map").arg(n), QStringLiteral("m%1").arg(n), 0,
                                     QStringLiteral("typed %1").arg(n)};
        }
        // The index lists the broken copy too, so it is found by reading the map and not by a gap
        // in the index.
        writeFileBytes(file(id + ".index"), recoveryIndexBytes(entries));
        // With stale false no lock file is touched, so a lock the caller already holds stays in
        // force.
        if (stale)
            writeStaleLock(file(id + ".lock"));
        return entries;
    }
    QStringList files() const { return QDir(path()).entryList(QDir::Files, QDir::Name); }
    QStringList aside() const { return QDir(unreadableFolder(path())).entryList(QDir::Files, QDir::Name); }
};

// Runs the start-up step with a table of `free` free slots, answering the question with
// `answer`; records what was opened.
struct Run {
    ScriptedPrompts prompts;
    QStringList opened;
    int adopted = 0;

    // One start-up. The number of free slots is fixed and does not fall as copies are opened, so
    // the step cannot rely on the callback to stop it at the limit. Captions are recorded in the
    // order of opening.
    void operator()(const Folder &folder, bool answer, int free = MaxOpenMaps)
    {
        prompts.answers = {answer};
        RecoveryActions actions{prompts, [free] { return free; },
                                [this](const FoundCopy &copy) {
                                    opened << copy.entry.caption;
                                    return true;
                                },
                                [this] { ++adopted; }};
        // "own" stands for the session of the editor now starting; no test folder uses that id for
        // its copies.
        offerRecovery(folder.path(), QStringLiteral("own"), actions);
    }
};

} // namespace

class TestRecoveryStart : public QObject {
    Q_OBJECT
private slots:
    void plan_data();
    void plan();
    void noFolderNoQuestion();
    void liveOwnerLeftAlone();
    void staleCopiesRestored();
    void staleCopiesDeclined();
    void unreadableCopyPutAside();
    void unreadableIndexPutAside();
    void moreThanSixKeepsTheRest();
};

void TestRecoveryStart::plan_data()
{
    QTest::addColumn<int>("readable");
    QTest::addColumn<int>("unreadable");
    QTest::addColumn<int>("freeSlots");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("restore");
    QTest::addColumn<bool>("tooMany");
    QTest::addColumn<bool>("report");
    QTest::newRow("no copies") << 0 << 0 << 6 << false << 0 << false << false;
    QTest::newRow("two copies") << 2 << 0 << 6 << true << 2 << false << false;
    QTest::newRow("only unreadable") << 0 << 1 << 6 << false << 0 << false << true;
    // Unreadable copies take no slot: one readable copy is asked about and restored, and the two
    // others only cause the report.
    QTest::newRow("both") << 1 << 2 << 6 << true << 1 << false << true;
    QTest::newRow("six") << 6 << 0 << 6 << true << 6 << false << false;
    // The number restored is the smaller of readable copies and free slots: 8 copies with 6 free
    // give 6 and the tooMany flag.
    QTest::newRow("more than six") << 8 << 0 << 6 << true << 6 << true << false;
    // The limit is what is free now, not the size of the table: 3 copies with 1 free slot restore
    // 1.
    QTest::newRow("maps already open") << 3 << 0 << 1 << true << 1 << true << false;
}

void TestRecoveryStart::plan()
{
    QFETCH(int, readable);
    QFETCH(int, unreadable);
    QFETCH(int, freeSlots);
    const RecoveryPlan p = planRecovery(readable, unreadable, freeSlots);
    QTEST(p.ask, "ask");
    QTEST(p.restore, "restore");
    QTEST(p.tooMany, "tooMany");
    QTEST(p.reportUnreadable, "report");
}

void TestRecoveryStart::noFolderNoQuestion()
{
    Folder folder;
    Run run;
    run(folder, true);
    QVERIFY(run.prompts.questions.isEmpty());
    QVERIFY(run.prompts.messages.isEmpty());
    QVERIFY(!QFileInfo::exists(folder.path())); // and nothing made
}

void TestRecoveryStart::liveOwnerLeftAlone()
{
    Folder folder;
    // This object must outlive the run, since it holds the lock that marks the session as running.
    // The copies are added after the claim, with stale false, so that the lock is not overwritten.
    RecoverySession live(folder.path(), QStringLiteral("live"));
    QVERIFY(live.claim());
    folder.session("live", 2, -1, false);
    // Taken after the claim, so the comparison at the end covers the lock file as well as the
    // copies and the index.
    const QStringList before = folder.files();
    Run run;
    run(folder, true);
    QVERIFY(run.prompts.questions.isEmpty());
    QCOMPARE(folder.files(), before);
}

void TestRecoveryStart::staleCopiesRestored()
{
    Folder folder;
    folder.session("a", 2);
    Run run;
    run(folder, true);
    QCOMPARE(run.prompts.questions, QStringList{texts::askRestore()});
    QCOMPARE(run.opened, (QStringList{"m1", "m2"}));
    QCOMPARE(run.adopted, 1);
    QVERIFY(run.prompts.messages.isEmpty());
    QCOMPARE(folder.files(), QStringList{}); // copies, index and lock all gone
}

void TestRecoveryStart::staleCopiesDeclined()
{
    Folder folder;
    folder.session("a", 2);
    Run run;
    run(folder, false);
    QCOMPARE(run.prompts.questions, QStringList{texts::askRestore()});
    QVERIFY(run.opened.isEmpty());
    // Answering no deletes the copies as well, so the question does not come back at the next
    // start.
    QCOMPARE(folder.files(), QStringList{});
}

void TestRecoveryStart::unreadableCopyPutAside()
{
    Folder folder;
    folder.session("a", 3, 1);
    Run run;
    run(folder, true);
    // One broken copy does not stop the others of its session: the ones before and after it are
    // still opened.
    QCOMPARE(run.opened, (QStringList{"m1", "m3"}));
    QCOMPARE(run.prompts.messages, QStringList{texts::readFailed()});
    QCOMPARE(folder.aside(), QStringList{"a-2.map"});
    // The file is moved with its bytes unchanged, so its content can still be examined.
    QCOMPARE(*readFileBytes(QDir(unreadableFolder(folder.path())).filePath("a-2.map")), QByteArray("not a map"));
    QCOMPARE(folder.files(), QStringList{});

    Run again; // told once: the next start finds nothing
    again(folder, true);
    QVERIFY(again.prompts.messages.isEmpty());
    QVERIFY(again.prompts.questions.isEmpty());
}

void TestRecoveryStart::unreadableIndexPutAside()
{
    Folder folder;
    folder.session("a", 1);
    // Only the index is spoiled; a-1.map itself is a good map. Without a readable index it is not
    // offered, and both files are put aside together.
    writeFileBytes(folder.file("a.index"), "garbage\r\n");
    Run run;
    run(folder, true);
    QVERIFY(run.prompts.questions.isEmpty());
    QCOMPARE(run.prompts.messages, QStringList{texts::readFailed()});
    QCOMPARE(folder.aside(), (QStringList{"a-1.map", "a.index"}));
}

void TestRecoveryStart::moreThanSixKeepsTheRest()
{
    Folder folder;
    folder.session("a", 4);
    folder.session("b", 4);
    Run run;
    run(folder, true);
    // Captions repeat because both sessions number from 1: all four of "a" come first, then two of
    // "b" fill the six slots.
    QCOMPARE(run.opened, (QStringList{"m1", "m2", "m3", "m4", "m1", "m2"}));
    QCOMPARE(run.prompts.messages, QStringList{texts::tooManyMaps(6)});
    // Session "a" is used up and gone. "b" keeps its two unopened copies and an index for them,
    // but no lock, so the next start can offer them.
    QCOMPARE(folder.files(), (QStringList{"b-3.map", "b-4.map", "b.index"}));

    Run next; // the next start offers the two left
    next(folder, true);
    QCOMPARE(next.opened, (QStringList{"m3", "m4"}));
    QCOMPARE(folder.files(), QStringList{});
}

QTEST_GUILESS_MAIN(TestRecoveryStart)
#include "test_shell_recoverystart.moc"
