// What start-up does with copies left in recovery/: nothing without them, nothing with the
// copies of an editor still running, the question for an editor that ended, unreadable copies
// put aside and told once, and no more maps opened than the table holds. Crafted folders: an
// index's captions and paths, locks that name no owner, links where files or folders belong.
#include "core/texts.h"
#include "files/mapfile.h"
#include "safety/recoveryindex.h"
#include "safety/recoverysession.h"
#include "files/textfile.h"
#include "safety/recoveryaside.h"
#include "safety/recoverystart.h"

#include "scriptedprompts.h"

#include <QProcess>
#include <QtTest>

using namespace tess;

namespace {

QByteArray mapBytes(quint8 seed)
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 5;
    slot->data.Yoko = 5;
    slot->levels[0].floorGrid[1][1] = seed;
    slot->levels[0].memo = QStringLiteral("memo %1").arg(seed);
    QByteArray bytes;
    mapFileBytes(*slot, QStringLiteral("0.11"), bytes);
    return bytes;
}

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
        QLockFile own(path);
        own.tryLock(0);
        content = readFileBytes(path).value_or(QByteArray());
    }
    writeFileBytes(path, deadPid().toLatin1() + content.mid(content.indexOf('\n')));
}

struct Folder {
    QTemporaryDir dir;
    QString path() const { return dir.filePath("recovery"); }
    QString file(const QString &name) const { return QDir(path()).filePath(name); }

    // A session with `count` copies (a broken one at index `broken`), its index and its lock.
    QList<RecoveryEntry> session(const QString &id, int count, int broken = -1, bool stale = true)
    {
        QDir().mkpath(path());
        QList<RecoveryEntry> entries;
        for (int n = 1; n <= count; ++n) {
            const QString name = QStringLiteral("%1-%2.map").arg(id).arg(n);
            writeFileBytes(file(name), n - 1 == broken ? QByteArray("not a map") : mapBytes(quint8(n)));
            entries << RecoveryEntry{name, QStringLiteral("/maps/m%1.map").arg(n), QStringLiteral("m%1").arg(n), 0,
                                     QStringLiteral("typed %1").arg(n)};
        }
        index(id, entries);
        if (stale)
            writeStaleLock(file(id + ".lock"));
        return entries;
    }
    void index(const QString &id, const QList<RecoveryEntry> &entries)
    {
        writeFileBytes(file(id + ".index"), recoveryIndexBytes(entries));
    }
    // Replaces a file of the folder with a link to target.
    void link(const QString &name, const QString &target)
    {
        QFile::remove(file(name));
        QVERIFY(QFile::link(target, file(name)));
    }
    QStringList files() const { return QDir(path()).entryList(QDir::Files, QDir::Name); }
    // The question's lines for the copies of session id: each map's file with its copy's time.
    QStringList restoreLines(const QString &id, int count) const
    {
        QStringList lines;
        for (int n = 1; n <= count; ++n)
            lines << texts::restoreLine(QStringLiteral("/maps/m%1.map").arg(n),
                                        QFileInfo(file(QStringLiteral("%1-%2.map").arg(id).arg(n)))
                                            .lastModified()
                                            .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        return lines;
    }
    QStringList backups() const { return QDir(dir.filePath("backup")).entryList(QDir::Files, QDir::Name); }
    // The last lines of the restore question: what いいえ does, and the folder it names.
    QString declinedLines() const
    {
        return QStringLiteral("「いいえ」ではマップのコピーは backup フォルダーに移します\n")
            + QDir::toNativeSeparators(dir.filePath("backup"));
    }
    QStringList aside() const { return QDir(unreadableFolder(path())).entryList(QDir::Files, QDir::Name); }
};

// Runs the start-up step with a table of `free` free slots, answering the question with
// `answer`; records what was opened.
struct Run {
    ScriptedPrompts prompts;
    QStringList opened;
    QStringList openedPaths;
    int adopted = 0;

    void operator()(const Folder &folder, bool answer, int free = MaxOpenMaps)
    {
        prompts.answers = {answer};
        RecoveryActions actions{prompts, [free] { return free; },
                                [this](const FoundCopy &copy) {
                                    opened << copy.entry.caption;
                                    openedPaths << copy.entry.mapPath;
                                    return true;
                                },
                                [this] { ++adopted; }, folder.dir.path()};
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
    void declinedCopyCountsInTheNewestFive();
    void unreadableCopyPutAside();
    void unreadableIndexCopiesOffered_data();
    void unreadableIndexCopiesOffered();
    void moreThanSixKeepsTheRest();
    void indexCaptionAndPath_data();
    void indexCaptionAndPath();
    void questionNamesSavePaths();
    void ownerlessLockTakenOver_data();
    void ownerlessLockTakenOver();
    void liveOwnerWithUnreadableLockLeftAlone();
    void linkedCopyNotRead();
    void asideNeverThroughLink_data();
    void asideNeverThroughLink();
    void notesGoWithTheirCopies();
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
    QTest::newRow("both") << 1 << 2 << 6 << true << 1 << false << true;
    QTest::newRow("six") << 6 << 0 << 6 << true << 6 << false << false;
    QTest::newRow("more than six") << 8 << 0 << 6 << true << 6 << true << false;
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
    RecoverySession live(folder.path(), QStringLiteral("live"));
    QVERIFY(live.claim());
    folder.session("live", 2, -1, false);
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
    const QStringList lines = folder.restoreLines("a", 2);
    Run run;
    run(folder, true);
    QCOMPARE(run.prompts.questions, QStringList{texts::askRestore(lines) + '\n' + folder.declinedLines()});
    QCOMPARE(run.opened, (QStringList{"m1", "m2"}));
    QCOMPARE(run.adopted, 1);
    QVERIFY(run.prompts.messages.isEmpty());
    QCOMPARE(folder.files(), QStringList{}); // copies, index and lock all gone
}

void TestRecoveryStart::staleCopiesDeclined()
{
    Folder folder;
    folder.session("a", 2);
    const QString stamp = QFileInfo(folder.file("a-1.map")).lastModified().toString("yyyyMMddHHmmss");
    const QStringList lines = folder.restoreLines("a", 2);
    Run run;
    run(folder, false);
    QCOMPARE(run.prompts.questions, QStringList{texts::askRestore(lines) + '\n' + folder.declinedLines()});
    QVERIFY(run.opened.isEmpty());
    QCOMPARE(folder.files(), QStringList{});
    // Not lost: each copy is a backup of its map, with its time.
    QCOMPARE(folder.backups(), (QStringList{"m1." + stamp + ".map", "m2." + stamp + ".map"}));
    QCOMPARE(*readFileBytes(folder.dir.filePath("backup/m1." + stamp + ".map")), mapBytes(1));
    QVERIFY(run.prompts.messages.isEmpty());
}

// A declined copy counts among its map's newest five backups: the oldest goes.
void TestRecoveryStart::declinedCopyCountsInTheNewestFive()
{
    Folder folder;
    folder.session("a", 1);
    QDir().mkpath(folder.dir.filePath("backup"));
    for (int day = 10; day < 15; ++day)
        writeFileBytes(folder.dir.filePath(QStringLiteral("backup/m1.202001") + QString::number(day) + QStringLiteral("000000.map")), "old");
    Run run;
    run(folder, false);
    const QStringList kept = folder.backups();
    QCOMPARE(kept.size(), 5);
    QVERIFY(!kept.contains("m1.20200110000000.map"));
    QVERIFY(kept.last().startsWith("m1.20") && !kept.last().startsWith("m1.2020"));
}

void TestRecoveryStart::unreadableCopyPutAside()
{
    Folder folder;
    folder.session("a", 3, 1);
    Run run;
    run(folder, true);
    QCOMPARE(run.opened, (QStringList{"m1", "m3"}));
    QCOMPARE(run.prompts.messages, QStringList{texts::readFailed()});
    QCOMPARE(folder.aside(), QStringList{"a-2.map"});
    QCOMPARE(*readFileBytes(QDir(unreadableFolder(folder.path())).filePath("a-2.map")), QByteArray("not a map"));
    QCOMPARE(folder.files(), QStringList{});

    Run again; // told once: the next start finds nothing
    again(folder, true);
    QVERIFY(again.prompts.messages.isEmpty());
    QVERIFY(again.prompts.questions.isEmpty());
}

void TestRecoveryStart::unreadableIndexCopiesOffered_data()
{
    QTest::addColumn<bool>("asLink");
    QTest::newRow("garbage") << false;
    QTest::newRow("link to a valid index") << true;
}

// The index goes aside; the copies it named are still the user's work, offered as new maps.
void TestRecoveryStart::unreadableIndexCopiesOffered()
{
    QFETCH(bool, asLink);
    Folder folder;
    const QList<RecoveryEntry> entries = folder.session("a", 1);
    const QString elsewhere = folder.dir.filePath("elsewhere.index");
    writeFileBytes(elsewhere, recoveryIndexBytes(entries));
    if (asLink)
        folder.link("a.index", elsewhere);
    else
        writeFileBytes(folder.file("a.index"), "garbage\r\n");
    Run run;
    run(folder, true);
    QCOMPARE(run.prompts.questions.size(), 1);
    QVERIFY(run.prompts.questions[0].startsWith(texts::askRestore() + QLatin1Char('\n') + texts::newMapTab() + QStringLiteral("（")));
    QCOMPARE(run.opened, QStringList{texts::newMapTab()});
    QCOMPARE(run.openedPaths, QStringList{QString()});
    QCOMPARE(run.prompts.messages, QStringList{texts::readFailed()});
    QCOMPARE(folder.aside(), QStringList{"a.index"});
    QCOMPARE(folder.files(), QStringList{});
    QCOMPARE(*readFileBytes(elsewhere), recoveryIndexBytes(entries));
}

void TestRecoveryStart::moreThanSixKeepsTheRest()
{
    Folder folder;
    folder.session("a", 4);
    folder.session("b", 4);
    Run run;
    run(folder, true);
    QCOMPARE(run.opened, (QStringList{"m1", "m2", "m3", "m4", "m1", "m2"}));
    QCOMPARE(run.prompts.messages, QStringList{texts::tooManyMaps(6)});
    QCOMPARE(folder.files(), (QStringList{"b-3.map", "b-4.map", "b.index"}));

    Run next; // the next start offers the two left
    next(folder, true);
    QCOMPARE(next.opened, (QStringList{"m3", "m4"}));
    QCOMPARE(folder.files(), QStringList{});
}

void TestRecoveryStart::indexCaptionAndPath_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("openedCaption");
    QTest::addColumn<QString>("openedPath");
    const QString map = QStringLiteral("/maps/m.map");
    QTest::newRow("plain") << "m" << map << true << "m" << map;
    QTest::newRow("new map") << texts::newMapTab() << "" << true << texts::newMapTab() << "";
    QTest::newRow("255 bytes") << QString(255, 'x') << map << true << QString(255, 'x') << map;
    QTest::newRow("255 bytes of kana") << QString(85, QChar(0x3042)) << map << true << QString(85, QChar(0x3042)) << map;
    QTest::newRow("empty caption") << "" << map << true << "" << map;
    QTest::newRow("climbs up") << "../../ESCAPED" << map << false << "" << "";
    QTest::newRow("backslash") << "a\\b" << map << false << "" << "";
    QTest::newRow("newline") << "a\nb" << map << false << "" << "";
    QTest::newRow("tab") << "a\tb" << map << false << "" << "";
    QTest::newRow("delete") << QString("a") + QChar(0x7F) << map << false << "" << "";
    QTest::newRow("C1 control") << QString("a") + QChar(0x85) << map << false << "" << "";
    QTest::newRow("256 bytes") << QString(256, 'x') << map << false << "" << "";
    QTest::newRow("86 kana, 258 bytes") << QString(86, QChar(0x3042)) << map << false << "" << "";
    QTest::newRow("relative path") << "victim" << "victim.map" << true << texts::newMapTab() << "";
    QTest::newRow("climbing relative path") << "victim" << "../victim.map" << true << texts::newMapTab() << "";
    QTest::newRow("not a map") << "victim" << "/tmp/victim.txt" << true << texts::newMapTab() << "";
    QTest::newRow("a folder") << "tmp" << "/tmp/" << true << texts::newMapTab() << "";
    QTest::newRow("upper-case extension") << "victim" << "/tmp/victim.MAP" << true << texts::newMapTab() << "";
}

// A caption that is no file name's caption puts its copy aside; a path that is no map file's
// is dropped, and the copy comes back as a new map that asks for a name when saved.
void TestRecoveryStart::indexCaptionAndPath()
{
    QFETCH(QString, caption);
    QFETCH(QString, path);
    QFETCH(bool, offered);
    Folder folder;
    folder.session("a", 1);
    folder.index("a", {RecoveryEntry{"a-1.map", path, caption, 0, "typed"}});
    Run run;
    run(folder, true);
    if (offered) {
        QFETCH(QString, openedCaption);
        QFETCH(QString, openedPath);
        QCOMPARE(run.opened, QStringList{openedCaption});
        QCOMPARE(run.openedPaths, QStringList{openedPath});
        QVERIFY(run.prompts.messages.isEmpty());
    } else {
        QVERIFY(run.prompts.questions.isEmpty());
        QVERIFY(run.opened.isEmpty());
        QCOMPARE(run.prompts.messages, QStringList{texts::readFailed()});
        QCOMPARE(folder.aside(), QStringList{"a-1.map"});
    }
    QCOMPARE(folder.files(), QStringList{});
}

// The question keeps its first line and lists, one a line, the maps it would open with the
// time of each copy: a file's path, or the tab caption of a map without one; not the dropped
// ones, not those left for the next start. Its last lines say that いいえ moves the copies
// into the backup folder, and name it.
void TestRecoveryStart::questionNamesSavePaths()
{
    Folder folder;
    folder.session("a", 5);
    folder.index("a", {RecoveryEntry{"a-1.map", "/maps/m1.map", "m1", 0, ""},
                       RecoveryEntry{"a-2.map", "m2.map", "m2", 0, ""},
                       RecoveryEntry{"a-3.map", "", texts::newMapTab(), 0, ""},
                       RecoveryEntry{"a-4.map", "/maps/m1.map", "m1", 0, ""},
                       RecoveryEntry{"a-5.map", "/maps/m5.map", "m5", 0, ""}});
    const QDateTime when(QDate(2026, 12, 20), QTime(16, 57, 27));
    for (int n = 1; n <= 5; ++n) {
        QFile copy(folder.file(QStringLiteral("a-%1.map").arg(n)));
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QVERIFY(copy.setFileTime(when.addSecs(n), QFileDevice::FileModificationTime));
    }
    Run run;
    run(folder, false, 2);
    QCOMPARE(run.prompts.questions,
             QStringList{QStringLiteral("前回保存されなかったマップがあります。復元しますか？\n"
                                        "/maps/m1.map（2026/12/20 16:57:28 の時点）\n"
                                        "NEW（2026/12/20 16:57:29 の時点）\n")
                         + folder.declinedLines()}); // a-2, its relative path dropped
}

void TestRecoveryStart::ownerlessLockTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("garbage");
    QTest::newRow("binary") << QByteArray("\0\xff\n\x01", 4);
    QTest::newRow("blank lines") << QByteArray("\n\n\n");
    QTest::newRow("negative pid") << QByteArray("-5\nTessarel2\nhost\n");
}

// A lock that names no owner hides nothing: the copy beside it is offered.
void TestRecoveryStart::ownerlessLockTakenOver()
{
    QFETCH(QByteArray, lock);
    Folder folder;
    folder.session("a", 1, -1, false);
    QFile file(folder.file("a.lock"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(lock), lock.size());
    file.close();
    Run run;
    run(folder, true);
    QCOMPARE(run.opened, QStringList{"m1"});
    QCOMPARE(folder.files(), QStringList{});
}

// An editor that runs keeps its session even while its lock file cannot be read (as in the
// moment between making the file and writing its name into it).
void TestRecoveryStart::liveOwnerWithUnreadableLockLeftAlone()
{
    Folder folder;
    RecoverySession live(folder.path(), QStringLiteral("live"));
    QVERIFY(live.claim());
    folder.session("live", 1, -1, false);
    QFile lock(folder.file("live.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate)); // the same file, emptied
    lock.close();
    const QStringList before = folder.files();
    Run run;
    run(folder, true);
    QVERIFY(run.prompts.questions.isEmpty());
    QCOMPARE(folder.files(), before);
    QVERIFY(live.held());
}

// A copy that is a link is not read, whatever it points to; the link goes aside, its target
// stays as it was.
void TestRecoveryStart::linkedCopyNotRead()
{
    Folder folder;
    folder.session("a", 2);
    const QString target = folder.dir.filePath("elsewhere.map");
    writeFileBytes(target, mapBytes(7));
    folder.link("a-1.map", target);
    Run run;
    run(folder, true);
    QCOMPARE(run.opened, QStringList{"m2"});
    QCOMPARE(run.prompts.messages, QStringList{texts::readFailed()});
    QCOMPARE(folder.aside(), QStringList{"a-1.map"});
    QVERIFY(QFileInfo(QDir(unreadableFolder(folder.path())).filePath("a-1.map")).isSymLink());
    QCOMPARE(*readFileBytes(target), mapBytes(7));
}

void TestRecoveryStart::asideNeverThroughLink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a folder") << "link";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("file") << "file";
}

// When unreadable/ is not a real folder, what is put aside goes into a real folder beside it,
// never through the link and never over the file.
void TestRecoveryStart::asideNeverThroughLink()
{
    QFETCH(QString, kind);
    Folder folder;
    folder.session("a", 2, 1);
    const QString outside = folder.dir.filePath("outside");
    QDir().mkpath(outside);
    if (kind == "link")
        folder.link("unreadable", outside);
    else if (kind == "dangling")
        folder.link("unreadable", folder.dir.filePath("nowhere"));
    else
        writeFileBytes(unreadableFolder(folder.path()), "mine");
    Run run;
    run(folder, true);
    QCOMPARE(run.opened, QStringList{"m1"});
    QCOMPARE(run.prompts.messages, QStringList{texts::readFailed()});
    QVERIFY(QDir(outside).isEmpty());
    QVERIFY(!QFileInfo::exists(folder.dir.filePath("nowhere")));
    if (kind == "file")
        QCOMPARE(*readFileBytes(unreadableFolder(folder.path())), QByteArray("mine"));
    const QString second = folder.file("unreadable-2");
    QVERIFY(QFileInfo(second).isDir() && !QFileInfo(second).isSymLink());
    QCOMPARE(*readFileBytes(QDir(second).filePath("a-2.map")), QByteArray("not a map"));
    QCOMPARE(folder.files(), kind == "file" ? QStringList{"unreadable"} : QStringList{});
}

// The notes beside the copies go where their copies go: away once restored, into unreadable/
// with an unreadable copy, into backup/ beside a declined one; notes whose copy is gone are
// removed with their session.
void TestRecoveryStart::notesGoWithTheirCopies()
{
    for (const bool restore : {true, false}) {
        Folder folder;
        const QString id = QStringLiteral("20260101000000000_1");
        folder.session(id, 3, 1); // copy 2 is broken
        for (int n = 1; n <= 3; ++n)
            writeFileBytes(folder.file(QStringLiteral("%1-%2.map.notes").arg(id).arg(n)), "notes " + QByteArray::number(n));
        writeFileBytes(folder.file(id + "-9.map.notes"), "no copy of its own");
        Run run;
        run(folder, restore);
        QCOMPARE(folder.files(), QStringList{});
        QCOMPARE(folder.aside(), (QStringList{id + "-2.map", id + "-2.map.notes"}));
        if (restore) {
            QCOMPARE(run.opened, (QStringList{"m1", "m3"}));
            QCOMPARE(folder.backups(), QStringList{});
        } else {
            const QStringList backups = folder.backups();
            QCOMPARE(backups.size(), 4);
            QCOMPARE(backups.filter(QStringLiteral(".map.notes")).size(), 2);
            for (const QString &name : backups.filter(QStringLiteral("m3.")))
                if (name.endsWith(QStringLiteral(".notes")))
                    QCOMPARE(*readFileBytes(QDir(folder.dir.filePath("backup")).filePath(name)), QByteArray("notes 3"));
        }
    }
}

QTEST_GUILESS_MAIN(TestRecoveryStart)
#include "test_safety_recoverystart.moc"
