// Every level as a PNG picture: the pictures hold the bitmap export's pixels, the folder
// appears whole or not at all, and the menu command's messages.
#include "display_fixture.h"
#include "scriptedprompts.h"

#include "core/constants.h"
#include "core/texts.h"
#include "display/enlarge.h"
#include "export/levelpictures.h"
#include "export/picturefile.h"
#include "export/pngencoder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <sys/stat.h>

using namespace tess;

namespace {

// A map whose levels differ: floors shifted by the level, a wall kind per level on some edges.
std::unique_ptr<MapSlot> levelledMap(int rows, int cols, int topLevel)
{
    // The level count is topLevel + 1, since levels run from 0 to topLevel inclusive: a topLevel
    // of 11 gives twelve levels.
    auto slot = fixture::map(rows, cols);
    slot->data.MaxFloor = quint8(topLevel);
    for (int level = 0; level <= topLevel; ++level) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // One level up shifts every floor by one, modulo 16, so neighbouring levels differ
                // in every cell. Cell (1, 2) holds (7 + 6 + 3) % 16 = 0 on level 3 and 1 on level
                // 4.
                slot->levels[level].floorGrid[r][c] = quint8((r * 7 + c * 3 + level) % 16);
                // Both the place and the kind of a wall depend on the level. On level 3 the
                // vertical edges whose r + c divides by 3 get kind 4, and the others get 0.
                slot->levels[level].vWallGrid[r][c] = quint8((r + c + level) % 3 == 0 ? 1 + level % 16 : 0);
                // The kinds run downwards here, 16 on level 0 and 13 on level 3, so the two wall
                // grids are not copies of each other.
                slot->levels[level].hWallGrid[r][c] = quint8((r * c + level) % 4 == 0 ? 16 - level % 16 : 0);
            }
        }
    }
    return slot;
}

// The return type has to be void, because QVERIFY and QCOMPARE leave the function with a plain
// return. That return ends this helper and not the test that called it, though the failure is
// still recorded.
void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A file that cannot be opened gives "<missing>" and not an empty array, so a comparison can tell
// a lost file from an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// PNG and BMP readers may hand back different pixel formats, and QImage's comparison takes the
// format into account. Converting both sides to RGB32 leaves only the size and the colours to
// differ.
QImage readImage(const QString &path)
{
    return QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
}

// What the bitmap export writes while level is shown in the view, drawn the way the window
// draws it: the level at the map's size, then the canvas doubled in place.
QImage shownCanvas(const MapSlot &slot, const TileSheets &sheets, const CanvasStyle &style, int level,
                   bool doubleView)
{
    QImage canvas = fixture::canvasFor(slot);
    paintLevel(canvas, sheets, slot, level, style);
    if (doubleView) {
        // The copied rows fill only the top left quarter of the larger image, and enlarge2x
        // spreads them over the whole from there.
        QImage doubled(2 * canvas.width(), 2 * canvas.height(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels. With a solid magenta under the copy, a pixel that
        // the enlargement misses has a fixed, conspicuous colour.
        doubled.fill(0xFFFF00FF);
        // Rows are copied one at a time because a scan line of the doubled image is longer than
        // one of the canvas.
        for (int y = 0; y < canvas.height(); ++y)
            std::copy_n(reinterpret_cast<const QRgb *>(canvas.constScanLine(y)), canvas.width(),
                        reinterpret_cast<QRgb *>(doubled.scanLine(y)));
        enlarge2x(doubled);
        canvas = doubled;
    }
    return canvas;
}

// Hidden entries are listed too, so a staging folder left behind cannot go unnoticed. Sorting by
// name lets the tests compare whole lists, and a folder that does not exist gives an empty list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name
// ending in _data adds. Each test that writes files has its own temporary folder, so no row sees
// another's files.
class DisplayLevelPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // The zlib rows repeat two earlier sizes and levels, so both deflaters meet an odd width and a
    // wide row.
    void encodedPngReadsBack_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("zlib");
        QTest::newRow("one pixel") << 1 << 1 << 0 << false;
        QTest::newRow("odd width") << 37 << 5 << 1 << false;
        QTest::newRow("wide") << 1633 << 3 << 9 << false;
        QTest::newRow("stored") << 20 << 20 << 0 << false;
        QTest::newRow("zlib, odd width") << 37 << 5 << 1 << true;
        QTest::newRow("zlib, wide") << 1633 << 3 << 9 << true;
    }
    // The bytes are decoded by Qt's own PNG reader, so the encoder is judged by an independent
    // decoder.
    void encodedPngReadsBack()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, level);
        QFETCH(bool, zlib);
        const Deflater deflater = zlib ? Deflater::Zlib : Deflater::Libdeflate;
        QImage image(width, height, QImage::Format_RGB32);
        // qRgb keeps the low eight bits of each channel. At x = 10, y = 2 red is 372, stored as
        // 116, and at x = 100 green is -45, stored as 211, so the pattern covers the whole range
        // of values.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x * 37 + y, 255 - x * 3, (x ^ y) * 11)); // wraps on purpose
        const QByteArray png = encodePng(image, level, deflater);
        QImage back; // libpng refuses a critical chunk whose CRC is wrong
        QVERIFY(back.loadFromData(png, "PNG"));
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
        // A null image must give no bytes at all, which is how a caller can tell that nothing was
        // encoded.
        QVERIFY(encodePng(QImage(), level, deflater).isEmpty());
    }

    // Each picture is the bitmap export's file for that level, pixel for pixel, in both views.
    void picturesEqualTheBitmapExport_data()
    {
        QTest::addColumn<bool>("doubleView");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("topLevel");
        QTest::newRow("normal") << false << 6 << 9 << 11;
        QTest::newRow("double") << true << 7 << 5 << 3;
        QTest::newRow("one level") << false << 5 << 5 << 0;
    }
    void picturesEqualTheBitmapExport()
    {
        QFETCH(bool, doubleView);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, topLevel);
        const auto slot = levelledMap(rows, cols, topLevel);
        // The shown level is set to a known value so that the last check can prove that exporting
        // the other levels did not move it.
        slot->data.NowFloor = 1;
        const TileSheets sheets = fixture::sheets();
        const CanvasStyle style = fixture::style();
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("20240303090507"));
        QList<int> told;
        const LevelPicturesResult result = writeLevelPictures(
            {*slot, sheets, style, doubleView, QStringLiteral("dungeon")}, folder, [&](int done, int total) {
                // The same count may be reported many times while a level is being made, so only
                // changes are kept. A count that went backwards would be kept too, and would break
                // the sorted check below.
                if (told.isEmpty() || told.back() != done)
                    told.append(done);
                // Returning false cancels the export, so a wrong total shows up as an outcome
                // other than Written.
                return total == topLevel + 1;
            });
        QCOMPARE(result.outcome, LevelPicturesOutcome::Written);
        QCOMPARE(result.files.size(), topLevel + 1);
        // Every level told once it is written, in order (a level still being made may be told
        // as the count before it).
        for (int done = 1; done <= topLevel + 1; ++done)
            QVERIFY(told.contains(done));
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("20240303090507")}); // nothing else left
        QCOMPARE(entries(folder).size(), topLevel + 1); // the pictures alone, no owner mark
        for (int level = 0; level <= topLevel; ++level) {
            const QString png = QDir(folder).filePath(levelPictureName(QStringLiteral("dungeon"), level));
            QCOMPARE(result.files[level], png);
            // This file lies beside the folder, so the check that nothing else is left must come
            // before it. Each level writes over the bitmap of the one before.
            const QString bmp = dir.filePath(QStringLiteral("level.bmp"));
            QVERIFY(savePicture(shownCanvas(*slot, sheets, style, level, doubleView), bmp));
            const QImage expected = readImage(bmp);
            // The width is tied to the map: nine columns give 2 * MarginPx + 9 * CellPx, and the
            // double view twice its sum. Two unreadable files would both be null images and
            // compare equal, but their width of 0 fails here.
            QCOMPARE(expected.width(), (doubleView ? 2 : 1) * (2 * MarginPx + cols * CellPx));
            QCOMPARE(readImage(png), expected);
            // If the levels of the test map looked alike, a picture of the wrong level would pass
            // the comparison above.
            if (level > 0)
                QVERIFY(readImage(png) != readImage(result.files[level - 1]));
        }
        QCOMPARE(slot->data.NowFloor, quint8(1));
    }

    void names_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        // The level number is padded with zeros to three digits, so sorting by name also sorts by
        // level up to 999.
        QTest::newRow("first") << QStringLiteral("dungeon") << 0 << QStringLiteral("dungeon_000.png");
        QTest::newRow("two digits") << QStringLiteral("NEW") << 42 << QStringLiteral("NEW_042.png");
        QTest::newRow("top") << QStringLiteral("地下迷宮") << 100 << QStringLiteral("地下迷宮_100.png");
        // Whatever a caption holds, the name stays inside the folder it is written to.
        QTest::newRow("separators") << QStringLiteral("../../ESCAPED") << 0 << QStringLiteral(".._.._ESCAPED_000.png");
        // A NUL would end the path early in the system calls, so it becomes an underscore just as
        // a slash does.
        QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")) << 1
                             << QStringLiteral("a_b_001.png");
        // Two dots alone would name the parent folder, but with the suffix they are part of an
        // ordinary file name.
        QTest::newRow("dots alone") << QStringLiteral("..") << 2 << QStringLiteral(".._002.png");
        QTest::newRow("backslash is a letter here") << QStringLiteral("a\\b") << 3 << QStringLiteral("a\\b_003.png");
    }
    void names()
    {
        QFETCH(QString, caption);
        QFETCH(int, level);
        QFETCH(QString, name);
        QCOMPARE(levelPictureName(caption, level), name);
        // Each part of the time is padded to two digits, so 9:05:07 gives 090507. The check does
        // not depend on the row and simply runs again with each.
        QCOMPARE(levelPicturesFolderName(QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7))),
                 QStringLiteral("20240303090507"));
    }

    // A folder and a caption at the file-name limit: the staging folder and the pictures get
    // names cut to fit.
    void longestNamesAreWritten()
    {
        const auto slot = levelledMap(5, 5, 2);
        const TileSheets sheets = fixture::sheets();
        const CanvasStyle style = fixture::style();
        QTemporaryDir dir;
        // The limit counts bytes and not characters, and this character takes three bytes in
        // UTF-8: 85 * 3 = 255.
        const QString longest = QStringLiteral("階").repeated(85); // 255 bytes
        const QString folder = dir.filePath(longest);
        // The suffix _000.png adds 8 bytes to 83 * 3 + 2 = 251, which makes 259, four too many.
        // Keeping exactly 247 bytes of the caption would split a character, as 82 whole ones end
        // at 246.
        const QString caption = QStringLiteral("迷").repeated(83) + QStringLiteral("xy"); // 251 bytes
        const LevelPicturesResult result = writeLevelPictures({*slot, sheets, style, false, caption}, folder);
        QCOMPARE(result.outcome, LevelPicturesOutcome::Written);
        QCOMPARE(entries(dir.path()), QStringList{longest});
        QCOMPARE(entries(folder).size(), 3);
        for (int level = 0; level <= 2; ++level) {
            const QString name = QFileInfo(result.files[level]).fileName();
            QVERIFY(QFile::encodeName(name).size() <= 255);
            // The cut must come out of the caption and not the end, or the pictures would lose the
            // level number that keeps their names apart.
            QVERIFY(name.endsWith(QStringLiteral("_00%1.png").arg(level)));
            QCOMPARE(readImage(result.files[level]), shownCanvas(*slot, sheets, style, level, false));
        }
    }

    // A cancel at any level, or a failure, leaves the place as it was: no folder, no pictures,
    // no hidden staging folder; an existing folder keeps what it held.
    void cancelLeavesNothing_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("first level") << 1 << false;
        QTest::newRow("middle") << 5 << false;
        // The map has eight levels, so a count of 8 means that every picture is written. A cancel
        // at that point must still leave nothing behind.
        QTest::newRow("last level") << 8 << false;
        QTest::newRow("into an existing folder") << 5 << true;
    }
    void cancelLeavesNothing()
    {
        QFETCH(int, cancelAt);
        QFETCH(bool, folderExists);
        const auto slot = levelledMap(5, 5, 7);
        const TileSheets sheets = fixture::sheets();
        const CanvasStyle style = fixture::style();
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("out"));
        if (folderExists) {
            QVERIFY(QDir().mkpath(folder));
            // The old file has the name of the first new picture, so replacing files before the
            // whole set is complete would show up in its contents.
            putFile(QDir(folder).filePath(QStringLiteral("m_000.png")), "old");
        }
        const LevelPicturesResult result = writeLevelPictures(
            {*slot, sheets, style, false, QStringLiteral("m")}, folder,
            [&](int done, int) { return done < cancelAt; });
        QCOMPARE(result.outcome, LevelPicturesOutcome::Cancelled);
        QVERIFY(result.files.isEmpty());
        QCOMPARE(entries(dir.path()), folderExists ? QStringList{QStringLiteral("out")} : QStringList{});
        if (folderExists) {
            QCOMPARE(entries(folder), QStringList{QStringLiteral("m_000.png")});
            QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("m_000.png"))), QByteArray("old"));
        }
    }

    // An existing folder takes the new pictures over its old ones of the same names and keeps
    // its other files, as the bitmap export replaces a file of its name.
    void existingFolderKeepsOtherFiles()
    {
        const auto slot = levelledMap(5, 6, 2);
        const TileSheets sheets = fixture::sheets();
        const CanvasStyle style = fixture::style();
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        // One name collides with a new picture and the other does not, which covers replacing and
        // keeping in one run.
        for (const char *name : {"m_001.png", "notes.txt"})
            putFile(QDir(folder).filePath(QString::fromLatin1(name)), "old");
        const LevelPicturesResult result = writeLevelPictures({*slot, sheets, style, false, QStringLiteral("m")}, folder);
        QCOMPARE(result.outcome, LevelPicturesOutcome::Written);
        QCOMPARE(entries(folder), (QStringList{QStringLiteral("m_000.png"), QStringLiteral("m_001.png"),
                                               QStringLiteral("m_002.png"), QStringLiteral("notes.txt")}));
        QCOMPARE(readImage(result.files[1]), shownCanvas(*slot, sheets, style, 1, false));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("out")});
    }

    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("a file of the folder's name") << QStringLiteral("file");
        QTest::newRow("no parent folder") << QStringLiteral("parent");
        QTest::newRow("read-only parent") << QStringLiteral("readonly");
    }
    void failureLeavesNothing()
    {
        QFETCH(QString, why);
        const auto slot = levelledMap(5, 5, 3);
        const TileSheets sheets = fixture::sheets();
        const CanvasStyle style = fixture::style();
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("out"));
        if (why == QStringLiteral("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (why == QStringLiteral("parent")) {
            // The parent is not created first, and the export is expected to fail rather than make
            // the missing folder itself.
            folder = dir.filePath(QStringLiteral("missing/out"));
        } else {
            // The owner may still list and enter the folder but can create nothing in it.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            // Permission bits do not bind root, so a file is really created as a trial besides
            // asking Qt. Where that succeeds, the row could not provoke the failure it is about.
            if (QFileInfo(dir.path()).isWritable() || QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly))
                QSKIP("the folder stays writable for this user (root)");
        }
        // The list is taken after the setup, so the file that blocks the folder's name belongs to
        // the state that must be kept.
        const QStringList before = entries(dir.path());
        const LevelPicturesResult result = writeLevelPictures({*slot, sheets, style, false, QStringLiteral("m")}, folder);
        // Write permission is given back before the checks, because a failing QCOMPARE returns at
        // once and would skip anything placed after it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.outcome, LevelPicturesOutcome::Failed);
        QVERIFY(result.files.isEmpty());
        QCOMPARE(entries(dir.path()), before);
    }

    // The menu command: its messages, and no folder while no map is shown.
    void command_data()
    {
        // The type of each column must be exactly the one QFETCH names, hence the qint32 casts on
        // the modes in the rows.
        QTest::addColumn<qint32>("mode");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("left");
        const QString name = QStringLiteral("20240303090507");
        QTest::newRow("no map") << qint32(ModeNoMap) << true << QStringList{texts::noMapShown()} << QStringList{};
        // This row spells the message out, while the next one takes it from texts, so a change of
        // wording there is noticed here.
        QTest::newRow("edit") << qint32(ModeEdit) << true << QStringList{name + QStringLiteral("に全階の画像を保存しました")}
                              << QStringList{name};
        QTest::newRow("double view") << qint32(ModeDoubleView) << true << QStringList{texts::levelPicturesSavedIn(name)}
                                     << QStringList{name};
        // What is left under this name is the plain file that blocked the folder, not a folder of
        // pictures.
        QTest::newRow("cannot write") << qint32(ModeEdit) << false << QStringList{texts::saveFailed()}
                                      << QStringList{QStringLiteral("20240303090507")};
    }
    void command()
    {
        QFETCH(qint32, mode);
        QFETCH(bool, writable);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, left);
        const auto slot = levelledMap(5, 5, 2);
        const TileSheets sheets = fixture::sheets();
        const CanvasStyle style = fixture::style();
        QTemporaryDir dir;
        if (!writable) {
            QFile file(dir.filePath(QStringLiteral("20240303090507"))); // a file where the folder goes
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ScriptedPrompts prompts;
        exportLevelPictures(mode, {*slot, sheets, style, false, QStringLiteral("m")}, dir.path(),
                            QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7)), {}, prompts);
        QCOMPARE(prompts.messages, messages);
        QCOMPARE(entries(dir.path()), left);
        // Only rows that made a folder are counted: left[0] needs a list that is not empty, and in
        // the unwritable row it names a file.
        if (writable && !left.isEmpty())
            QCOMPARE(entries(dir.filePath(left[0])).size(), 3);
    }

    // A data folder apart from the program's: both exports name the full folder on a second
    // line, and the folder of pictures is an ordinary one, as mkdir makes it.
    void messagesNameTheFolderAndItIsOrdinary()
    {
        // The mask belongs to the whole process and decides the mode of new folders, so it is
        // fixed here to make the result the same for every user. It is put back before the first
        // check that could return early.
        const mode_t oldMask = ::umask(022);
        const auto slot = levelledMap(5, 5, 2);
        const TileSheets sheets = fixture::sheets();
        const CanvasStyle style = fixture::style();
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        const QDateTime when(QDate(2024, 3, 3), QTime(9, 5, 7));
        exportLevelPictures(ModeEdit, {*slot, sheets, style, false, QStringLiteral("m")}, dir.path(), when, {}, prompts,
                            true);
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        exportPicture(ModeEdit, canvas, dir.path(), when, prompts, true);
        ::umask(oldMask);
        const QString folder = QDir(dir.path()).absoluteFilePath(QStringLiteral("20240303090507"));
        // The two second lines differ: the pictures' message gives the new folder itself, the
        // bitmap's message the folder that holds the file.
        QCOMPARE(prompts.messages,
                 (QStringList{QStringLiteral("20240303090507に全階の画像を保存しました\n") + folder,
                              QStringLiteral("20240303090507.bmpとして保存しました\n") + QDir(dir.path()).absolutePath()}));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        // The mask 07777 drops the file type and keeps the permission and special bits. An
        // ordinary folder has 0777 without 022, which is 0755, so one still private to its owner
        // at 0700 would fail.
        QCOMPARE(info.st_mode & 07777, mode_t(0755));
    }
};

// The class is declared in a source file, so the moc output has to be included after it for its
// slots to be known.
QTEST_MAIN(DisplayLevelPicturesTest)
#include "test_export_levelpictures.moc"
