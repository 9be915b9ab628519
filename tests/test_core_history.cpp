// The map histories as stacks: done and undone steps, the saved state, the per-map step limit,
// the byte budget over all maps (oldest first) and histories following maps that close.

#include "core/historycommands.h"
#include "core/maphistory.h"
#include "core/gridentry.h"
#include "core/texts.h"
#include "fakeeditor.h"
#include "movingslots.h"

#include <QTest>

using namespace tess;

namespace {

// A step that only tells its name into a log and claims a size.
class LoggedStep : public HistoryStep {
public:
    LoggedStep(QStringList &log, QString name, qsizetype size) : m_log(log), m_name(std::move(name)), m_size(size) {}
    void undo(DocumentContext &) override { m_log << QStringLiteral("undo ") + m_name; }
    void redo(DocumentContext &) override { m_log << QStringLiteral("redo ") + m_name; }
    qsizetype bytes() const override { return m_size; }
    const QString &name() const { return m_name; }

private:
    QStringList &m_log;
    QString m_name;
    qsizetype m_size;
};

struct Fixture {
    QStringList log;
    MapHistories histories;

    explicit Fixture(int stepLimit = 100, qsizetype budget = 1 << 20, const MapIds &ids = slotsAsIds())
        : histories(stepLimit, budget, ids)
    {
    }

    void push(int map, const QString &name, qsizetype size = 100)
    {
        histories.push(map, std::make_unique<LoggedStep>(log, name, size));
    }
    // The names of a map's steps from the oldest, the undone ones in brackets.
    QString steps(int map)
    {
        MapHistory &h = *histories.of(map);
        QStringList names;
        const int index = h.index();
        while (h.canUndo())
            h.stepUndone();
        for (int i = 0; h.canRedo(); ++i) {
            const QString name = static_cast<LoggedStep *>(h.redoStep())->name();
            names << (i < index ? name : QLatin1Char('[') + name + QLatin1Char(']'));
            h.stepRedone();
        }
        while (h.index() > index)
            h.stepUndone();
        return names.join(QLatin1Char(' '));
    }
    void undo(int map) { histories.of(map)->stepUndone(); }
};

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void cleanState_data();
    void cleanState();
    void pushDiscardsUndone();
    void stepLimitDropsOldest();
    void budgetDropsOldestOverAllMaps();
    void budgetKeepsTheNewStep();
    void budgetOnUndoneHistoryDropsItWhole();
    void closedMapsMoveDown();
    void noHistoryOutsideTheTable();
    void strokeStepKeepsItsEntries_data();
    void strokeStepKeepsItsEntries();
    void undoOnAnotherLevelShowsItFirst_data();
    void undoOnAnotherLevelShowsItFirst();
    void settingsUndoWithLostSheets();
    void settingsUndoInDoubleView();
    void strokeRedrawsEachCellOnce_data();
    void strokeRedrawsEachCellOnce();
};

// Actions: p push, u undo, r redo, s save (set clean), x saved state unreachable; past the
// step limit the oldest step goes.
void HistoryTest::cleanState_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("stepLimit");
    QTest::addColumn<bool>("modified");
    QTest::newRow("fresh") << "" << 100 << false;
    QTest::newRow("one edit") << "p" << 100 << true;
    QTest::newRow("edit undone") << "pu" << 100 << false;
    QTest::newRow("edit undone and redone") << "pur" << 100 << true;
    QTest::newRow("saved after edits") << "pps" << 100 << false;
    QTest::newRow("undone past the save") << "ppsu" << 100 << true;
    QTest::newRow("back to the save") << "ppsur" << 100 << false;
    QTest::newRow("save discarded by a new edit") << "ppsuup" << 100 << true;
    QTest::newRow("and undoing it does not reach the save") << "ppsuupu" << 100 << true;
    QTest::newRow("save before the undone step stays") << "pspupu" << 100 << false;
    QTest::newRow("recovered copy") << "x" << 100 << true;
    QTest::newRow("recovered copy saved") << "xps" << 100 << false;
    // The first step is dropped but still applied: undoing all that is left is not the save.
    QTest::newRow("saved state dropped with the oldest step") << "ppppuuu" << 3 << true;
    QTest::newRow("recovered copy, oldest step dropped") << "xppppuuu" << 3 << true;
    QTest::newRow("save moves down as the oldest goes") << "ppsppuu" << 3 << false;
}

void HistoryTest::cleanState()
{
    QFETCH(QString, actions);
    QFETCH(int, stepLimit);
    QFETCH(bool, modified);
    Fixture f(stepLimit);
    MapHistory &h = *f.histories.of(0);
    for (QChar a : actions) {
        switch (a.toLatin1()) {
        case 'p': f.push(0, QStringLiteral("p")); break;
        case 'u': h.stepUndone(); break;
        case 'r': h.stepRedone(); break;
        case 's': f.histories.setClean(0); break;
        case 'x': f.histories.setUnreachableClean(0); break;
        }
    }
    QCOMPARE(f.histories.isModified(0), modified);
}

void HistoryTest::pushDiscardsUndone()
{
    Fixture f;
    f.push(0, QStringLiteral("a"), 10);
    f.push(0, QStringLiteral("b"), 20);
    f.push(0, QStringLiteral("c"), 30);
    f.undo(0);
    f.undo(0);
    QCOMPARE(f.steps(0), QStringLiteral("a [b] [c]"));
    f.push(0, QStringLiteral("d"), 40);
    QCOMPARE(f.steps(0), QStringLiteral("a d"));
    QCOMPARE(f.histories.bytes(), 10 + 40 + 2 * MapHistory::SlotBytes);
    QVERIFY(!f.histories.of(0)->canRedo());
}

void HistoryTest::stepLimitDropsOldest()
{
    Fixture f(3);
    for (const char *name : {"a", "b", "c", "d", "e"})
        f.push(0, QLatin1String(name));
    QCOMPARE(f.steps(0), QStringLiteral("c d e"));
    QCOMPARE(f.histories.bytes(), 3 * (100 + MapHistory::SlotBytes));
    f.histories.setClean(0);
    f.push(0, QStringLiteral("f")); // the saved state moves down with the steps
    f.undo(0);
    QVERIFY(!f.histories.isModified(0));
}

void HistoryTest::budgetDropsOldestOverAllMaps()
{
    const qsizetype step = 100 + MapHistory::SlotBytes;
    Fixture f(100, 4 * step);
    f.push(0, QStringLiteral("a1"));
    f.push(1, QStringLiteral("b1"));
    f.push(0, QStringLiteral("a2"));
    f.push(1, QStringLiteral("b2"));
    f.push(2, QStringLiteral("c1")); // over the budget: a1, the oldest of all, goes
    QCOMPARE(f.steps(0), QStringLiteral("a2"));
    QCOMPARE(f.steps(1), QStringLiteral("b1 b2"));
    f.push(2, QStringLiteral("c2")); // then b1
    QCOMPARE(f.steps(1), QStringLiteral("b2"));
    QCOMPARE(f.steps(2), QStringLiteral("c1 c2"));
    QCOMPARE(f.histories.bytes(), 4 * step);
}

void HistoryTest::budgetKeepsTheNewStep()
{
    Fixture f(100, 1000);
    f.push(0, QStringLiteral("small"), 100);
    f.push(1, QStringLiteral("huge"), 5000);
    QCOMPARE(f.steps(0), QString());
    QCOMPARE(f.steps(1), QStringLiteral("huge"));
    f.push(1, QStringLiteral("next"), 100); // now the huge one is the oldest
    QCOMPARE(f.steps(1), QStringLiteral("next"));
}

void HistoryTest::budgetOnUndoneHistoryDropsItWhole()
{
    const qsizetype step = 100 + MapHistory::SlotBytes;
    Fixture f(100, 3 * step);
    f.push(0, QStringLiteral("a1"));
    f.push(0, QStringLiteral("a2"));
    f.undo(0);
    f.undo(0); // map 1 back at its saved state, both steps undone
    f.push(1, QStringLiteral("b1"));
    f.push(1, QStringLiteral("b2")); // a1 is a redo that a2 needs: both go
    QCOMPARE(f.steps(0), QString());
    QVERIFY(!f.histories.isModified(0));
    QCOMPARE(f.steps(1), QStringLiteral("b1 b2"));
    QCOMPARE(f.histories.bytes(), 2 * step);
}

void HistoryTest::closedMapsMoveDown()
{
    testing::MovingSlots maps(3);
    Fixture f(100, 1 << 20, maps);
    f.push(0, QStringLiteral("a"));
    f.push(1, QStringLiteral("b"));
    f.push(2, QStringLiteral("c"));
    f.histories.setClean(2);
    f.histories.forget(maps.close(1));
    QCOMPARE(f.steps(0), QStringLiteral("a"));
    QCOMPARE(f.steps(1), QStringLiteral("c"));
    QVERIFY(!f.histories.isModified(1));
    QVERIFY(!f.histories.of(2));
    QCOMPARE(f.histories.bytes(), 2 * (100 + MapHistory::SlotBytes));
    maps.open(2);
    f.histories.opened(2); // a new map in the freed slot starts empty and saved
    QVERIFY(!f.histories.isModified(2));
    QCOMPARE(f.steps(2), QString());
    f.push(0, QStringLiteral("a2"));
    f.histories.opened(0); // a map opened again in its slot without a close gives its bytes back
    QCOMPARE(f.histories.bytes(), 100 + MapHistory::SlotBytes);
}

void HistoryTest::noHistoryOutsideTheTable()
{
    Fixture f;
    QVERIFY(!f.histories.of(-1));
    QVERIFY(!f.histories.of(MaxOpenMaps));
    f.push(-1, QStringLiteral("nowhere"));
    QCOMPARE(f.histories.bytes(), 0);
    QVERIFY(!f.histories.isModified(-1));
}

namespace {

// One open map of three levels, shown on level 2 with its memo in the box.
struct OpenMap : testing::Editor {
    MapHistories histories;
    OpenMap()
    {
        table->mapCount = 1;
        table->currentMap = 1;
        MapSlot &slot = table->current();
        slot.data.Tate = 5;
        slot.data.Yoko = 5;
        slot.data.MaxFloor = 2;
        slot.data.NowFloor = 2;
        slot.levels[0].memo = QStringLiteral("一階");
        slot.levels[2].memo = QStringLiteral("三階");
        window.pane = QStringLiteral("三階、書きかけ");
        app.mode = ModeEdit;
    }
};

} // namespace

void HistoryTest::strokeStepKeepsItsEntries_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("oneNewCode");
    QTest::addColumn<int>("mostBytes"); // what the step may cost at most
    // A click: 24 bytes of a small block, where the heap would take a 32-byte block.
    QTest::newRow("a click") << 1 << true << 24;
    QTest::newRow("a short drag of one kind") << 6 << true << 40;
    QTest::newRow("a short paste of several kinds") << 6 << false << 40;
    QTest::newRow("a long drag of one kind") << 300 << true << 16 + 3 * 300 + HistoryStep::BlockBytes;
    QTest::newRow("a long paste of several kinds") << 300 << false << 16 + 4 * 300 + HistoryStep::BlockBytes;
}

// A step gives back every entry as it was made, in both of its layouts, undoes and redoes
// them on the grids, and costs what the layout promises.
void HistoryTest::strokeStepKeepsItsEntries()
{
    QFETCH(int, count);
    QFETCH(bool, oneNewCode);
    QFETCH(int, mostBytes);
    OpenMap m;
    m.table->current().data.NowFloor = 1;
    std::vector<quint32> entries;
    for (int i = 0; i < count; ++i) {
        const GridKind grid = GridKind(i % 3);
        const quint16 place = entryPlace(grid, i / 3 / 6, i / 3 % 6);
        const quint8 after = oneNewCode ? 9 : quint8(1 + i % 5);
        entries.push_back(StrokeStep::pack(place, quint8(20 + i % 7), after));
        entryAt(m.table->current(), 1, place) = after;
    }
    std::unique_ptr<StrokeStep> step = StrokeStep::create(1, entries);
    QCOMPARE(step->count(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(step->entry(i), entries[size_t(i)]);
    QVERIFY(step->bytes() <= mostBytes);
    QVERIFY(step->bytes() >= qsizetype(sizeof(StrokeStep)) + count * (oneNewCode ? 3 : 4));
    m.histories.push(0, std::move(step));
    const auto codes = [&m, &entries](bool after) {
        for (quint32 e : entries)
            if (entryAt(m.table->current(), 1, quint16(e & 0xFFFF)) != quint8(after ? e >> 24 : (e >> 16) & 0xFF))
                return false;
        return true;
    };
    undoMapEdit(m.ctx, m.histories);
    QVERIFY(codes(false));
    redoMapEdit(m.ctx, m.histories);
    QVERIFY(codes(true));
}

// A step of level 0 undone or redone while level 2 is shown: the box is stored into level 2,
// level 0 is shown as a level button shows it, then the step repaints.
void HistoryTest::undoOnAnotherLevelShowsItFirst_data()
{
    QTest::addColumn<bool>("redo");
    QTest::newRow("undo") << false;
    QTest::newRow("redo") << true;
}

void HistoryTest::undoOnAnotherLevelShowsItFirst()
{
    QFETCH(bool, redo);
    OpenMap m;
    MapSlot &slot = m.table->current();
    m.histories.push(0, StrokeStep::create(0, {StrokeStep::pack(entryPlace(GridKind::Floor, 1, 2), 0, 7)}));
    if (redo) {
        slot.data.NowFloor = 0;
        undoMapEdit(m.ctx, m.histories);
        slot.data.NowFloor = 2;
        m.window.pane = QStringLiteral("三階、書きかけ");
    } else {
        slot.levels[0].floorGrid[1][2] = 7;
    }
    m.window.log.clear();
    if (redo)
        redoMapEdit(m.ctx, m.histories);
    else
        undoMapEdit(m.ctx, m.histories);
    QCOMPARE(m.window.log, QStringList({"store", "SetPosition", "DrawLevel", "show", "SetView", "DrawLevel"}));
    QCOMPARE(slot.data.NowFloor, quint8(0));
    QCOMPARE(slot.levels[2].memo, QStringLiteral("三階、書きかけ"));
    QCOMPARE(m.window.pane, QStringLiteral("一階"));
    QCOMPARE(slot.levels[0].floorGrid[1][2], quint8(redo ? 7 : 0));
}

// Old sheets that no longer load: the record is restored all the same, the map redrawn with
// the pictures the holders have, and the user told which sheets failed.
void HistoryTest::settingsUndoWithLostSheets()
{
    OpenMap m;
    MapData &map = m.table->current().data;
    map.FloorFileName = QStringLiteral("old.bmp");
    map.WallFileName = QStringLiteral("old.bmp");
    const MapData before = map;
    map.Yoko = 9;
    map.FloorFileName = QStringLiteral("new.bmp");
    recordSettings(m.histories, *m.table, before);
    recordSettings(m.histories, *m.table, map); // an OK that changed nothing is no step
    QCOMPARE(m.histories.of(0)->count(), 1);
    m.window.brokenSheets = {QStringLiteral("old.bmp")};
    m.window.log.clear();
    undoMapEdit(m.ctx, m.histories);
    QCOMPARE(map, before);
    QCOMPARE(m.window.log, QStringList({"InitSetting", "SetPalet", "SetPosition", "DrawLevel",
                                        "setLargeSteps(1,1)",
                                        QStringLiteral("message:") + texts::sheetsUnreadable(QStringLiteral("old.bmp"), QStringLiteral("old.bmp"))}));
    QVERIFY(!m.histories.isModified(0));
}

// Undo and redo of a new size in the double view show the map doubled at the size they put
// back, as OK does.
void HistoryTest::settingsUndoInDoubleView()
{
    OpenMap m;
    m.app.mode = ModeDoubleView;
    MapData &map = m.table->current().data;
    const MapData before = map;
    map.Yoko = 20;
    map.Tate = 12;
    recordSettings(m.histories, *m.table, before);
    const QStringList shown = {"InitSetting", "SetPalet", "SetPosition", "DrawLevel"};
    m.window.log.clear();
    undoMapEdit(m.ctx, m.histories);
    QCOMPARE(map, before);
    QCOMPARE(m.window.log, shown + QStringList({"setLargeSteps(1,1)", "SetView"}));
    m.window.log.clear();
    redoMapEdit(m.ctx, m.histories);
    QCOMPARE(int(map.Yoko), 20);
    QCOMPARE(m.window.log, shown + QStringList({"setLargeSteps(5,3)", "SetView"}));
}

namespace {

// The window's local redraws as the log shows them.
struct AroundLog : testing::FakeEditor {
    using FakeEditor::FakeEditor;
    void DrawAround(int col, int row) override { log << QStringLiteral("DrawAround(%1,%2)").arg(col).arg(row); }
};

} // namespace

Q_DECLARE_METATYPE(QList<quint16>)

// A cell's local redraw draws its four edges too: a wall beside a cell whose floor changed
// is not redrawn again, any other wall is.
void HistoryTest::strokeRedrawsEachCellOnce_data()
{
    QTest::addColumn<QList<quint16>>("places");
    QTest::addColumn<QStringList>("redraws");
    const auto floor = [](int col, int row) { return entryPlace(GridKind::Floor, row, col); };
    const auto left = [](int col, int row) { return entryPlace(GridKind::VWall, row, col); };
    const auto top = [](int col, int row) { return entryPlace(GridKind::HWall, row, col); };
    QTest::newRow("a cell and its four edges")
        << QList<quint16>{left(3, 2), floor(3, 2), top(3, 2), left(4, 2), top(3, 3)} << QStringList{"DrawAround(3,2)"};
    QTest::newRow("an edge alone") << QList<quint16>{left(3, 2)} << QStringList{"DrawAround(3,2)"};
    QTest::newRow("the right and bottom borders with their cell")
        << QList<quint16>{left(5, 4), top(4, 5), floor(4, 4)} << QStringList{"DrawAround(4,4)"};
    QTest::newRow("the borders alone") << QList<quint16>{left(5, 4), top(4, 5)} << QStringList{"DrawAround(4,4)"};
    QTest::newRow("a wall away from the floor")
        << QList<quint16>{floor(1, 1), top(4, 3), left(2, 1)}
        << QStringList{"DrawAround(1,1)", "DrawAround(4,3)"};
    QTest::newRow("a wall in an earlier row than the floor")
        << QList<quint16>{floor(4, 3), left(1, 1)} << QStringList{"DrawAround(1,1)", "DrawAround(4,3)"};
    QTest::newRow("two floors side by side")
        << QList<quint16>{floor(1, 1), floor(2, 1), left(2, 1)} << QStringList{"DrawAround(1,1)", "DrawAround(2,1)"};
}

void HistoryTest::strokeRedrawsEachCellOnce()
{
    QFETCH(QList<quint16>, places);
    QFETCH(QStringList, redraws);
    auto table = MapTable::create();
    table->mapCount = 1;
    table->currentMap = 1;
    table->current().data.Tate = 5;
    table->current().data.Yoko = 5;
    AppState app;
    app.mode = ModeEdit;
    AroundLog window(*table);
    DocumentContext ctx{*table, app, window};
    std::vector<quint32> entries;
    for (quint16 place : places)
        entries.push_back(StrokeStep::pack(place, 0, 3));
    const auto step = StrokeStep::create(0, entries);
    step->redo(ctx);
    QCOMPARE(window.log, redraws);
    for (quint16 place : places)
        QCOMPARE(entryAt(table->current(), 0, place), quint8(3));
    window.log.clear();
    step->undo(ctx);
    QCOMPARE(window.log, redraws);
}

QTEST_GUILESS_MAIN(HistoryTest)
#include "test_core_history.moc"
