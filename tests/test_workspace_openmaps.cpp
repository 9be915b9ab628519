// Each open map keeps what is its own when others close, whatever the order: its undo history,
// its walk cursor place, what the recovery copies know of its saved state, and the mark of
// its file that tells another program's change. Four maps are opened from four files, each
// made different in those four things; they close in every order, a new map joins midway,
// and after each close every map left is checked against what it was given.
#include "core/texts.h"
#include "editing/pentool.h"
#include "editing/walktool.h"
#include "fakeeditor.h"
#include "workspacefixture.h"
#include "files/textfile.h"
#include "safety/writejobs.h"
#include "testsupport.h"
#include "workspace/workspace.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace tess;
using namespace tess::testing;

namespace {

constexpr int Files = 4;

// What each map is given after it opens; a new map is given nothing.
struct Given {
    QString fileName;         // empty for a new map
    int steps = 0;            // levels inserted, each one undo step
    bool memoEdited = false;  // a memo changed, which no step records
    std::optional<WalkPlace> walk;
};

Given givenTo(int k)
{
    static const int steps[Files] = {0, 2, 1, 0};
    static const bool memo[Files] = {false, false, false, true};
    return Given{QStringLiteral("m%1.map").arg(k), steps[k], memo[k], WalkPlace{k + 1, k % 3, Facing::North}};
}

struct Maps : WorkspaceFixture<> {
    QList<Given> open; // in tab order

    Maps()
    {
        QStringList paths;
        for (int k = 0; k < Files; ++k)
            paths << writeMapFile(k);
        workspace->filesDropped(paths);
        for (int k = 0; k < Files; ++k)
            give(k, givenTo(k));
    }

    QString path(const QString &fileName) const { return dir.filePath(fileName); }
    // The fixture's map, its last level's memo naming it, so that no two files read the same.
    QString writeMapFile(int k) const
    {
        QByteArray bytes = *readFileBytes(fixture("map5x5.map"));
        const QByteArray emptyMemo = "<MEMO>\r\n\r\n</MEMO>\r\n";
        Q_ASSERT(bytes.endsWith(emptyMemo));
        bytes.chop(emptyMemo.size());
        bytes += "<MEMO>\r\nmap " + QByteArray::number(k) + "\r\n</MEMO>\r\n";
        const QString file = path(givenTo(k).fileName);
        writeFileBytes(file, bytes);
        return file;
    }

    void show(int slot)
    {
        window.selectedTab = slot + 1;
        workspace->mapTabReleased(LeftButton);
    }
    void give(int slot, const Given &given)
    {
        show(slot);
        for (int i = 0; i < given.steps; ++i)
            workspace->insertLevel();
        if (given.memoEdited)
            table->mapSlots[size_t(slot)].levels[0].memo += QStringLiteral("edited");
        if (given.walk) {
            workspace->chooseTool(WalkTool::Name);
            workspace->walkStart(given.walk->col, given.walk->row);
            workspace->chooseTool(PenTool::Name);
        }
        open << given;
    }
    void closeAt(int slot)
    {
        show(slot);
        window.answers = {true};
        workspace->closeMap();
        open.removeAt(slot);
    }
    void newMap()
    {
        workspace->newMap();
        open << Given{};
    }

    // Every map left holds what it was given, whichever slot it lies in now.
    void checkEach()
    {
        QCOMPARE(int(table->mapCount), int(open.size()));
        for (int slot = 0; slot < open.size(); ++slot) {
            const Given &given = open[slot];
            const QString at = QStringLiteral("slot %1, %2").arg(slot).arg(given.fileName);
            QVERIFY2(table->mapPath[size_t(slot)] == (given.fileName.isEmpty() ? QString() : path(given.fileName)),
                     qPrintable(at));
            QVERIFY2(workspace->unsaved(slot) == (given.steps > 0 || given.memoEdited), qPrintable(at));
            show(slot);
            workspace->chooseTool(WalkTool::Name);
            QVERIFY2(workspace->tools().walk().place() == given.walk, qPrintable(at));
            workspace->chooseTool(PenTool::Name);
            QVERIFY2(workspace->historyState().canUndo == (given.steps > 0), qPrintable(at));
        }
    }
    // Another program rewrites the file of the map in slot, and of every closed map: only
    // that map is told when the window becomes active again.
    void checkFileMarks(int slot, const QStringList &closedFiles)
    {
        QStringList changed = closedFiles;
        changed << open[slot].fileName;
        for (const QString &file : changed)
            writeFileBytes(path(file), *readFileBytes(path(file)) + "\r\n");
        window.log.clear();
        workspace->windowActivated();
        const QStringList asked = window.log.filter(QStringLiteral("question:"));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].startsWith(QStringLiteral("question:") + texts::askReopenChanged(open[slot].fileName)),
                 qPrintable(asked[0]));
    }
    // Each map's history undoes its own steps, and no other's, back to the file as read; and
    // redoes them.
    void checkHistories()
    {
        for (int slot = 0; slot < open.size(); ++slot) {
            show(slot);
            const quint8 levels = table->current().data.MaxFloor;
            int undone = 0;
            while (workspace->historyState().canUndo && undone <= Files) {
                workspace->undo();
                ++undone;
            }
            QCOMPARE(undone, open[slot].steps);
            QCOMPARE(int(table->current().data.MaxFloor), int(levels) - open[slot].steps);
            QVERIFY(!workspace->historyState().modified);
            for (int i = 0; i < undone; ++i)
                workspace->redo();
            QCOMPARE(table->current().data.MaxFloor, levels);
        }
    }
};

} // namespace

class TestWorkspaceOpenMaps : public QObject {
    Q_OBJECT
private slots:
    void eachMapKeepsItsOwnWhateverCloses_data();
    void eachMapKeepsItsOwnWhateverCloses();
    void recordsAreToldAsMapsComeAndGo();
};

// Every order in which the four maps can close; a new map opens after the second close.
void TestWorkspaceOpenMaps::eachMapKeepsItsOwnWhateverCloses_data()
{
    QTest::addColumn<QList<int>>("order"); // the files, in the order their maps close
    QList<int> order{0, 1, 2, 3};
    do {
        QString name;
        for (int k : order)
            name += QString::number(k);
        QTest::newRow(qPrintable(name)) << order;
    } while (std::next_permutation(order.begin(), order.end()));
}

void TestWorkspaceOpenMaps::eachMapKeepsItsOwnWhateverCloses()
{
    QFETCH(QList<int>, order);
    Maps m;
    m.checkEach();
    if (QTest::currentTestFailed())
        return;
    QStringList closedFiles;
    for (int i = 0; i < order.size(); ++i) {
        const QString file = givenTo(order[i]).fileName;
        const auto at = std::find_if(m.open.begin(), m.open.end(), [&](const Given &g) { return g.fileName == file; });
        m.closeAt(int(at - m.open.begin()));
        closedFiles << file;
        if (i == 1)
            m.newMap();
        m.checkEach();
        if (i == 1) {
            // The last map left that has a file, with the files of the closed maps.
            m.checkFileMarks(1, closedFiles);
            m.checkHistories();
            m.checkEach();
        }
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(int(m.table->mapCount), 1); // the new map
}

// The records come and go with the maps: an id for each map opened, the map closing still
// found at its slot when it is told, and the maps after it at their new slots once it is gone.
void TestWorkspaceOpenMaps::recordsAreToldAsMapsComeAndGo()
{
    OpenMaps maps;
    QSignalSpy created(&maps, &OpenMaps::mapCreated);
    const MapId a = maps.open(0).id;
    const MapId b = maps.open(1).id;
    const MapId c = maps.open(2).id;
    QCOMPARE(created.size(), 3);
    QVERIFY(a != b && b != c && a != c);

    QList<int> slotOfClosingWhenTold;
    QList<int> slotOfLaterWhenGone;
    connect(&maps, &OpenMaps::mapWillBeDeleted, this, [&](MapId id) { slotOfClosingWhenTold << maps.slotOf(id); });
    connect(&maps, &OpenMaps::mapDeleted, this, [&](MapId id) {
        QCOMPARE(maps.slotOf(id), -1);
        slotOfLaterWhenGone << maps.slotOf(c);
    });
    maps.close(1);
    QCOMPARE(slotOfClosingWhenTold, QList<int>{1});
    QCOMPARE(slotOfLaterWhenGone, QList<int>{1});
    QCOMPARE(maps.idAt(0), a);
    QCOMPARE(maps.idAt(1), c);
    QCOMPARE(maps.idAt(2), MapId(0));

    // A map opened again in a slot that holds one replaces it there; no other map moves, and
    // the new one never has an id given before.
    const MapId d = maps.open(0).id;
    QVERIFY(d != a && d != b && d != c);
    QCOMPARE(maps.slotOf(a), -1);
    QCOMPARE(maps.idAt(1), c);
    maps.close(5); // no map there: nothing happens
    QCOMPARE(maps.slotOf(c), 1);
    QCOMPARE(slotOfClosingWhenTold, (QList<int>{1, 0}));
}

QTEST_MAIN(TestWorkspaceOpenMaps)
#include "test_workspace_openmaps.moc"
