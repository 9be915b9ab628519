// File > every level as pictures, in the real window: each picture equals the bitmap the
// window's own export writes while that level is shown, in both views, and the export leaves
// the shown level, the canvas and the memo as they were.
#include "core/constants.h"
#include "core/texts.h"
#include "display/notemarks.h"
#include "editorfixture.h"
#include "export/levelpictures.h"
#include "export/ownermark.h"
#include "scriptedprompts.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tess;

namespace {

// A program folder with the shipped sheets and a window over it showing a map of four
// levels that differ.
struct Editor : testing::EditorWindow {
    Editor()
    {
        copyShippedFiles(dir.path(), {"floor/standard.bmp", "wall/standard.bmp", "img/ModeButton.bmp"});
        start();
    }

    void showMap(const QString &caption = QStringLiteral("迷宮"), bool notes = false)
    {
        MapTable &t = *table;
        t.mapCount = 1;
        t.currentMap = 1;
        MapSlot &slot = t.mapSlots[0];
        slot.data.Tate = 7;
        slot.data.Yoko = 9;
        slot.data.MaxFloor = 3;
        slot.data.NowFloor = 1;
        slot.data.FloorFileName = QStringLiteral("standard.bmp");
        slot.data.WallFileName = QStringLiteral("standard.bmp");
        for (int level = 0; level <= 3; ++level)
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 9; ++c) {
                    slot.levels[level].floorGrid[r][c] = quint8((r * 3 + c + level * 5) % 16);
                    slot.levels[level].vWallGrid[r][c] = quint8((r + c + level) % 4 == 0 ? 1 + level : 0);
                    slot.levels[level].hWallGrid[r][c] = quint8((r * c + level) % 3 == 0 ? 2 + level : 0);
                }
        if (notes) { // on the shown level and another, one without a marker
            slot.levels[1].notes.insert(noteKey(3, 2), {QStringLiteral("K"), QStringLiteral("key")});
            slot.levels[1].notes.insert(noteKey(8, 6), {QString(), QStringLiteral("corner")});
            slot.levels[2].notes.insert(noteKey(0, 0), {QStringLiteral("宝"), QString()});
        }
        EditorRoutines &r = *window;
        QVERIFY(r.InitSetting());
        r.SetPosition();
        r.SetPalet();
        r.addMapTab(caption);
        app.mode = ModeEdit;
        r.DrawLevel();
        r.DrawModeIndicator();
    }

    // Shows level in the view as the user would see it, then exports it as the bitmap.
    QImage bitmapOf(int level, bool doubleView)
    {
        QAction *twice = action("ViewDouble");
        if (twice->isChecked())
            twice->trigger();
        table->mapSlots[0].data.NowFloor = quint8(level);
        window->DrawLevel();
        if (doubleView)
            twice->trigger();
        action("mnuSavePicture")->trigger();
        const QStringList bmps = QDir(dir.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
        if (bmps.size() != 1)
            return {};
        const QString path = QDir(dir.path()).filePath(bmps[0]);
        const QImage image = QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
        QFile::remove(path);
        return image;
    }

    QStringList folders() const { return QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden); }
};

} // namespace

class AppLevelPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesEqualTheWindowsBitmaps_data()
    {
        QTest::addColumn<bool>("doubleView");
        QTest::addColumn<bool>("notes");
        QTest::newRow("normal view") << false << false;
        QTest::newRow("double view") << true << false;
        QTest::newRow("normal view, notes") << false << true;
        QTest::newRow("double view, notes") << true << true;
    }
    void picturesEqualTheWindowsBitmaps()
    {
        QFETCH(bool, doubleView);
        QFETCH(bool, notes);
        Editor e;
        e.showMap(QStringLiteral("迷宮"), notes);
        if (doubleView)
            e.action("ViewDouble")->trigger();
        const QImage canvasBefore = e.window->findChild<QWidget *>(QStringLiteral("mainDisplay"))->grab().toImage();
        const QStringList before = e.folders();
        e.action("mnuSaveAllLevels")->trigger();

        QStringList made = e.folders();
        for (const QString &old : before)
            made.removeOne(old);
        QCOMPARE(made.size(), 1);
        const QString folder = made[0];
        QCOMPARE(folder.size(), 14);
        QCOMPARE(e.prompts.messages, QStringList{texts::levelPicturesSavedIn(folder)});
        QCOMPARE(e.table->mapSlots[0].data.NowFloor, quint8(1));
        QCOMPARE(e.window->findChild<QWidget *>(QStringLiteral("mainDisplay"))->grab().toImage(), canvasBefore);

        const QDir pictures(QDir(e.dir.path()).filePath(folder));
        QCOMPARE(pictures.entryList(QDir::Files).size(), 4);
        for (int level = 0; level <= 3; ++level) {
            const QImage png = QImageReader(pictures.filePath(levelPictureName(QStringLiteral("迷宮"), level)))
                                   .read()
                                   .convertToFormat(QImage::Format_RGB32);
            const QImage bmp = e.bitmapOf(level, doubleView);
            QVERIFY(!bmp.isNull());
            QCOMPARE(png.size(), bmp.size());
            QVERIFY2(png == bmp, qPrintable(QStringLiteral("level %1").arg(level)));
            // And the notes are in them, where the canvas shows them.
            const int f = doubleView ? 2 : 1;
            for (auto it = e.table->mapSlots[0].levels[level].notes.cbegin(); it != e.table->mapSlots[0].levels[level].notes.cend(); ++it) {
                const QPoint cell(MarginPx + noteCol(it.key()) * CellPx, MarginPx + noteRow(it.key()) * CellPx);
                for (const NoteMarkPixel &p : renderNoteMark(it.value().marker))
                    QCOMPARE(png.pixel(f * (cell + QPoint(p.x, p.y))), p.colour);
            }
        }
    }

    // The tab bar shows the caption as it is; the pictures are still named by the caption.
    void tabShowsTheCaptionAsItIs_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tabText");
        QTest::newRow("ampersand") << "a&b" << "a&&b";
        QTest::newRow("doubled ampersand") << "x&&y" << "x&&&&y";
        QTest::newRow("newline") << "l\nm" << QString::fromUtf16(u"l\u2424m");
    }
    void tabShowsTheCaptionAsItIs()
    {
        QFETCH(QString, caption);
        QFETCH(QString, tabText);
        Editor e;
        e.showMap(caption);
        QCOMPARE(e.window->findChild<QTabWidget *>(QStringLiteral("mainTab"))->tabText(0), tabText);
        const QStringList before = e.folders();
        e.action("mnuSaveAllLevels")->trigger();
        QStringList made = e.folders();
        for (const QString &old : before)
            made.removeOne(old);
        QCOMPARE(made.size(), 1);
        const QDir pictures(QDir(e.dir.path()).filePath(made[0]));
        QVERIFY(pictures.exists(levelPictureName(caption, 0)));
        QVERIFY(levelPictureName(caption, 0).startsWith(caption));
    }

    // An export killed in an earlier run left its staging folder in the data folder: the next
    // start takes it away, and leaves one whose owner still runs.
    void startRemovesAbandonedStaging()
    {
        testing::EditorWindow e;
        const QTemporaryDir &dir = e.dir;
        copyShippedFiles(dir.path(), {"floor/standard.bmp", "wall/standard.bmp", "img/ModeButton.bmp"});
        QList<QByteArray> gone = ownerMark().split('\n');
        gone[3] = "1"; // the process id is someone else's now
        const QDir data(dir.path());
        for (const auto &[name, mark] : {std::pair{".20261220130507-AbC123", gone.join('\n')},
                                         std::pair{".20261220130508-XyZ789", ownerMark()}}) {
            QVERIFY(data.mkdir(QString::fromLatin1(name)));
            putFile(data.filePath(QString::fromLatin1(name) + QStringLiteral("/m_000.png")), "picture");
            putFile(data.filePath(QString::fromLatin1(name) + QStringLiteral("/.tessarel-owner")), mark);
        }
        e.start();
        QVERIFY(!data.exists(QStringLiteral(".20261220130507-AbC123")));
        QVERIFY(data.exists(QStringLiteral(".20261220130508-XyZ789/m_000.png")));
    }

    // A small map is written before the progress would show: while the message is up and
    // after it, no progress dialog comes over the window.
    void noProgressOverTheMessage()
    {
        Editor e;
        e.showMap();
        e.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
        bool progressWhileMessage = false;
        e.prompts.whileShown = [&] {
            QTest::qWait(800);
            for (QWidget *w : QApplication::topLevelWidgets())
                progressWhileMessage |= qobject_cast<QProgressDialog *>(w) && w->isVisible();
        };
        e.action("mnuSaveAllLevels")->trigger();
        QCOMPARE(e.prompts.messages.size(), 1);
        QVERIFY(!progressWhileMessage);
        QTest::qWait(800);
        QVERIFY(!e.window->findChild<QProgressDialog *>());
    }

    void noMapGivesTheBitmapMessage()
    {
        Editor e;
        e.action("mnuSaveAllLevels")->trigger();
        QCOMPARE(e.prompts.messages, QStringList{texts::noMapShown()});
        QVERIFY(e.folders().size() == 3); // floor, img, wall: nothing added
    }

};

QTEST_MAIN(AppLevelPicturesTest)
#include "test_app_levelpictures.moc"
