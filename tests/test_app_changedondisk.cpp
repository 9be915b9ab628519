// A map's file written by another program (a second editor) while it is open here: a save
// asks before it replaces that work, and the window, when it is next activated, says so once
// and offers to open the file again.

#include "core/texts.h"
#include "editorfixture.h"
#include "files/mapfile.h"
#include "files/textfile.h"
#include "safety/backups.h"
#include "testsupport.h"

#include <QTest>

using namespace tess;

namespace {

struct Editor : testing::EditorWindow {
    Editor() { startActive(); }
    QString mapPath() const { return path(QStringLiteral("dungeon.map")); }
    // A map of ours saved and opened from dungeon.map, as after a drop.
    void openSavedMap()
    {
        trigger("mnu_new");
        QByteArray bytes;
        mapFileBytes(table->current(), texts::editorVersion(), bytes);
        putFile(mapPath(), bytes);
        answers({true});
        workspace->mapTabReleased(RightButton);
        workspace->filesDropped({mapPath()});
        prompts.questions.clear();
        prompts.answers.clear();
        QCOMPARE(int(table->mapCount), 1);
    }
    // What the other editor saves, as an editor saves (a new file renamed over the old one):
    // the map with one floor changed, of the same size.
    QByteArray othersSave()
    {
        auto other = std::make_unique<MapSlot>(table->current());
        other->levels[0].floorGrid[2][3] = 5;
        QByteArray bytes;
        mapFileBytes(*other, texts::editorVersion(), bytes);
        if (writeFileBytes(mapPath(), bytes) != WriteError::None)
            return QByteArray("<not written>");
        return bytes;
    }
    void answers(std::initializer_list<bool> list)
    {
        prompts.answers.clear();
        for (bool a : list)
            prompts.answers.push_back(a);
    }
    void pressCtrlS() { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); }
    // The user turns to another window and back.
    void activateAgain()
    {
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::qWait(20); // the notice comes after the activation has run its course
    }
};

QString overwriteChanged() { return texts::askOverwriteChanged(QStringLiteral("dungeon.map")); }
QString reopenChanged() { return texts::askReopenChanged(QStringLiteral("dungeon.map")); }

} // namespace

class TestChangedOnDisk : public QObject {
    Q_OBJECT
private slots:
    void saveAsksBeforeReplacingOthersWork_data();
    void saveAsksBeforeReplacingOthersWork();
    void activationTellsOnceAndOffersReopen_data();
    void activationTellsOnceAndOffersReopen();
};

void TestChangedOnDisk::saveAsksBeforeReplacingOthersWork_data()
{
    QTest::addColumn<bool>("othersSave");
    QTest::addColumn<bool>("answer");
    QTest::newRow("unchanged file: the usual question only") << false << true;
    QTest::newRow("changed, overwritten") << true << true;
    QTest::newRow("changed, kept") << true << false;
}

void TestChangedOnDisk::saveAsksBeforeReplacingOthersWork()
{
    QFETCH(bool, othersSave);
    QFETCH(bool, answer);
    Editor e;
    e.openSavedMap();
    QByteArray onDisk = fileBytes(e.mapPath());
    if (othersSave)
        onDisk = e.othersSave();
    e.table->current().levels[0].floorGrid[1][1] = 9;
    e.answers({true, answer});
    e.pressCtrlS();
    QStringList expected{texts::askOverwrite()};
    if (othersSave)
        expected << overwriteChanged();
    QCOMPARE(e.prompts.questions, expected);
    QCOMPARE(fileBytes(e.mapPath()) == onDisk, !answer);
    const QStringList backups = backupsOf(backupFolder(e.programDir), e.mapPath());
    QCOMPARE(backups.size(), answer ? 1 : 0);
    if (answer) // the other program's work is kept where every replaced file goes
        QCOMPARE(fileBytes(QDir(backupFolder(e.programDir)).filePath(backups[0])), onDisk);

    // Saved (or declined): the next save asks about the other program only if it wrote again.
    e.prompts.questions.clear();
    e.answers({true, true});
    e.pressCtrlS();
    QCOMPARE(e.prompts.questions.size(), answer ? 1 : 2);
}

void TestChangedOnDisk::activationTellsOnceAndOffersReopen_data()
{
    QTest::addColumn<bool>("reopen");
    QTest::addColumn<bool>("unsavedHere");
    QTest::newRow("reopened") << true << false;
    QTest::newRow("kept open as it is") << false << false;
    QTest::newRow("reopened over unsaved work") << true << true;
}

void TestChangedOnDisk::activationTellsOnceAndOffersReopen()
{
    QFETCH(bool, reopen);
    QFETCH(bool, unsavedHere);
    Editor e;
    e.openSavedMap();
    e.activateAgain();
    QCOMPARE(e.prompts.questions, QStringList()); // nothing changed yet
    if (unsavedHere) {
        e.canvas(QEvent::MouseButtonPress, QPoint(16 + 16 * 6 + 8, 16 + 16 * 6 + 8), Qt::LeftButton, Qt::LeftButton);
        e.canvas(QEvent::MouseButtonRelease, QPoint(16 + 16 * 6 + 8, 16 + 16 * 6 + 8), Qt::LeftButton, Qt::NoButton);
        QVERIFY(e.workspace->unsaved(0));
    }
    e.othersSave();
    e.answers({reopen});
    e.activateAgain();
    QCOMPARE(e.prompts.questions.size(), 1);
    QVERIFY(e.prompts.questions[0].startsWith(reopenChanged()));
    QCOMPARE(e.prompts.questions[0].contains(QLatin1Char('\n')), unsavedHere); // the work it loses
    QCOMPARE(int(e.table->mapCount), 1);
    QCOMPARE(int(e.table->current().levels[0].floorGrid[2][3]), reopen ? 5 : 0);
    QCOMPARE(e.workspace->unsaved(0), !reopen && unsavedHere);

    // Told once: coming back again asks nothing until the file changes again.
    e.activateAgain();
    QCOMPARE(e.prompts.questions.size(), 1);
}

QTEST_MAIN(TestChangedOnDisk)
#include "test_app_changedondisk.moc"
