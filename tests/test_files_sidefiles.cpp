// A map and the files beside it as one unit, with two kinds of side file: a save writes them
// in order and puts back what it wrote when a later one or the map fails; a read takes each
// file that fits and tells of each one refused; a backup copies them all or none.
#include "files/sidefiles.h"
#include "files/sidefilessave.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <array>

using namespace tess;

namespace {

// A side datum of the tests: the memo of one level, as the file's bytes. A file that begins
// with "bad" is refused.
class MemoSide final : public SideFormat {
public:
    // level is an index into the slot's levels and is not checked here; the suffix is what gets
    // added to the map's path.
    MemoSide(int level, QString suffix) : m_level(level), m_suffix(std::move(suffix)) {}

    QString suffix() const override { return m_suffix; }
    std::optional<QByteArray> bytesOf(const MapSlot &slot) const override
    {
        if (slot.levels[m_level].memo.isEmpty())
            return std::nullopt;
        return slot.levels[m_level].memo.toUtf8();
    }
    // Gives the slot the same state as a map without this side file, so that bytesOf yields
    // nullopt afterwards.
    void clear(MapSlot &slot) const override { slot.levels[m_level].memo.clear(); }
    // The file is read here, but the slot is not touched until takeInto, so reading and applying
    // are separate steps. Null means there is no file, which is different from a file that is
    // refused. A link that leads nowhere counts as no file, since exists follows links.
    std::unique_ptr<SideParse> parseAt(const QString &path) const override
    {
        if (!QFileInfo::exists(path))
            return nullptr;
        return std::make_unique<Parse>(m_level, fileBytes(path), m_suffix);
    }

private:
    // Holds its own level, bytes and suffix, so it depends neither on the MemoSide that made it
    // nor on the file after parseAt returns.
    struct Parse final : SideParse {
        // Parameters and members share their names: in the initializer list the outer name is the
        // member and the one in brackets the parameter.
        Parse(int level, QByteArray bytes, QString suffix)
            : level(level), bytes(std::move(bytes)), suffix(std::move(suffix))
        {
        }
        // An empty string means taken, any other text is the reason for refusal. The check comes
        // before the assignment, so a refused file leaves the slot as it was.
        QString takeInto(MapSlot &slot) override
        {
            if (bytes.startsWith("bad"))
                return QStringLiteral("refused ") + suffix;
            slot.levels[level].memo = QString::fromUtf8(bytes);
            return QString();
        }
        int level;
        QByteArray bytes;
        QString suffix;
    };
    int m_level;
    QString m_suffix;
};

// The two kinds use different levels, so taking or clearing one cannot hide what happened to the
// other. Both stand before the array below, which keeps their addresses.
const MemoSide One(0, QStringLiteral(".one"));
const MemoSide Two(1, QStringLiteral(".two"));
// The order here is the order of writing that the rows rely on: .one first, then .two.
const std::array<const SideFormat *, 2> Both{&One, &Two};

// What lies at a path, for comparing a folder's state in one line.
QByteArray state(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return "<link>";
    if (info.isDir())
        return "<folder>";
    return info.exists() ? fileBytes(path) : QByteArray("<none>");
}

// The map's path serves as a base for names: cave.map itself is not created by these tests, and
// the side files lie at cave.map.one and cave.map.two.
struct Folder {
    QTemporaryDir dir;
    QString map() const { return dir.filePath(QStringLiteral("cave.map")); }
    QString one() const { return map() + One.suffix(); }
    QString two() const { return map() + Two.suffix(); }
    // "" for no file, "/" for a folder
    void put(const QString &path, const QByteArray &what)
    {
        // On failure QVERIFY returns from put alone; the test is marked as failed, but its caller
        // goes on.
        if (what == "/")
            QVERIFY(QDir().mkdir(path));
        else if (!what.isEmpty())
            putFile(path, what);
    }
};

// An empty text leaves that level without a datum, so its side has no bytes to save.
std::unique_ptr<MapSlot> slotWith(const QString &one, const QString &two)
{
    auto slot = std::make_unique<MapSlot>();
    slot->levels[0].memo = one;
    slot->levels[1].memo = two;
    return slot;
}

} // namespace

class TestSideFiles : public QObject {
    Q_OBJECT
private slots:
    void saveWritesInOrderAndPutsBack_data();
    void saveWritesInOrderAndPutsBack();
    void saveRecordsWhatItChanges();
    void readTakesEachFileThatFits_data();
    void readTakesEachFileThatFits();
    void copiesAreWholeOrNone_data();
    void copiesAreWholeOrNone();
};

// The slot's first datum is new1 in each row; the rows vary the old files, the second datum and
// the side that is blocked. A folder does the blocking, since a file cannot replace it.
void TestSideFiles::saveWritesInOrderAndPutsBack_data()
{
    QTest::addColumn<QByteArray>("oldOne");
    QTest::addColumn<QByteArray>("oldTwo");
    QTest::addColumn<QString>("newTwo");      // the slot's second datum; empty: none
    QTest::addColumn<QByteArray>("meanwhile"); // a folder put at this side's name before the writes
    // What write returns; oldStay is what it reports through its argument and is compared only
    // when this is false.
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("oldStay");
    QTest::addColumn<QByteArray>("afterWrite"); // .one | .two
    QTest::addColumn<QByteArray>("afterPutBack");

    // Putting back follows what was there before: .one gets old1 again, while .two had no file and
    // so is removed, not left empty.
    QTest::newRow("both written, then put back") << QByteArray("old1") << QByteArray() << QStringLiteral("new2")
                                                 << QByteArray() << true << true << QByteArray("new1|new2")
                                                 << QByteArray("old1|<none>");
    // The empty newTwo makes bytesOf give nullopt, so the write deletes .two; its old bytes must
    // have been kept for old2 to return.
    QTest::newRow("a kind the map lost is removed, then put back")
        << QByteArray("old1") << QByteArray("old2") << QString() << QByteArray() << true << true
        << QByteArray("new1|<none>") << QByteArray("old1|old2");
    // The second cannot be replaced: the first, already written, goes back at once.
    QTest::newRow("the second failing") << QByteArray("old1") << QByteArray() << QStringLiteral("new2")
                                        << QByteArray(".two") << false << true << QByteArray("old1|<folder>")
                                        << QByteArray("old1|<folder>");
    // Here .one did not exist before, so undoing its write means deleting it.
    QTest::newRow("the second failing, the first new") << QByteArray() << QByteArray() << QStringLiteral("new2")
                                                       << QByteArray(".two") << false << true
                                                       << QByteArray("<none>|<folder>") << QByteArray("<none>|<folder>");
    // The first cannot be replaced: nothing after it is touched.
    QTest::newRow("the first failing") << QByteArray() << QByteArray("old2") << QString() << QByteArray(".one") << false
                                       << true << QByteArray("<folder>|old2") << QByteArray("<folder>|old2");
}

void TestSideFiles::saveWritesInOrderAndPutsBack()
{
    QFETCH(QByteArray, oldOne);
    QFETCH(QByteArray, oldTwo);
    QFETCH(QString, newTwo);
    QFETCH(QByteArray, meanwhile);
    QFETCH(bool, written);
    QFETCH(bool, oldStay);
    QFETCH(QByteArray, afterWrite);
    QFETCH(QByteArray, afterPutBack);
    Folder f;
    f.put(f.one(), oldOne);
    f.put(f.two(), oldTwo);
    const auto slot = slotWith(QStringLiteral("new1"), newTwo);
    // Made while both names hold a regular file or nothing, so there is no refusal. The folder is
    // put there afterwards, so that the failure happens in write and not before it.
    SideFilesSave save(*slot, f.map(), Both);
    QVERIFY(save.refusal().isEmpty());
    QVERIFY(save.changesFiles());
    if (!meanwhile.isEmpty())
        f.put(f.map() + QString::fromLatin1(meanwhile), "/");
    // Starts as false, so an expected true must have been set by write.
    bool stay = false;
    QCOMPARE(save.write(stay), written);
    if (!written)
        QCOMPARE(stay, oldStay);
    QCOMPARE(state(f.one()) + '|' + state(f.two()), afterWrite);
    // Called after a failed write too. That write has already undone its own work, so the state
    // must not change again, which is why both result columns are equal in those rows.
    save.putBack();
    QCOMPARE(state(f.one()) + '|' + state(f.two()), afterPutBack);
}

// The record of a save under way names every side file it changes, and none it leaves alone.
void TestSideFiles::saveRecordsWhatItChanges()
{
    Folder f;
    // There is a file for .two but no memo for either side. The save would remove .two and has
    // nothing to do for .one, which gives exactly one change.
    f.put(f.two(), "old2");
    const auto slot = slotWith(QString(), QString());
    const SideFilesSave removing(*slot, f.map(), Both);
    QVERIFY(removing.present());
    const std::vector<SideChange> changes = removing.changes();
    QCOMPARE(changes.size(), size_t(1));
    QCOMPARE(changes[0].path, QFileInfo(f.two()).absoluteFilePath());
    QCOMPARE(changes[0].oldBytes, std::optional<QByteArray>("old2"));
    // The change is a removal: there are old bytes to record, but no new file to mark.
    QVERIFY(!changes[0].newMark);

    // With no memos and no old files there is nothing to write or remove, so the record must stay
    // empty.
    const auto empty = slotWith(QString(), QString());
    Folder clean;
    const SideFilesSave nothing(*empty, clean.map(), Both);
    QVERIFY(!nothing.present());
    QVERIFY(!nothing.changesFiles());
    QVERIFY(nothing.changes().empty());
}

void TestSideFiles::readTakesEachFileThatFits_data()
{
    QTest::addColumn<QByteArray>("one");
    QTest::addColumn<QByteArray>("two");
    QTest::addColumn<bool>("mapTaken");
    QTest::addColumn<QString>("memos"); // memo 0 | memo 1 after the read
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("both") << QByteArray("a") << QByteArray("b") << true << QStringLiteral("a|b") << QStringList();
    QTest::newRow("none") << QByteArray() << QByteArray() << true << QStringLiteral("|") << QStringList();
    // A refusal concerns its own file alone: memo 0 is taken as "a", while memo 1 ends up empty
    // and does not keep the text of the map before.
    QTest::newRow("the second refused") << QByteArray("a") << QByteArray("bad") << true << QStringLiteral("a|")
                                        << QStringList{QStringLiteral(".two: refused .two")};
    QTest::newRow("both refused") << QByteArray("bad") << QByteArray("bad") << true << QStringLiteral("|")
                                  << QStringList{QStringLiteral(".one: refused .one"),
                                                 QStringLiteral(".two: refused .two")};
    // When the map is refused, neither side file is taken and the bad .two is not reported, yet
    // the memos of the map before are gone.
    QTest::newRow("the map refused") << QByteArray("a") << QByteArray("bad") << false << QStringLiteral("|")
                                     << QStringList();
}

void TestSideFiles::readTakesEachFileThatFits()
{
    QFETCH(QByteArray, one);
    QFETCH(QByteArray, two);
    QFETCH(bool, mapTaken);
    QFETCH(QString, memos);
    QFETCH(QStringList, problems);
    Folder f;
    f.put(f.one(), one);
    f.put(f.two(), two);
    // Both memos start with text of an earlier map, so an empty memo in the result shows that it
    // was cleared and not merely left alone.
    const auto slot = slotWith(QStringLiteral("of the map before"), QStringLiteral("of the map before"));
    int mapReads = 0;
    const std::vector<SideProblem> told = readWithSideFiles(
        f.map(), *slot,
        [&] {
            // Counted because the map must be read exactly once, also when it is refused or a side
            // file is.
            ++mapReads;
            return mapTaken;
        },
        Both);
    QCOMPARE(mapReads, 1);
    QCOMPARE(slot->levels[0].memo + QLatin1Char('|') + slot->levels[1].memo, memos);
    QStringList seen;
    // Cutting off the map's path leaves the suffix, so the entry for cave.map.two begins with
    // ".two" whatever the temporary folder is called.
    for (const SideProblem &p : told)
        seen << p.path.mid(f.map().size()) + QStringLiteral(": ") + p.message;
    QCOMPARE(seen, problems);
}

void TestSideFiles::copiesAreWholeOrNone_data()
{
    QTest::addColumn<QByteArray>("fromOne");
    QTest::addColumn<QByteArray>("fromTwo");
    QTest::addColumn<QByteArray>("toOne");
    QTest::addColumn<QByteArray>("toTwo");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("after"); // .one | .two beside the copy

    QTest::newRow("both") << QByteArray("a") << QByteArray("b") << QByteArray() << QByteArray() << true << true
                          << QByteArray("a|b");
    // A copy of the same name keeps nothing that was not beside the original.
    QTest::newRow("a stale one goes") << QByteArray("a") << QByteArray() << QByteArray("x") << QByteArray("y") << true
                                      << true << QByteArray("a|<none>");
    // The folder at the second name blocks the copy after both sides were taken, and no .one may
    // remain from the attempt.
    QTest::newRow("the second cannot be written") << QByteArray("a") << QByteArray("b") << QByteArray()
                                                  << QByteArray("/") << true << false << QByteArray("<none>|<folder>");
    // What is not a regular file beside the original is never copied through.
    QTest::newRow("a folder beside the original") << QByteArray("a") << QByteArray("/") << QByteArray() << QByteArray()
                                                  << false << false << QByteArray("<none>|<none>");
}

void TestSideFiles::copiesAreWholeOrNone()
{
    QFETCH(QByteArray, fromOne);
    QFETCH(QByteArray, fromTwo);
    QFETCH(QByteArray, toOne);
    QFETCH(QByteArray, toTwo);
    QFETCH(bool, taken);
    QFETCH(bool, written);
    QFETCH(QByteArray, after);
    Folder from;
    Folder to;
    from.put(from.one(), fromOne);
    from.put(from.two(), fromTwo);
    to.put(to.one(), toOne);
    to.put(to.two(), toTwo);
    // Takes the contents from beside the original before anything is written beside the copy, so a
    // side that cannot be taken leaves the target untouched.
    const SideCopies copies = takeSideFiles(from.map(), Both);
    QCOMPARE(copies.ok, taken);
    // Copies that are not ok are not handed on for writing; the final comparison still runs and
    // expects an unchanged target.
    if (taken)
        QCOMPARE(writeSideCopies(to.map(), copies, Both), written);
    QCOMPARE(state(to.one()) + '|' + state(to.two()), after);
}

QTEST_GUILESS_MAIN(TestSideFiles)
#include "test_files_sidefiles.moc"
