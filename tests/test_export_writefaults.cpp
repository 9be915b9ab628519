// Picture exports whose writes fail part way (a full disk, here a file size limit at chosen
// offsets, or a picture that cannot be moved into its folder): the bitmap and the PNG of every
// level say "保存に失敗しました" and leave the old pictures of the same names byte for byte,
// with no temporary file or staging folder left.
#include "display_fixture.h"
#include "scriptedprompts.h"
#include "writelimit.h"

#include "core/constants.h"
#include "core/texts.h"
#include "export/levelpictures.h"
#include "export/picturefile.h"

#include <QFileInfo>
#include <QTest>

using namespace tess;
using namespace tess::testing;

namespace {

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

const QDateTime When(QDate(2026, 12, 20), QTime(13, 5, 7));

// Three levels that differ, so that their pictures differ in size.
std::unique_ptr<MapSlot> threeLevels()
{
    auto slot = fixture::map(9, 11);
    slot->data.MaxFloor = 2;
    for (int level = 1; level <= 2; ++level)
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 11; ++c) {
                slot->levels[level].floorGrid[r][c] = quint8((r * c + level) % 16);
                slot->levels[level].vWallGrid[r][c] = quint8((r + c) % (2 + level) == 0 ? level : 0);
            }
    return slot;
}

QByteArray messagesOf(const ScriptedPrompts &prompts) { return prompts.messages.join(QLatin1Char(',')).toUtf8(); }

QString pictureFolder(const QString &dir) { return QDir(dir).filePath(levelPicturesFolderName(When)); }

const QMap<QString, WriterCase> &writers()
{
    static const QMap<QString, WriterCase> cases{
        {QStringLiteral("bmp export"),
         {[](const QString &dir) { putFile(QDir(dir).filePath(pictureFileName(When)), "an old picture"); },
          [](const QString &dir) {
              const TileSheets tiles = fixture::sheets();
              const auto slot = fixture::map(1, 2); // a small picture: one write
              ScriptedPrompts prompts;
              exportPicture(ModeEdit, fixture::drawn(*slot, tiles, fixture::style()), dir, When, prompts);
              return messagesOf(prompts);
          },
          texts::saveFailed().toUtf8(), texts::savedAs(pictureFileName(When)).toUtf8()}},
        // The export's folder is there already, with pictures of the same names.
        {QStringLiteral("png export"),
         {[](const QString &dir) {
              QDir().mkpath(pictureFolder(dir));
              for (int level = 0; level <= 2; ++level)
                  putFile(QDir(pictureFolder(dir)).filePath(levelPictureName(QStringLiteral("m"), level)),
                          "old picture " + QByteArray::number(level));
          },
          [](const QString &dir) {
              const TileSheets tiles = fixture::sheets();
              const CanvasStyle style = fixture::style();
              const auto slot = threeLevels();
              ScriptedPrompts prompts;
              const LevelPicturesOutcome outcome = exportLevelPictures(
                  ModeEdit, {*slot, tiles, style, false, QStringLiteral("m")}, dir, When, {}, prompts);
              return QByteArray(outcome == LevelPicturesOutcome::Written ? "written " : "not written ")
                  + messagesOf(prompts);
          },
          "not written " + texts::saveFailed().toUtf8(),
          "written " + texts::levelPicturesSavedIn(levelPicturesFolderName(When)).toUtf8()}},
    };
    return cases;
}

// Eight levels, so that a picture in the middle can fail after some went in.
std::unique_ptr<MapSlot> eightLevels()
{
    auto slot = threeLevels();
    slot->data.MaxFloor = 7;
    for (int level = 3; level <= 7; ++level)
        slot->levels[level].floorGrid[level][level] = quint8(level);
    return slot;
}

} // namespace

class DisplayWriteFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void exportsKeepTheOldPictures_data() { addLimitRows(writers().keys()); }
    void exportsKeepTheOldPictures()
    {
        QFETCH(QString, writer);
        QFETCH(QString, offset);
        checkUnderLimit(writer, writers()[writer], offset);
    }

    // The export's folder holds old pictures and a folder where one level's picture goes, so
    // that this one cannot be moved in after the ones before it were.
    void pngExportKeepsTheFolderWhenAPictureCannotGoIn_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<QList<int>>("oldLevels");
        QTest::newRow("first level, old pictures of every other level") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("middle level, old pictures of every other level") << 5 << QList<int>{0, 1, 2, 3, 4, 6, 7};
        QTest::newRow("middle level, old pictures of some levels") << 5 << QList<int>{0, 2, 3, 6};
        QTest::newRow("last level, no old picture") << 7 << QList<int>{};
    }
    void pngExportKeepsTheFolderWhenAPictureCannotGoIn()
    {
        QFETCH(int, blocked);
        QFETCH(QList<int>, oldLevels);
        QTemporaryDir dir;
        const QDir folder(pictureFolder(dir.path()));
        QVERIFY(QDir().mkpath(folder.filePath(levelPictureName(QStringLiteral("m"), blocked))));
        putFile(folder.filePath(levelPictureName(QStringLiteral("m"), blocked) + QStringLiteral("/inside.txt")), "kept");
        putFile(folder.filePath(QStringLiteral("readme.txt")), "not a picture");
        for (int level : oldLevels)
            putFile(folder.filePath(levelPictureName(QStringLiteral("m"), level)), "old picture " + QByteArray::number(level));
        const QMap<QString, QByteArray> before = folderFiles(dir.path());

        const TileSheets tiles = fixture::sheets();
        const CanvasStyle style = fixture::style();
        const auto slot = eightLevels();
        ScriptedPrompts prompts;
        const LevelPicturesOutcome outcome = exportLevelPictures(
            ModeEdit, {*slot, tiles, style, false, QStringLiteral("m")}, dir.path(), When, {}, prompts);
        QCOMPARE(outcome, LevelPicturesOutcome::Failed);
        QCOMPARE(prompts.messages, QStringList{texts::saveFailed()});
        QCOMPARE(folderFiles(dir.path()), before); // no staging folder beside it either
        QVERIFY(QFileInfo(folder.filePath(levelPictureName(QStringLiteral("m"), blocked))).isDir());
    }
};

QTEST_MAIN(DisplayWriteFaultsTest)
#include "test_export_writefaults.moc"
