// Hidden staging folders of an export: marked with their owner while they are filled, and
// swept away at a later start only when ours and their owner is gone.
#include "export/ownermark.h"
#include "export/stagingfolder.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tess;

namespace {

// Dot, base name, dash and six letters or digits: the shape of name the sweep goes by. The rows in
// sweep_data() that drop the dot or the ending differ from it in that one point only.
const QString StagingName = QStringLiteral(".20261220130507-AbC123");
// Must equal the name StagingFolder gives its mark, since stagingFolderLifetime() reads the file
// back under it.
const QString MarkName = QStringLiteral(".tessarel-owner");

// This process's mark with line (1 boot, 2 pid, 3 start) replaced.
QByteArray markWith(int line, const QByteArray &value)
{
    // split() and join() undo each other, so every byte outside the chosen line stays as
    // ownerMark() wrote it, a closing newline included. The line must exist in the mark, as the
    // list is indexed without a check.
    QList<QByteArray> lines = ownerMark().split('\n');
    lines[line] = value;
    return lines.join('\n');
}

// Lists everything but "." and "..", not just hidden names. QDir::System brings in links whose
// target is gone, so a dangling link can't go unnoticed. Sorted by name, because the tests compare
// whole lists.
QStringList hiddenEntries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// The marks test judges mark texts alone, the sweep test judges folders on disk that carry such
// marks, and the lifetime test checks that a live StagingFolder writes a mark the other two would
// call running.
class TestStagingFolder : public QObject {
    Q_OBJECT
private slots:
    void marks_data();
    void marks();
    void sweep_data();
    void sweep();
    void stagingFolderLifetime();
};

void TestStagingFolder::marks_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<int>("owner");
    QTest::newRow("this process") << ownerMark() << int(MarkOwner::Running);
    // The process id and start time are still those of this running process, so the boot line
    // alone has to settle it.
    QTest::newRow("another boot") << markWith(1, "00000000-0000-0000-0000-000000000000") << int(MarkOwner::Gone);
    // The id belongs to a live process, this one, but the start time differs. An id by itself
    // therefore does not prove that the owner still runs.
    QTest::newRow("id now held by a later process") << markWith(3, "1") << int(MarkOwner::Gone);
    // Linux hands out process ids up to 4194304 at most, so no process can hold this one.
    QTest::newRow("id free") << markWith(2, "999999999") << int(MarkOwner::Gone);
    QTest::newRow("empty") << QByteArray() << int(MarkOwner::NotAMark);
    QTest::newRow("other text") << QByteArray("hello\n") << int(MarkOwner::NotAMark);
    // An unreadable id must give NotAMark rather than Gone, because Gone is what lets the sweep
    // delete a folder.
    QTest::newRow("no process id") << markWith(2, "x") << int(MarkOwner::NotAMark);
    // One byte is cut off and a further line added, so the text has a line more than a mark may
    // have.
    QTest::newRow("line missing") << ownerMark().chopped(1) + "\nextra\n" << int(MarkOwner::NotAMark);
}

void TestStagingFolder::marks()
{
    QFETCH(QByteArray, mark);
    QFETCH(int, owner);
    QCOMPARE(int(markOwner(mark)), owner);
}

// What stands in the data folder under what name, and whether the sweep takes it away.
void TestStagingFolder::sweep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<bool>("removed");
    const QByteArray gone = markWith(3, "1");
    QTest::newRow("owner gone") << StagingName << "folder" << gone << true;
    QTest::newRow("of another boot") << StagingName << "folder" << markWith(1, "x") << true;
    QTest::newRow("of the command line's export") << QStringLiteral(".out-Zz9900") << "folder" << gone << true;
    QTest::newRow("owner running") << StagingName << "folder" << ownerMark() << false;
    // Empty bytes make sweep() write no mark file at all, so this is a folder without a mark
    // rather than one with an empty mark.
    QTest::newRow("no mark") << StagingName << "folder" << QByteArray() << false;
    QTest::newRow("a mark not ours") << StagingName << "folder" << QByteArray("TessarelOwner = 2\n") << false;
    // The text behind the link would pass as a gone owner's mark; only its being a link keeps the
    // folder.
    QTest::newRow("mark is a link") << StagingName << "markLink" << gone << false;
    QTest::newRow("not hidden") << QStringLiteral("20261220130507-AbC123") << "folder" << gone << false;
    QTest::newRow("no six letters") << QStringLiteral(".20261220130507") << "folder" << gone << false;
    QTest::newRow("a link to a marked folder") << StagingName << "folderLink" << gone << false;
}

void TestStagingFolder::sweep()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QByteArray, mark);
    QFETCH(bool, removed);
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    const QString path = QDir(data.path()).filePath(name);
    // What the folder (or the link's target) holds: pictures and the mark.
    const QString holder = kind == QStringLiteral("folderLink") ? elsewhere.path() : path;
    QVERIFY(QDir().mkpath(holder));
    putFile(QDir(holder).filePath(QStringLiteral("m_000.png")), "picture");
    // The mark's text lies outside the data folder and only a link to it stands under MarkName.
    if (kind == QStringLiteral("markLink")) {
        putFile(QDir(elsewhere.path()).filePath(QStringLiteral("mark")), mark);
        QVERIFY(QFile::link(QDir(elsewhere.path()).filePath(QStringLiteral("mark")), QDir(holder).filePath(MarkName)));
    } else if (!mark.isEmpty()) {
        putFile(QDir(holder).filePath(MarkName), mark);
    }
    // Made after the holder is filled. Nothing stands at path yet in this case, since mkpath() was
    // given the other folder.
    if (kind == QStringLiteral("folderLink"))
        QVERIFY(QFile::link(holder, path));
    // A bystander that has to outlast every sweep.
    putFile(QDir(data.path()).filePath(QStringLiteral("settings.dat")), "kept");

    QCOMPARE(removeAbandonedStagingFolders(data.path()), removed ? 1 : 0);
    const QStringList left = removed ? QStringList{QStringLiteral("settings.dat")}
                                     : QStringList{name, QStringLiteral("settings.dat")};
    // The expected order holds because "." and "2" both sort before the "s" of settings.dat.
    QCOMPARE(hiddenEntries(data.path()), left);
    // Read through holder, so for a linked folder this looks at the link's target and shows that
    // its contents were not deleted.
    QCOMPARE(fileBytes(QDir(holder).filePath(QStringLiteral("m_000.png"))),
             removed ? QByteArray("<missing>") : QByteArray("picture"));
}

// While it is filled it carries this process's mark and outlives a sweep; the mark can be
// taken out before it becomes the target; it goes with the object.
void TestStagingFolder::stagingFolderLifetime()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("20261220130507"));
    QString path;
    {
        // The inner scope ends the object's life before the checks that the folder is gone; path
        // is kept outside for them.
        StagingFolder staging(target);
        QVERIFY(staging.isValid());
        path = staging.path();
        QCOMPARE(QFileInfo(path).path(), dir.path());
        QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral(".20261220130507-")));
        QCOMPARE(fileBytes(staging.filePath(MarkName)), ownerMark());
        QCOMPARE(removeAbandonedStagingFolders(dir.path()), 0);
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(staging.dropMark());
        QCOMPARE(hiddenEntries(path), QStringList{});
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(hiddenEntries(dir.path()), QStringList{});

    // A target name at the file-name limit still gets its staging folder beside it.
    const QString longest = dir.filePath(QStringLiteral("階").repeated(85));
    // Each 階 takes 3 bytes in UTF-8, so 85 of them fill the usual 255. A dot, a dash and six
    // letters more would make 263, so the base name has to be shortened.
    StagingFolder staging(longest);
    QVERIFY(staging.isValid());
    QCOMPARE(QFileInfo(staging.path()).path(), dir.path());
    // Measured in encoded bytes, as the file system counts them, not in characters.
    QVERIFY(QFile::encodeName(QFileInfo(staging.path()).fileName()).size() <= 255);
}

QTEST_GUILESS_MAIN(TestStagingFolder)
#include "test_export_stagingfolder.moc"
