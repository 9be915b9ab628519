// Writes that fail part way (a full disk, here a file size limit at chosen offsets): every
// writer of files/ reports the failure and leaves the old file byte for byte, without a
// temporary file or a short backup beside it; a recovery copy or index that could not be
// written keeps the old one and is written again at the next tick.
#include "core/memopane.h"
#include "core/texts.h"
#include "fakeeditor.h"
#include "safety/backups.h"
#include "files/defaultsfile.h"
#include "files/loadsave.h"
#include "files/mapfile.h"
#include "files/notesfile.h"
#include "safety/mapsafety.h"
#include "safety/recoveryindex.h"
#include "safety/recoverykeeper.h"
#include "jobsatonce.h"
#include "files/textfile.h"
#include "testsupport.h"
#include "writelimit.h"

#include <QtTest>

using namespace tess;
using namespace tess::testing;

namespace {

QByteArray pattern(int size, char first)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(first + i % 23);
    return bytes;
}

QString mapIn(const QString &dir) { return QDir(dir).filePath(QStringLiteral("dungeon.map")); }

QDateTime at(int day) { return QDateTime(QDate(2026, 12, day), QTime(13, 5, 0)); }

// The old map and five backups of it from earlier days: a save adds a sixth and drops the oldest.
void oldMapWithBackups(const QString &dir, int oldSize)
{
    putFile(mapIn(dir), pattern(oldSize, 'a'));
    const QString folder = backupFolder(dir);
    QDir().mkpath(folder);
    for (int day = 1; day <= BackupsKept; ++day)
        putFile(QDir(folder).filePath(backupFileName(mapIn(dir), at(day))), pattern(100 * day, 'A'));
}

void withDefaults(const QString &dir)
{
    QFile::copy(fixture("defaults_small.dat"), QDir(dir).filePath(QStringLiteral("defalut.dat")));
}

// A new map from the defaults, changed, saved over the old file after the overwrite question.
QByteArray saveReport(const QString &dir, bool withBackup)
{
    Editor e;
    testing::JobsAtOnce jobs;
    MapSafety safety(*e.table, e.window, dir, jobs);
    safety.setClock([] { return at(20); });
    if (withBackup)
        e.ctx.lifecycle = &safety;
    newMap(e.ctx, defaultsFileReader(dir));
    e.table->current().levels[0].floorGrid[1][1] = 7;
    e.window.answers = {true};
    QString path = mapIn(dir);
    const FileOutcome outcome = SaveFile(e.ctx, path);
    QByteArray report = outcome == FileOutcome::Done ? "done" : outcome == FileOutcome::Failed ? "failed" : "other";
    report += " " + e.window.messages().join(QLatin1Char(',')).toUtf8();
    report += " path=" + e.table->mapPath[0].toUtf8().right(11);
    if (withBackup) // the exit question's line about unsaved work
        report += safety.unsavedLine(0).isEmpty() ? " saved" : " unsaved";
    return report;
}

// A map with a long note saved over an old map and its notes: the notes file is the largest
// write, and the first. Reported as saveReport reports.
QByteArray saveWithNotesReport(const QString &dir, int noteLength, bool withBackup = false)
{
    Editor e;
    testing::JobsAtOnce jobs;
    MapSafety safety(*e.table, e.window, dir, jobs);
    safety.setClock([] { return at(20); });
    if (withBackup)
        e.ctx.lifecycle = &safety;
    newMap(e.ctx, defaultsFileReader(dir));
    e.table->current().levels[0].notes.insert(noteKey(1, 1), CellNote{QStringLiteral("長"), QString(noteLength, QChar(u'注'))});
    e.window.answers = {true};
    QString path = mapIn(dir);
    const FileOutcome outcome = SaveFile(e.ctx, path);
    QByteArray report = outcome == FileOutcome::Done ? "done" : outcome == FileOutcome::Failed ? "failed" : "other";
    return report + " " + e.window.messages().join(QLatin1Char(',')).toUtf8();
}

QByteArray writeReport(WriteError e) { return e == WriteError::None ? "written" : "cannot write"; }

std::unique_ptr<MapSlot> smallMap()
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 7;
    slot->data.Yoko = 9;
    slot->data.MaxFloor = 1;
    slot->levels[1].memo = QStringLiteral("二階");
    return slot;
}

// A file name of 255 bytes, the most a name may hold.
QString longestName() { return QString(251, QLatin1Char('n')) + QStringLiteral(".dat"); }

const QMap<QString, WriterCase> &writers()
{
    static const QMap<QString, WriterCase> cases{
        {QStringLiteral("whole file"),
         {[](const QString &dir) { putFile(QDir(dir).filePath("a.dat"), pattern(500, 'a')); },
          [](const QString &dir) { return writeReport(writeFileBytes(QDir(dir).filePath("a.dat"), pattern(1168, 'n'))); },
          "cannot write", "written"}},
        // No room beside the name for QSaveFile's temporary suffix: written another way.
        {QStringLiteral("whole file at the name limit"),
         {[](const QString &dir) { putFile(QDir(dir).filePath(longestName()), pattern(500, 'a')); },
          [](const QString &dir) {
              return writeReport(writeFileBytes(QDir(dir).filePath(longestName()), pattern(1168, 'n')));
          },
          "cannot write", "written"}},
        {QStringLiteral("map file"),
         {[](const QString &dir) { putFile(mapIn(dir), pattern(3000, 'a')); },
          [](const QString &dir) { return writeReport(writeMapFile(mapIn(dir), *smallMap(), texts::editorVersion())); },
          "cannot write", "written"}},
        {QStringLiteral("save"),
         {[](const QString &dir) {
              withDefaults(dir);
              putFile(mapIn(dir), pattern(700, 'a'));
          },
          [](const QString &dir) { return saveReport(dir, false); },
          "failed message:" + texts::saveFailed().toUtf8() + " path=", "done  path=dungeon.map"}},
        // The old map is larger than the new one: the backup is the first write to fail.
        {QStringLiteral("save with backup"),
         {[](const QString &dir) {
              withDefaults(dir);
              oldMapWithBackups(dir, 4096);
          },
          [](const QString &dir) { return saveReport(dir, true); },
          "failed message:" + texts::saveFailed().toUtf8() + " path= unsaved", "done  path=dungeon.map saved"}},
        // The notes go first: when they cannot be written, the map file is not touched.
        {QStringLiteral("save with notes"),
         {[](const QString &dir) {
              withDefaults(dir);
              putFile(mapIn(dir), pattern(700, 'a'));
              putFile(notesPathFor(mapIn(dir)), pattern(300, 'n'));
          },
          [](const QString &dir) { return saveWithNotesReport(dir, 8000); },
          "failed message:" + texts::saveFailed().toUtf8(), "done "}},
        // A short note written, then the map fails: the old notes file is put back.
        {QStringLiteral("save with notes, the map failing"),
         {[](const QString &dir) {
              withDefaults(dir);
              putFile(mapIn(dir), pattern(700, 'a'));
              putFile(notesPathFor(mapIn(dir)), pattern(300, 'n'));
          },
          [](const QString &dir) { return saveWithNotesReport(dir, 3); },
          "failed message:" + texts::saveFailed().toUtf8(), "done "}},
        // The old notes are the largest file: the map's backup is made, the notes' fails, and
        // the map's goes again, so that no backup without its notes is counted among the five.
        {QStringLiteral("save with notes and backup, the notes backup failing"),
         {[](const QString &dir) {
              withDefaults(dir);
              oldMapWithBackups(dir, 300);
              putFile(notesPathFor(mapIn(dir)), pattern(4096, 'n'));
          },
          [](const QString &dir) { return saveWithNotesReport(dir, 3, true); },
          "failed message:" + texts::saveFailed().toUtf8(), "done "}},
        // The backup is made whole, then the new notes fail: the save leaves no backup behind
        // and keeps the five it had.
        {QStringLiteral("save with notes and backup, the notes failing"),
         {[](const QString &dir) {
              withDefaults(dir);
              oldMapWithBackups(dir, 700);
              putFile(notesPathFor(mapIn(dir)), pattern(300, 'n'));
          },
          [](const QString &dir) { return saveWithNotesReport(dir, 8000, true); },
          "failed message:" + texts::saveFailed().toUtf8(), "done "}},
        // The notes are written, the map fails: the notes are put back and the backup goes.
        {QStringLiteral("save with notes and backup, the map failing"),
         {[](const QString &dir) {
              withDefaults(dir);
              oldMapWithBackups(dir, 700);
              putFile(notesPathFor(mapIn(dir)), pattern(300, 'n'));
          },
          [](const QString &dir) { return saveWithNotesReport(dir, 3, true); },
          "failed message:" + texts::saveFailed().toUtf8(), "done "}},
        {QStringLiteral("backup"),
         {[](const QString &dir) { oldMapWithBackups(dir, 1500); },
          [](const QString &dir) {
              return QByteArray(backupBeforeReplace(dir, mapIn(dir), at(20)) ? "kept" : "not kept");
          },
          "not kept", "kept"}},
    };
    return cases;
}

// One map whose recovery copy and index a keeper writes into a folder.
struct KeptMap {
    struct Pane : MemoText {
        QString text;
        QString memoText() const override { return text; }
        void setMemoText(const QString &t) override { text = t; }
    };
    std::unique_ptr<MapTable> table = MapTable::create();
    Pane pane;
    testing::JobsAtOnce jobs;
    std::unique_ptr<RecoveryKeeper> keeper;

    explicit KeptMap(const QString &folder)
    {
        MapSlot &s = table->mapSlots[0];
        s.data.Tate = 12;
        s.data.Yoko = 12;
        s.data.MaxFloor = 2;
        table->mapCount = 1;
        table->currentMap = 1;
        table->mapPath[0] = QStringLiteral("/maps/target.map");
        keeper = std::make_unique<RecoveryKeeper>(*table, pane, folder, jobs);
        keeper->mapOpened(0);
    }
    QString indexPath() const { return keeper->session().indexPath(); }
    QString copyPath() const { return keeper->session().filePath(keeper->session().copyName(1)); }
    QByteArray expectedCopy() const
    {
        QByteArray bytes;
        mapFileBytes(table->mapSlots[0], texts::editorVersion(), bytes, LevelMemo{0, boxTextToMemo(pane.text)});
        return bytes;
    }
    // What is on disk: the copy and the index of the last good write, the new ones, or neither.
    QByteArray state(const QByteArray &oldCopy, const QByteArray &oldIndex) const
    {
        const QByteArray copy = fileBytes(copyPath());
        const QByteArray index = fileBytes(indexPath());
        const auto entries = readRecoveryIndex(index);
        QByteArray s = "copy ";
        s += copy == oldCopy ? "old" : copy == expectedCopy() ? "new" : "broken " + QByteArray::number(copy.size());
        s += ", index ";
        s += index == oldIndex                                             ? "old"
            : entries && entries->size() == 1 && entries->at(0).memoText == pane.text ? "new"
                                                                           : "broken " + QByteArray::number(index.size());
        return s;
    }
};

} // namespace

class TestWriteFaults : public QObject {
    Q_OBJECT
private slots:
    void writersKeepTheOldFile_data() { addLimitRows(writers().keys()); }
    void writersKeepTheOldFile()
    {
        QFETCH(QString, writer);
        QFETCH(QString, offset);
        checkUnderLimit(writer, writers()[writer], offset);
    }

    // A tick with a good copy and index on disk, the memo edited, a tick under the limit, then
    // one with room again. Reported: what is on disk after each of the last two ticks.
    void recoveryCopyAndIndex_data() { addLimitRows({QStringLiteral("recovery copy and index")}); }
    void recoveryCopyAndIndex()
    {
        QFETCH(QString, writer);
        QFETCH(QString, offset);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("recovery"));
        qint64 copySize = 0;
        qint64 indexSize = 0;
        {
            KeptMap sizes(dir.filePath(QStringLiteral("sizes")));
            sizes.pane.text = QStringLiteral("二度目のメモ");
            sizes.keeper->flush();
            copySize = fileBytes(sizes.copyPath()).size();
            indexSize = fileBytes(sizes.indexPath()).size();
            sizes.keeper->finish();
        }
        const qint64 limit = limitAt(offset, copySize);
        const QByteArray report = inChild([&] {
            KeptMap kept(folder);
            kept.pane.text = QStringLiteral("最初のメモ");
            kept.keeper->flush();
            const QByteArray oldCopy = fileBytes(kept.copyPath());
            const QByteArray oldIndex = fileBytes(kept.indexPath());
            const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            kept.pane.text = QStringLiteral("二度目のメモ");
            limitFileSize(limit);
            kept.keeper->flush();
            QByteArray r = kept.state(oldCopy, oldIndex);
            if (QDir(folder).entryList(QDir::Files | QDir::Hidden) != names)
                r += " (other files)";
            limitFileSize(-1);
            kept.keeper->flush();
            return r + "; then " + kept.state(oldCopy, oldIndex);
        });
        const bool copyFails = limit < copySize;
        const bool indexFails = limit < indexSize;
        const QByteArray expected = QByteArray("copy ") + (copyFails ? "old" : "new") + ", index "
            + (indexFails ? "old" : "new") + "; then copy new, index new";
        tableLine(writer, offset, limit, copySize, report, report.startsWith("copy old"), "by bytes");
        QCOMPARE(report, expected);
    }
};

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "test_safety_writefaults.moc"
