// Both programs run from the command line as a script runs them: exit statuses, what they
// print, the files they write and that a failed run writes nothing.
#include "converter/convertcommand.h"
#include "core/texts.h"
#include "display/canvasstyle.h"
#include "export/levelpictures.h"
#include "display/tilesheets.h"
#include "files/mapfile.h"
#include "scriptedprompts.h"
#include "testsupport.h"
#include "writelimit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "core/helpcolumns.h"

using namespace tess;

namespace {

// Starts the two built programs as child processes and checks what they leave behind. run()
// launches one from TESSAREL_BIN_DIR and returns a Run, whose status -1 stands for a program that
// did not start, ran out of time or crashed, so it equals no expected 0 or 1. Failure tests
// compare a temporary folder before and after the run; success tests rebuild the expected bytes or
// pictures in this process with the programs' own library functions. The converter's backups land
// beside the program, outside the temporary folders, so tests that overwrite a map list that
// folder first and delete what was added.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// fileSizeLimit: no file the program writes grows past it (none when below zero).
Run run(const char *program, const QStringList &arguments, qint64 fileSizeLimit = -1, bool runtimeDir = true)
{
    QProcess process;
    // Must come before start(), as the limit belongs to the child about to be launched. A limit of
    // 0 is a real limit, hence the test for >= 0.
    if (fileSizeLimit >= 0)
        testing::limitChildFileSize(process, fileSizeLimit);
    // Edits a copy of the parent's environment; the test process keeps its own variables.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the programs choose it themselves
    static QTemporaryDir runtime; // else Qt warns on standard error that it has none
    // The other branch has to remove the variable, not merely leave it unset, since the copied
    // environment may already carry one from the session.
    if (runtimeDir)
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    else
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(env);
    process.start(QDir(QStringLiteral(TESSAREL_BIN_DIR)).filePath(QString::fromLatin1(program)), arguments);
    // Also false when the program could not be started; the caller then gets a default Run with
    // status -1. After a timeout the child is still running, and the QProcess destructor kills it
    // as the function returns.
    if (!process.waitForFinished(120000))
        return {};
    // exitCode() means something only after a normal exit, so a crash is turned into -1. The
    // output is decoded with the locale's encoding, which has to be the one the programs print in
    // for the Japanese texts to match.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// A map of three levels on the shipped sheets, written by the editor's writer.
std::unique_ptr<MapSlot> shippedMap()
{
    auto slot = std::make_unique<MapSlot>();
    slot->data.Tate = 6;
    slot->data.Yoko = 8;
    // The highest level index, not a count: 2 gives the levels 0, 1 and 2.
    slot->data.MaxFloor = 2;
    slot->data.FloorFileName = QStringLiteral("standard.bmp");
    slot->data.WallFileName = QStringLiteral("standard.bmp");
    for (int level = 0; level <= 2; ++level)
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 8; ++c) {
                // The pattern moves on by one per level, so the levels differ from one another:
                // cell (5, 7) holds 12, 13 and 14 on levels 0, 1 and 2. 14 is the largest sum at
                // this size, so the % 16 does not wrap here.
                slot->levels[level].floorGrid[r][c] = quint8((r + c + level) % 16);
                // Both the places and the wall kind depend on the level. On level 0 the whole
                // first row and first column get kind 1, their product being 0; on level 2 the
                // product must leave 3, as at (1, 3), where (3 + 2) % 5 is 0 and the kind is 3.
                slot->levels[level].vWallGrid[r][c] = quint8((r * c + level) % 5 == 0 ? 1 + level : 0);
            }
    return slot;
}

// Top-level names only. Hidden entries are included so that a leftover dot file or folder shows; a
// folder that does not exist gives an empty list.
QStringList entries(const QString &dir) { return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

// Names the folder without creating it, so it may be absent before the first backup.
const QDir programBackups() { return QDir(QDir(QStringLiteral(TESSAREL_BIN_DIR)).filePath(QStringLiteral("backup"))); }

// The backups a run made beside the program, taken away again; what they held, in name order.
QByteArrayList takeNewBackups(const QStringList &before)
{
    // The listing in before must be taken ahead of the run. Whatever is not in it counts as made
    // by that run, so nothing else may write to the folder in between.
    QByteArrayList made;
    for (const QString &name : entries(programBackups().path())) {
        if (before.contains(name))
            continue;
        // The bytes are read first, as the next step deletes the file.
        made << fileBytes(programBackups().filePath(name));
        QFile::remove(programBackups().filePath(name));
    }
    // An empty earlier listing also covers a folder that did not exist, so it is taken away again.
    // rmdir() leaves a folder that still holds something.
    if (before.isEmpty())
        QDir().rmdir(programBackups().path());
    return made;
}

} // namespace

// Qt Test calls the private slots; one named with _data fills the table whose rows run the slot of
// the same name once apiece. Nothing is kept in members, so a test can also be run alone.
class AppCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Without XDG_RUNTIME_DIR the programs still say nothing on standard error of their own.
    void nothingOnStandardErrorWithoutRuntimeDir_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        QTest::newRow("editor help") << "Tessarel2" << "--help";
        QTest::newRow("editor version") << "Tessarel2" << "--version";
        QTest::newRow("converter help") << "Tessconv" << "--help";
    }
    void nothingOnStandardErrorWithoutRuntimeDir()
    {
        QFETCH(QString, program);
        QFETCH(QString, argument);
        // The array from toLatin1() lives until the end of the whole expression, so the pointer
        // stays valid throughout run(). -1 leaves the file size unlimited and false takes
        // XDG_RUNTIME_DIR away.
        const Run r = run(program.toLatin1().constData(), {argument}, -1, false);
        QCOMPARE(r.status, 0);
        QVERIFY(!r.out.isEmpty());
        QCOMPARE(r.err, QString());
    }

    // The help's texts start in one terminal column, Japanese names taking two columns a
    // character.
    void helpAlignsByDisplayWidth_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("editor") << "Tessarel2";
        QTest::newRow("converter") << "Tessconv";
    }
    void helpAlignsByDisplayWidth()
    {
        QFETCH(QString, program);
        const Run r = run(program.toLatin1().constData(), {QStringLiteral("--help")});
        // Gathers the distinct columns at which the descriptions start; a single element means
        // they line up.
        QSet<int> columns;
        for (const QString &line : r.out.split('\n')) {
            // Captures everything before the description on lines indented by two spaces. The lazy
            // part ends at the first gap of two or more spaces, so a single space inside an
            // option's name does not end it. For "  --force  text" the capture is "  --force  ",
            // 11 columns wide.
            const auto m = QRegularExpression(QStringLiteral("^(  \\S.*?  +)\\S")).match(line);
            if (m.hasMatch())
                columns.insert(displayWidth(m.captured(1)));
        }
        // No matching line gives 0 and fails too, so a help text in another layout cannot pass by
        // matching nothing.
        QCOMPARE(columns.size(), 1);
    }

    // With status 0 only the text in out is looked for, otherwise only the one in err, and the
    // other stream has to be empty. Both are searched for as fragments, so one option's heading is
    // enough for the help row.
    void editorTexts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("Tessarel2 0.11\n")
                                 << QString();
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--export-png <フォルダ>")
                              << QString();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 1 << QString()
                                        << texts::seeHelp();
        // The test makes none of the maps named here and in the next row, so the message has to be
        // about the arguments and not about a failed read.
        QTest::newRow("double alone") << QStringList{QStringLiteral("--double"), QStringLiteral("a.map")} << 1
                                      << QString() << texts::doubleNeedsExport();
        QTest::newRow("export of two maps")
            << QStringList{QStringLiteral("--export-png"), QStringLiteral("out"), QStringLiteral("a.map"),
                           QStringLiteral("b.map")}
            << 1 << QString() << texts::exportNeedsOneMap();
    }
    void editorTexts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run r = run("Tessarel2", arguments);
        QCOMPARE(r.status, status);
        if (status == 0) {
            QVERIFY2(r.out.contains(out), qPrintable(r.out));
            QVERIFY(r.err.isEmpty());
        } else {
            QVERIFY(r.out.isEmpty());
            QVERIFY2(r.err.contains(err), qPrintable(r.err));
        }
    }

    void helpIsJapanese()
    {
        const Run r = run("Tessarel2", {QStringLiteral("--help")});
        QVERIFY2(r.out.contains(QStringLiteral("使い方")), qPrintable(r.out));
        QVERIFY(r.out.contains(texts::exportPngOptionText()));
        // Qt's command line parser describes its own help option in English, beginning with this
        // word; finding it would mean that the built-in text had slipped in.
        QVERIFY(!r.out.contains(QStringLiteral("Displays")));
    }

    // The pictures are the ones the menu command writes for the same map and view.
    // notes: none, a notes file beside the map (drawn as the window draws it), or one the
    // reader refuses (told on standard error; the levels drawn without notes).
    void exportWritesEveryLevel_data()
    {
        QTest::addColumn<bool>("doubleView");
        QTest::addColumn<QByteArray>("notes");
        QTest::newRow("normal") << false << QByteArray();
        QTest::newRow("double") << true << QByteArray();
        // The numbers in the file are one above the indexes used in the test: "1,2,2" is level
        // index 0 with noteKey(1, 1), and "3,4,3" is level index 2 with noteKey(3, 2) and an empty
        // mark. Level index 1 has no note, so each such row covers levels with and without one.
        const QByteArray notes = "TessarelNotes = 1\r\n1,2,2,K,key\r\n3,4,3,,trap\r\n";
        QTest::newRow("notes") << false << notes;
        QTest::newRow("notes, double") << true << notes;
        // The note line is the first one from above unchanged, so the refusal has to come from the
        // header.
        QTest::newRow("refused notes") << false << QByteArray("TessarelNotes = 9\r\n1,2,2,K,key\r\n");
    }
    void exportWritesEveryLevel()
    {
        QFETCH(bool, doubleView);
        QFETCH(QByteArray, notes);
        QTemporaryDir dir;
        const auto slot = shippedMap();
        // A Japanese name has to survive the argument list, the picture names and the printed
        // paths.
        const QString mapPath = dir.filePath(QStringLiteral("迷宮.map"));
        QCOMPARE(writeMapFile(mapPath, *slot, texts::editorVersion()), WriteError::None);
        const bool refused = notes.startsWith("TessarelNotes = 9");
        if (!notes.isEmpty()) {
            QFile file(mapPath + QStringLiteral(".notes"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(notes) == notes.size());
        }
        // Copied before any note is put into slot, so plain stays the same map without notes for
        // the last comparison of the loop below.
        const auto plain = std::make_unique<MapSlot>();
        copyMapSlot(*slot, *plain);
        // The notes are entered by hand instead of through the notes reader, so the comparison
        // also covers what the program read. For a refused file slot stays without notes, as the
        // program should draw it.
        if (!notes.isEmpty() && !refused) {
            slot->levels[0].notes.insert(noteKey(1, 1), CellNote{QStringLiteral("K"), QStringLiteral("key")});
            slot->levels[2].notes.insert(noteKey(3, 2), CellNote{QString(), QStringLiteral("trap")});
        }
        const QString out = dir.filePath(QStringLiteral("pictures"));
        QStringList arguments{QStringLiteral("--export-png"), out, mapPath};
        // Index 2 lies between the output folder and the map. At index 1 the option would stand
        // where --export-png expects its folder.
        if (doubleView)
            arguments.insert(2, QStringLiteral("--double"));
        const Run r = run("Tessarel2", arguments);
        // A refused notes file is only a warning: the export still ends with status 0.
        QCOMPARE(r.status, 0);
        if (refused)
            QVERIFY2(r.err.contains(QStringLiteral("注記を読み込めませんでした")), qPrintable(r.err));
        else
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QStringList expectedLines;
        for (int level = 0; level <= 2; ++level)
            expectedLines.append(QDir(out).filePath(levelPictureName(QStringLiteral("迷宮"), level)));
        // One path per line in level order, with a newline after the last one as well.
        QCOMPARE(r.out, expectedLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        TileSheets sheets;
        // Loaded from the folder of the program under test, so both sides draw with the same
        // sheets.
        QVERIFY(loadTileSheets(QStringLiteral(TESSAREL_BIN_DIR), slot->data, sheets));
        const CanvasStyle style = canvasStyleFromPalette(QApplication::palette());
        for (int level = 0; level <= 2; ++level) {
            // QImage's == is false for images of different formats, and a decoded PNG may come in
            // another one, so it is brought to RGB32 before the comparison.
            const QImage picture = QImageReader(expectedLines[level]).read().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture, levelPicture({*slot, sheets, style, doubleView, QString()}, level));
            // A level with a note differs from the level without it.
            const bool noted = !slot->levels[size_t(level)].notes.isEmpty();
            // With readable notes this asks for a difference on levels 0 and 2 and for equality on
            // level 1. In the other rows, the refused one included, all three levels must equal
            // the plain ones.
            QCOMPARE(picture != levelPicture({*plain, sheets, style, doubleView, QString()}, level), noted);
        }
    }

    void exportFailureWritesNothing_data()
    {
        // The name "ok" is a marker: the test replaces it with a valid map it writes itself. Other
        // relative names are looked up in the temporary folder, and a fixture's absolute path is
        // used as it is.
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<QString>("err");
        QTest::newRow("missing map") << QStringLiteral("missing.map") << QStringLiteral("out") << texts::readFailed();
        // This map can be read, so the run gets one step further than in the row above before it
        // fails.
        QTest::newRow("missing sheets") << fixture("map5x5.map") << QStringLiteral("out")
                                        << QStringLiteral("タイルシートを読み込めませんでした");
        // The parents of this folder are missing as well; the program has to report that and not
        // create them.
        QTest::newRow("folder cannot be made") << QStringLiteral("ok") << QStringLiteral("no/such/out")
                                               << texts::saveFailed();
        // A second export into the folder of a first, one of whose pictures became a folder.
        QTest::newRow("a picture's name taken by a folder") << QStringLiteral("ok") << QStringLiteral("taken")
                                                            << texts::saveFailed();
    }
    void exportFailureWritesNothing()
    {
        QFETCH(QString, map);
        QFETCH(QString, outName);
        QFETCH(QString, err);
        QTemporaryDir dir;
        QString mapPath = QFileInfo(map).isAbsolute() ? map : dir.filePath(map);
        if (map == QStringLiteral("ok")) {
            mapPath = dir.filePath(QStringLiteral("ok.map"));
            QCOMPARE(writeMapFile(mapPath, *shippedMap(), texts::editorVersion()), WriteError::None);
        }
        // The first export must succeed so that all the pictures exist. The one for level index 1
        // then becomes a folder with a file inside, which a rename cannot replace, and the loss of
        // that file would show in the comparison below.
        if (outName == QStringLiteral("taken")) {
            QCOMPARE(run("Tessarel2", {QStringLiteral("--export-png"), dir.filePath(outName), mapPath}).status, 0);
            const QString picture = QDir(dir.filePath(outName)).filePath(levelPictureName(QStringLiteral("ok"), 1));
            QVERIFY(QFile::remove(picture) && QDir().mkdir(picture));
            putFile(picture + QStringLiteral("/inside.txt"), "kept");
        }
        // Both snapshots are taken after the set-up, so only the run under test can change them.
        // The listing is there for entries left behind, the map of files for changed bytes.
        const QStringList before = entries(dir.path());
        const QMap<QString, QByteArray> files = testing::folderFiles(dir.path());
        const Run r = run("Tessarel2", {QStringLiteral("--export-png"), dir.filePath(outName), mapPath});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(testing::folderFiles(dir.path()), files);
    }

    // The converter's command line runs the window's conversion: the same bytes.
    void converterConverts()
    {
        QTemporaryDir dir;
        // Typed without an extension; the file that appears must be new.map.
        const QString target = dir.filePath(QStringLiteral("new"));
        const Run r = run("Tessconv", {fixture("v1_sample.map"), target});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.isEmpty());
        // Even the message of success goes to standard error; standard output stays empty.
        QCOMPARE(r.err, texts::converted() + QLatin1Char('\n'));
        // The new map must be the only entry, so no intermediate file may remain.
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("new.map")});

        const auto map = std::make_unique<ConvertedMap>();
        ScriptedPrompts prompts;
        const QString byWindow = dir.filePath(QStringLiteral("window.map"));
        // The same conversion called directly. Its places point at the program's folder, so both
        // sides work with the same defaults. The target is new, so no answer has to be prepared
        // for an overwrite question.
        QVERIFY(convertMap(fixture("v1_sample.map"), byWindow, placesOf(QStringLiteral(TESSAREL_BIN_DIR)), *map, prompts));
        QCOMPARE(fileBytes(target + QStringLiteral(".map")), fileBytes(byWindow));
        // Equal bytes alone would also hold if both sides were wrong in the same way, so the start
        // of the file is checked separately.
        QVERIFY(fileBytes(byWindow).startsWith("Version = 0.07\r\n"));
    }

    void converterOverwrite_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("refused") << false;
        QTest::newRow("forced") << true;
    }
    void converterOverwrite()
    {
        QFETCH(bool, force);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("new.map"));
        putFile(target, "old");
        QStringList arguments{fixture("v1_sample.map"), target};
        // The option goes before the names here and after them in converterOnFullDisk(), so both
        // positions are exercised.
        if (force)
            arguments.prepend(QStringLiteral("--force"));
        const QDir backups(QDir(QStringLiteral(TESSAREL_BIN_DIR)).filePath(QStringLiteral("backup")));
        // This is the built program's real folder and may hold backups from before, so they are
        // listed to be told apart from the new one.
        const QStringList before = entries(backups.path());
        const Run r = run("Tessconv", arguments);
        QCOMPARE(r.status, force ? 0 : 1);
        QCOMPARE(r.err, (force ? texts::converted() : texts::overwriteNeedsForce()) + QLatin1Char('\n'));
        // Checks both cases: the old bytes must be gone when forced and still there when refused.
        QCOMPARE(fileBytes(target) == "old", !force);

        // A forced overwrite keeps the old file in the program's backup folder first; a refused
        // one writes nothing there. What this test made there is taken away again.
        QStringList made = entries(backups.path());
        for (const QString &name : before)
            made.removeAll(name);
        QCOMPARE(made.size(), force ? 1 : 0);
        for (const QString &name : made) {
            QCOMPARE(fileBytes(backups.filePath(name)), QByteArray("old"));
            QFile::remove(backups.filePath(name));
        }
        if (before.isEmpty())
            QDir().rmdir(backups.path());
    }

    // A full disk, as a file size limit at offsets of the new map: a backup of the old target
    // (3 bytes) is made whole or not at all, then the map's write fails; the run says so and
    // the target keeps its bytes. At the map's size the conversion goes through.
    void converterOnFullDisk_data() { testing::addLimitRows({QStringLiteral("Tessconv --force")}); }
    void converterOnFullDisk()
    {
        QFETCH(QString, writer);
        QFETCH(QString, offset);
        QTemporaryDir control;
        // A run without a limit gives the size of the finished map, from which the row's offset
        // becomes a limit in bytes. It also supplies the bytes expected when the write succeeds.
        const Run fresh = run("Tessconv", {fixture("v1_sample.map"), control.filePath(QStringLiteral("new.map"))});
        QCOMPARE(fresh.status, 0);
        const qint64 size = QFileInfo(control.filePath(QStringLiteral("new.map"))).size();
        const qint64 limit = testing::limitAt(offset, size);

        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.map"));
        putFile(target, "old");
        const QMap<QString, QByteArray> old = testing::folderFiles(dir.path());
        const QStringList before = entries(programBackups().path());
        const Run r = run("Tessconv", {fixture("v1_sample.map"), target, QStringLiteral("--force")}, limit);
        // Cleared away before any check, since a failing QCOMPARE leaves the function at once and
        // would leave the backup in the program's folder.
        const QByteArrayList backups = takeNewBackups(before);
        const QMap<QString, QByteArray> now = testing::folderFiles(dir.path());
        // Comes ahead of the checks, so a row that fails is reported as well.
        testing::tableLine(writer, offset, limit, size,
                           QByteArray::number(r.status) + " " + r.err.trimmed().toUtf8() + ", backups made "
                               + backups.join('|'),
                           now == old, testing::sha256(fileBytes(target)));
        QVERIFY(r.out.isEmpty());
        // The contents are compared and not just the number of files: with a limit of 2 even a
        // cut-off backup of two bytes would fail here, and from 3 on "old" must be there whole.
        QCOMPARE(backups, limit >= 3 ? QByteArrayList{"old"} : QByteArrayList{});
        // A limit equal to the size counts as enough, since a file may grow up to the limit but
        // not past it.
        if (limit < size) {
            QCOMPARE(r.status, 1);
            QCOMPARE(r.err, texts::saveFailed() + QLatin1Char('\n'));
            QCOMPARE(now, old);
        } else {
            QCOMPARE(r.status, 0);
            QCOMPARE(r.err, texts::converted() + QLatin1Char('\n'));
            QCOMPARE(fileBytes(target), fileBytes(control.filePath(QStringLiteral("new.map"))));
        }
    }

    // The same for the export of every level into a folder holding pictures of the same names:
    // the limit at offsets of the largest picture.
    void exportOnFullDisk_data() { testing::addLimitRows({QStringLiteral("Tessarel2 --export-png")}); }
    void exportOnFullDisk()
    {
        QFETCH(QString, writer);
        QFETCH(QString, offset);
        QTemporaryDir dir;
        const QString mapPath = dir.filePath(QStringLiteral("small.map"));
        QCOMPARE(writeMapFile(mapPath, *shippedMap(), texts::editorVersion()), WriteError::None);
        const QString out = dir.filePath(QStringLiteral("out"));
        QCOMPARE(run("Tessarel2", {QStringLiteral("--export-png"), dir.filePath(QStringLiteral("control")), mapPath}).status, 0);
        // Taking the largest picture means that a lower limit stops at least one picture while
        // smaller ones may still fit. That is the case in which a partly finished export would
        // show.
        const qint64 size = testing::largestWritten({}, testing::folderFiles(dir.filePath(QStringLiteral("control"))));
        // The limits are worked out from this size, so a control export without a usable one has
        // to stop the test here.
        QVERIFY(size > 2);
        // Removed before the snapshot, so the only pictures compared are those in the output
        // folder.
        QDir(dir.filePath(QStringLiteral("control"))).removeRecursively();
        QDir().mkpath(out);
        // The placeholder bytes are unlike any PNG, so even one replaced picture makes now differ
        // from old.
        for (int level = 0; level <= 2; ++level)
            putFile(QDir(out).filePath(levelPictureName(QStringLiteral("small"), level)), "old picture");
        const qint64 limit = testing::limitAt(offset, size);

        const QMap<QString, QByteArray> old = testing::folderFiles(dir.path());
        const Run r = run("Tessarel2", {QStringLiteral("--export-png"), out, mapPath}, limit);
        const QMap<QString, QByteArray> now = testing::folderFiles(dir.path());
        testing::tableLine(writer, offset, limit, size, QByteArray::number(r.status) + " " + r.err.trimmed().toUtf8(),
                           now == old, testing::folderHash(now));
        if (limit < size) {
            QCOMPARE(r.status, 1);
            QVERIFY(r.out.isEmpty());
            QVERIFY2(r.err.contains(texts::saveFailed()), qPrintable(r.err));
            QCOMPARE(now.keys(), old.keys()); // no staging folder left
            QCOMPARE(now, old);
        } else {
            QCOMPARE(r.status, 0);
            QCOMPARE(r.out.count(QLatin1Char('\n')), 3);
            // Still three entries: the old pictures are replaced under their names, with nothing
            // added beside them.
            QCOMPARE(entries(out).size(), 3);
            // The PNG signature shows that each placeholder is gone, since "old picture" does not
            // begin with it.
            for (const QString &name : entries(out))
                QVERIFY(fileBytes(QDir(out).filePath(name)).startsWith("\x89PNG\r\n\x1a\n"));
        }
    }

    void converterFailures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("one name") << QStringList{QStringLiteral("old.map")} << texts::convertNeedsTwoMaps();
        QTest::newRow("three names") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                                     << texts::convertNeedsTwoMaps();
        QTest::newRow("unreadable source") << QStringList{QStringLiteral("missing.map"), QStringLiteral("new")}
                                           << texts::readFailed();
        // No particular text is asked for. Every string contains the empty one, so for this row it
        // is the check for a non-empty message that counts.
        QTest::newRow("current format") << QStringList{fixture("map5x5.map"), QStringLiteral("new")} << QString();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << texts::seeHelp();
    }
    void converterFailures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        QTemporaryDir dir;
        // Moves plain names into the temporary folder, so that anything written by mistake lands
        // where the last check looks. Options and the absolute fixture path stay as they are.
        for (QString &a : arguments)
            if (!a.startsWith(QLatin1Char('-')) && QFileInfo(a).isRelative())
                a = dir.filePath(a);
        const Run r = run("Tessconv", arguments);
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
        QVERIFY(entries(dir.path()).isEmpty());
    }

    void converterTexts()
    {
        // The version line is compared whole, newline included, while the help is only searched
        // for fragments.
        const Run version = run("Tessconv", {QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("Tessconv 0.07\n"));
        const Run help = run("Tessconv", {QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("--force")));
        QVERIFY(help.out.contains(texts::forceOptionText()));
    }
};

// Creates a QApplication, which the palette and the pictures drawn in this process need.
QTEST_MAIN(AppCommandLineTest)
#include "test_app_commandline.moc"
