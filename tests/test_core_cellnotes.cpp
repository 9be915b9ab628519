// Notes on cells in the store: how long a marker may be, a note edit as one undo step, and
// notes going wherever a level's memo goes (clearing, its undo, copying a map's slot).

#include "core/cellnotes.h"
#include "core/clearstep.h"
#include "core/levelcontents.h"
#include "core/mapstore.h"
#include "core/notestep.h"
#include "fakeeditor.h"

#include <QTest>

using namespace tess;

namespace {

CellNote note(const char *marker, const char *text)
{
    return CellNote{QString::fromUtf8(marker), QString::fromUtf8(text)};
}

struct Fixture {
    std::unique_ptr<MapTable> table = MapTable::create();
    AppState app;
    testing::FakeEditor editor{*table};
    DocumentContext ctx{*table, app, editor};

    Fixture()
    {
        table->mapCount = 1;
        table->currentMap = 1;
        MapData &map = table->current().data;
        map.Tate = 10;
        map.Yoko = 12;
        map.MaxFloor = 2;
        app.mode = ModeEdit;
    }
    LevelNotes &notes(int level) { return table->current().levels[level].notes; }
};

} // namespace

class CellNotesTest : public QObject {
    Q_OBJECT
private slots:
    void markerLength_data();
    void markerLength();
    void keysRunRowByRow();
    void noteStepUndoesAndRedoes();
    void clearTakesNotesAndUndoBringsThemBack();
    void slotCopyCarriesNotes();
};

void CellNotesTest::markerLength_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("showable");
    QTest::newRow("none") << QString() << true;
    QTest::newRow("one") << QStringLiteral("鍵") << true;
    QTest::newRow("two") << QStringLiteral("B1") << true;
    QTest::newRow("three") << QStringLiteral("ABC") << false;
    // A character beyond the basic plane is two UTF-16 units but one character.
    QTest::newRow("two outside the basic plane") << QString::fromUtf8("\xF0\x9F\x97\x9D\xF0\x9F\x92\x80") << true;
    QTest::newRow("one outside and two inside") << QString::fromUtf8("\xF0\x9F\x97\x9D" "ab") << false;
    // A lone surrogate is one character too: nothing is read past the end.
    QTest::newRow("lone high surrogate last") << (QStringLiteral("a") + QChar(0xD83D)) << true;
}

void CellNotesTest::markerLength()
{
    QFETCH(QString, marker);
    QFETCH(bool, showable);
    QCOMPARE(isShowableMarker(marker), showable);
}

void CellNotesTest::keysRunRowByRow()
{
    LevelNotes notes;
    notes.insert(noteKey(0, 1), note("b", ""));
    notes.insert(noteKey(100, 0), note("a", ""));
    notes.insert(noteKey(5, 100), note("c", ""));
    QStringList order;
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        order << it->marker + QStringLiteral("@%1,%2").arg(noteCol(it.key())).arg(noteRow(it.key()));
    QCOMPARE(order, (QStringList{"a@100,0", "b@0,1", "c@5,100"}));
    QVERIFY(noteAt(notes, 5, 100));
    QVERIFY(!noteAt(notes, 100, 5));
}

void CellNotesTest::noteStepUndoesAndRedoes()
{
    Fixture f;
    f.notes(1).insert(noteKey(3, 4), note("宝", "old"));
    std::vector<NoteChange> changes;
    changes.push_back({noteKey(3, 4), note("宝", "old"), note("罠", "new")});
    changes.push_back({noteKey(5, 6), std::nullopt, note("", "only text")});
    changes.push_back({noteKey(7, 8), std::nullopt, std::nullopt});
    NoteStep step(1, changes);
    QCOMPARE(step.level(), 1);

    step.redo(f.ctx);
    QCOMPARE(f.notes(1).size(), 2);
    QCOMPARE(*noteAt(f.notes(1), 3, 4), note("罠", "new"));
    QCOMPARE(*noteAt(f.notes(1), 5, 6), note("", "only text"));
    QVERIFY(f.notes(0).isEmpty());
    // The stand-in draws a cell's surroundings by a full redraw.
    QVERIFY(f.editor.log.contains(QStringLiteral("DrawLevel")));

    step.undo(f.ctx);
    QCOMPARE(f.notes(1).size(), 1);
    QCOMPARE(*noteAt(f.notes(1), 3, 4), note("宝", "old"));

    // The texts count in the step's size.
    const qsizetype small = step.bytes();
    std::vector<NoteChange> longer = changes;
    longer[1].after->text = QString(1000, QLatin1Char('x'));
    QVERIFY(NoteStep(1, longer).bytes() >= small + 1900);
}

void CellNotesTest::clearTakesNotesAndUndoBringsThemBack()
{
    Fixture f;
    f.notes(1).insert(noteKey(0, 0), note("A", "a"));
    f.notes(1).insert(noteKey(11, 9), note("", "z"));
    f.notes(2).insert(noteKey(1, 1), note("B", "kept"));
    ClearStep step(1, LevelContents::take(f.table->current(), 1), QString());
    step.redo(f.ctx);
    QVERIFY(f.notes(1).isEmpty());
    QCOMPARE(f.notes(2).size(), 1);
    step.undo(f.ctx);
    QCOMPARE(f.notes(1).size(), 2);
    QCOMPARE(*noteAt(f.notes(1), 11, 9), note("", "z"));
}

void CellNotesTest::slotCopyCarriesNotes()
{
    Fixture f;
    f.notes(2).insert(noteKey(4, 4), note("S", "stairs"));
    MapSlot &other = f.table->mapSlots[1];
    other.levels[0].notes.insert(noteKey(1, 1), note("x", "stale"));
    copyMapSlot(f.table->current(), other);
    QCOMPARE(*noteAt(other.levels[2].notes, 4, 4), note("S", "stairs"));
    QVERIFY(other.levels[0].notes.isEmpty());
    // The copy is a value: changing it leaves the original as it was.
    other.levels[2].notes.clear();
    QCOMPARE(f.notes(2).size(), 1);
}

QTEST_GUILESS_MAIN(CellNotesTest)
#include "test_core_cellnotes.moc"
